#pragma once

#include <QProcess>

#include "service_process.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "online/online_club.h"
#include "online/service_client.h"

namespace kirra {

// A real kirra-service on a loopback port the system picks, with a fresh SQLite file, and the
// club client that talks to it; the server stops with the object.
class ClubServer {
public:
    // extraArguments: more of kirra-service's options, such as --news FILE.
    explicit ClubServer(const QStringList& extraArguments = {});
    ~ClubServer();

    bool running() const { return port_ != 0; }
    OnlineClub& club() { return *club_; }
    const ServiceEndpoints& endpoints() const { return client_->endpoints(); }
    // Where the server keeps the photos it serves.
    QString avatarFolder() const;

    // Starts the club's photo upload host: an FTP server whose "avatars" folder is the one this
    // server serves the photos from; the client uploads into `folder` there from then on.
    bool startPhotoUpload(const std::string& folder = "avatars");
    // Every photo the server holds, by file name.
    QStringList photos() const;

    // The administrator's top-up; false when the tool refused.
    bool credit(const std::string& nick, int amount);
    // A new account with a rating record: registered, then its account game written.
    bool addPlayer(const TQivUser& user, const TQivGame& game);

private:
    QString database() const;

    QTemporaryDir folder_;
    service::ServiceProcess server_;
    QProcess ftp_;
    quint16 port_ = 0;
    std::unique_ptr<ServiceClient> client_;
    std::unique_ptr<OnlineClub> club_;
};

// A club client for a loopback port where nothing listens.
struct DeadClub {
    DeadClub();
    std::unique_ptr<ServiceClient> client;
    std::unique_ptr<OnlineClub> club;
};

// An account the tests register: Latin nick and password, the given city and sex.
TQivUser testUser(const std::string& nick, const std::string& password, const std::string& city = "Tver",
                  char sex = 'M', const std::string& countryCode = "1-001");

}  // namespace kirra
