/*
 * Turns the server's command line into a ServiceOptions or a one-line error, and works out the
 * avatar and media folders when none were given. parseServiceOptions walks the arguments once. The
 * two pause flags stand alone, every other switch takes the next argument as its value, and
 * --credit takes two. The first bad or unknown switch ends parsing with its message, and the
 * database location is the one required option.
 */
#include "service_options.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "club_store.h"

namespace kirra::service {

namespace {

// Gives the number only when the whole text parses as an integer within min and max inclusive;
// "12x", empty text, or 70000 for a port all give nullopt.
std::optional<qint64> wholeNumber(const QString& text, qint64 min, qint64 max) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < min || value > max) return std::nullopt;
    return value;
}

bool isDatabaseServer(const QString& location) {
    return location.contains(QLatin1String("://"));
}

}  // namespace

std::variant<ServiceOptions, QString> parseServiceOptions(const QStringList& arguments) {
    ServiceOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        // Reads the argument this many places after the switch, or nullopt when the list ends
        // first, so "--port" given last reports that it needs a value.
        const auto value = [&](qsizetype offset = 1) -> std::optional<QString> {
            if (i + offset >= arguments.size()) return std::nullopt;
            return arguments[i + offset];
        };
        if (name == QLatin1String("--pause-chat")) {
            options.pauseChat = true;
            continue;
        }
        if (name == QLatin1String("--pause-top-ten")) {
            options.pauseTopTen = true;
            continue;
        }
        const auto first = value();
        if (!first) return QStringLiteral("%1 needs a value").arg(name);
        if (name == QLatin1String("--port")) {
            const auto port = wholeNumber(*first, 0, 65535);
            if (!port) return QStringLiteral("--port takes a number from 0 to 65535, not %1").arg(*first);
            options.port = static_cast<quint16>(*port);
        } else if (name == QLatin1String("--db")) {
            options.database = *first;
        } else if (name == QLatin1String("--avatars")) {
            options.avatarFolder = *first;
        } else if (name == QLatin1String("--packs")) {
            options.packFolder = *first;
        } else if (name == QLatin1String("--news")) {
            options.newsFile = *first;
        } else if (name == QLatin1String("--media")) {
            options.mediaFolder = *first;
        } else if (name == QLatin1String("--start-balance")) {
            const auto balance = wholeNumber(*first, 0, kMaxQivs);
            if (!balance) return QStringLiteral("--start-balance takes a number of Qivs, not %1").arg(*first);
            options.startBalance = *balance;
        } else if (name == QLatin1String("--tournament-key")) {
            // The key travels as a plain field value, so it keeps to letters, digits, "-", "_" and ".".
            static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]{1,100}$"));
            if (!plain.match(*first).hasMatch())
                return QStringLiteral("--tournament-key takes letters, digits, \"-\", \"_\" and \".\"");
            options.tournamentKey = *first;
        } else if (name == QLatin1String("--credit")) {
            const auto amount = value(2);
            if (!amount) return QStringLiteral("--credit needs a nick and an amount");
            const auto qivs = wholeNumber(*amount, -kMaxQivs, kMaxQivs);
            if (!qivs) return QStringLiteral("--credit takes a whole number of Qivs, not %1").arg(*amount);
            options.credit = Credit{*first, *qivs};
            // This step, together with the one below, skips both the nick and the amount; for
            // example "--credit ann 50 --port 1" resumes at "--port".
            ++i;
        } else {
            return QStringLiteral("unknown switch %1").arg(name);
        }
        // Skips the value just used; the flags above continue before this point, so they use none.
        ++i;
    }
    // Checked after the loop, so the switches may come in any order.
    if (options.database.isEmpty()) return QStringLiteral("--db DB is missing (an SQLite file or postgresql://...)");
    return options;
}

QString avatarFolder(const ServiceOptions& options) {
    // A given folder always wins; with a database server and no folder, empty text comes back,
    // meaning there is no avatar folder.
    if (!options.avatarFolder.isEmpty() || isDatabaseServer(options.database)) return options.avatarFolder;
    // For "--db data/club.sqlite" this gives the absolute path of data/avatars.
    return QFileInfo(options.database).absoluteDir().filePath(QStringLiteral("avatars"));
}

QString mediaFolder(const ServiceOptions& options, const QString& programFolder) {
    if (!options.mediaFolder.isEmpty()) return options.mediaFolder;
    const QString beside = QDir(programFolder).filePath(QStringLiteral("media"));
    // The folder beside the program is used only if it exists as a directory; otherwise the
    // installed share path, relative to the program, is returned without checking it.
    if (QFileInfo(beside).isDir()) return beside;
    return QDir(programFolder).filePath(QStringLiteral("../share/kirra/media"));
}

}  // namespace kirra::service
