#include "club_server.h"

#include <QTcpServer>

#include "online/service_endpoints.h"

namespace kirra::test {

namespace {

constexpr int kStartMs = 30000;

// A port that was free a moment ago and is closed again: connecting to it is refused.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

ServiceEndpoints endpointsOf(const QString& url) { return endpointsUnder(url.toStdString()); }

}  // namespace

ClubServer::ClubServer() {
    process_.start(QStringLiteral(KIRRA_SERVICE_PATH),
                   {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                    folder_.filePath(QStringLiteral("club.sqlite"))});
    if (!process_.waitForStarted(kStartMs)) return;
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(kStartMs)) return;
    }
    const QByteArray line = process_.readLine().trimmed();
    if (!line.startsWith("listening on ")) return;
    port_ = static_cast<quint16>(line.mid(13).toUInt());
    client_ = std::make_unique<ServiceClient>(endpointsOf(url()));
    club_ = std::make_unique<OnlineClub>(*client_);
}

ClubServer::~ClubServer() {
    process_.kill();
    process_.waitForFinished(kStartMs);
}

DeadClub::DeadClub() : client_(endpointsOf(QStringLiteral("http://127.0.0.1:%1").arg(closedPort()))) {}

}  // namespace kirra::test
