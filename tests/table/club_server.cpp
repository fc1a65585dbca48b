#include "club_server.h"

#include <QTcpServer>

namespace kirra {

namespace {

constexpr int kProcessMs = 30000;

ServiceEndpoints endpointsAt(quint16 port) {
    return endpointsUnder("http://127.0.0.1:" + std::to_string(port));
}

}  // namespace

ClubServer::ClubServer() {
    process_.start(QStringLiteral(KIRRA_SERVICE_PROGRAM),
                   {"--port", "0", "--db", folder_.filePath(QStringLiteral("club.sqlite"))});
    if (!process_.waitForStarted(kProcessMs)) return;
    while (!process_.canReadLine())
        if (!process_.waitForReadyRead(kProcessMs)) return;
    const QByteArray line = process_.readLine().trimmed();
    if (line.startsWith("listening on ")) port_ = static_cast<quint16>(line.mid(13).toUInt());
    client_ = std::make_unique<ServiceClient>(endpointsAt(port_));
    club_ = std::make_unique<OnlineClub>(*client_);
}

ClubServer::~ClubServer() {
    process_.kill();
    process_.waitForFinished(kProcessMs);
}

bool ClubServer::addPlayer(const TQivUser& user, const TQivGame& game) {
    return club_->registerAccount(user) == RegisterResult::Created && club_->accountGameWrite(user.nick, user.pw, game);
}

DeadClub::DeadClub() {
    // A port that was free a moment ago and that nobody listens on now.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    client = std::make_unique<ServiceClient>(endpointsAt(port));
    club = std::make_unique<OnlineClub>(*client);
}

}  // namespace kirra
