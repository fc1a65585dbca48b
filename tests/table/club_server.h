#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "online/online_club.h"
#include "online/service_client.h"

namespace kirra::test {

// The club server we ship, kirra-service, on a port the system picks with a fresh SQLite file,
// and a client of it.
class ClubServer {
public:
    ClubServer();
    ~ClubServer();
    ClubServer(const ClubServer&) = delete;
    ClubServer& operator=(const ClubServer&) = delete;

    bool running() const { return port_ != 0; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    OnlineClub& club() { return *club_; }

private:
    QTemporaryDir folder_;
    QProcess process_;
    quint16 port_ = 0;
    std::unique_ptr<ServiceClient> client_;
    std::unique_ptr<OnlineClub> club_;
};

// A client of a loopback port where nothing listens: every request fails at once.
class DeadClub {
public:
    DeadClub();
    OnlineClub& club() { return club_; }

private:
    ServiceClient client_;
    OnlineClub club_{client_};
};

}  // namespace kirra::test
