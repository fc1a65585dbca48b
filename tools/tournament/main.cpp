/*
 * Starts ten table sessions that share one ServiceReporter, listening on ports base+1 to base+10,
 * where base is either given or found by probing when it is 0. Only after the tables listen does
 * the reporter learn the base and begin its reports, since each report carries that base; then the
 * Qt event loop runs everything else. Any bad switch exits with 2, and a failure to listen exits
 * with 1.
 */
#include <QCoreApplication>
#include <QUrl>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "service_reporter.h"
#include "table_session.h"

using namespace kirra::tournament;

namespace {

constexpr int kTables = 10;
constexpr int kPortTries = 50;

struct Options {
    ServiceReporter::Settings club;
    quint16 portBase = 0;
};

int failure(int code, const QString& line) {
    std::cerr << "kirra-tournament: " << line.toStdString() << std::endl;
    return code;
}

std::optional<Options> parse(const QStringList& arguments, QString* error) {
    Options options;
    options.club.host = QStringLiteral("127.0.0.1");
    bool portGiven = false;
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        const QString& name = arguments[i];
        if (i + 1 >= arguments.size()) {
            *error = QStringLiteral("%1 needs a value").arg(name);
            return std::nullopt;
        }
        const QString& value = arguments[i + 1];
        if (name == QLatin1String("--service")) {
            options.club.serviceUrl = value;
        } else if (name == QLatin1String("--key")) {
            options.club.key = value;
        } else if (name == QLatin1String("--host")) {
            options.club.host = value;
        } else if (name == QLatin1String("--port-base")) {
            bool ok = false;
            const uint base = value.toUInt(&ok);
            // The bound keeps base + 10 inside the port range: 65525 is accepted and gives tables
            // on 65526 to 65535.
            if (!ok || base > 65535 - kTables) {
                *error = QStringLiteral("--port-base takes a number from 0 to %1").arg(65535 - kTables);
                return std::nullopt;
            }
            options.portBase = static_cast<quint16>(base);
            portGiven = true;
        } else {
            *error = QStringLiteral("unknown switch %1").arg(name);
            return std::nullopt;
        }
    }
    const QUrl url(options.club.serviceUrl);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        *error = QStringLiteral("--service URL is missing (for example http://127.0.0.1:25680)");
        return std::nullopt;
    }
    if (options.club.key.isEmpty() || !portGiven) {
        *error = QStringLiteral("--key K and --port-base P are needed");
        return std::nullopt;
    }
    return options;
}

// Table t listens on base + t. At the first failure every table stops listening, so a later try
// with another base starts clean.
bool listenOn(std::vector<std::unique_ptr<TableSession>>& tables, quint16 base) {
    for (int table = 1; table <= kTables; ++table) {
        if (tables[table - 1]->listen(static_cast<quint16>(base + table))) continue;
        for (auto& session : tables) session->stopListening();
        return false;
    }
    return true;
}

// A block of ten free ports after a base the system hands out; another block when one is taken.
std::optional<quint16> listenOnFreeBlock(std::vector<std::unique_ptr<TableSession>>& tables) {
    for (int attempt = 0; attempt < kPortTries; ++attempt) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::Any, 0)) return std::nullopt;
        // The system's free port becomes table 1's port: a probe on 40001 gives base 40000 and
        // tables on 40001 to 40010. The probe is closed before the tables bind, and a block where
        // any other port is taken leads to another try.
        const quint16 base = static_cast<quint16>(probe.serverPort() - 1);
        probe.close();
        if (base + kTables <= 65535 && listenOn(tables, base)) return base;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString error;
    const auto options = parse(app.arguments().mid(1), &error);
    if (!options) return failure(2, error);

    ServiceReporter reporter(options->club);
    std::vector<std::unique_ptr<TableSession>> tables;
    for (int table = 1; table <= kTables; ++table) tables.push_back(std::make_unique<TableSession>(table, reporter));

    // A port base of 0 asks for a free block; otherwise the given block must listen as a whole.
    std::optional<quint16> base = options->portBase;
    if (*base == 0) {
        base = listenOnFreeBlock(tables);
    } else if (!listenOn(tables, *base)) {
        base.reset();
    }
    // For an automatic search the message shows base 0.
    if (!base) return failure(1, QStringLiteral("cannot listen on ten ports after %1").arg(options->portBase));
    std::cout << "listening on " << *base << std::endl;

    // The base must be set before start, since the first report goes out at once.
    reporter.setPortBase(*base);
    reporter.start();
    return app.exec();
}
