/*
 * Runs a kirra-service process on its own SQLite file in a temporary folder, then builds a
 * ServiceClient and an OnlineClub aimed at its loopback port, in that order, since the club is
 * built over the client. startPhotoUpload adds an FTP process over the same folder and swaps the
 * client's upload endpoint for it. credit and addPlayer change the club's data through the service
 * tool and the club.
 */
#include "club_server.h"

#include <QDir>
#include <QTcpServer>

namespace kirra {

namespace {

constexpr int kProcessMs = 30000;

ServiceEndpoints endpointsAt(quint16 port) {
    return endpointsUnder("http://127.0.0.1:" + std::to_string(port));
}

}  // namespace

ClubServer::ClubServer(const QStringList& extraArguments) {
    // On a failed start port_ stays 0, so running() is false, yet the client and club below are
    // still built.
    if (server_.start(QStringList{"--db", database()} + extraArguments)) port_ = server_.port();
    client_ = std::make_unique<ServiceClient>(endpointsAt(port_));
    club_ = std::make_unique<OnlineClub>(*client_);
}

ClubServer::~ClubServer() {
    ftp_.kill();
    ftp_.waitForFinished(kProcessMs);
}

bool ClubServer::startPhotoUpload(const std::string& folder) {
    const std::string user = "kirra", password = "photos";
    if (!QDir(folder_.path()).mkpath(QStringLiteral("avatars"))) return false;
    ftp_.start(QStringLiteral(KIRRA_FTP_PYTHON), {QStringLiteral(KIRRA_FTP_SERVER), folder_.path(),
                                                   QString::fromStdString(user), QString::fromStdString(password)});
    // Blocks until the FTP process prints a whole line; any wait that passes 30 seconds with
    // nothing read gives false.
    while (!ftp_.canReadLine())
        if (!ftp_.waitForReadyRead(kProcessMs)) return false;
    const QByteArray line = ftp_.readLine().trimmed();
    if (!line.startsWith("listening on ")) return false;
    ServiceEndpoints endpoints = client_->endpoints();
    // "listening on " is 13 characters, so "listening on 2121" gives port 2121; only the upload
    // entry of the current endpoints is replaced.
    endpoints.upload = {"127.0.0.1", line.mid(13).toInt(), user, password, folder};
    client_->setEndpoints(endpoints);
    return true;
}

QStringList ClubServer::photos() const { return QDir(avatarFolder()).entryList(QDir::Files, QDir::Name); }

QString ClubServer::database() const { return folder_.filePath(QStringLiteral("club.sqlite")); }

QString ClubServer::avatarFolder() const { return folder_.filePath(QStringLiteral("avatars")); }

bool ClubServer::credit(const std::string& nick, int amount) {
    return service::runServiceTool({"--db", database(), "--credit", QString::fromStdString(nick), QString::number(amount)})
               .exitCode == 0;
}

bool ClubServer::addPlayer(const TQivUser& user, const TQivGame& game) {
    // Registration must return Created before the game is written; an existing nick stops it with
    // false and no write.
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

TQivUser testUser(const std::string& nick, const std::string& password, const std::string& city, char sex,
                  const std::string& countryCode) {
    TQivUser user;
    user.nick = nick;
    user.pw = password;
    user.city = city;
    user.country1 = "Russia";
    user.country2 = countryCode;
    user.sex = sex;
    user.email = nick + "@example.org";
    user.dateR = "01.02.2024";
    user.r01 = user.r02 = user.r03 = "xxx";
    return user;
}

}  // namespace kirra
