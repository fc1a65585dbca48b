#pragma once

#include <QHttpServer>
#include <QString>

#include "club_service.h"

namespace kirra::service {

struct HttpSettings {
    QString avatarFolder;  // served as /avatars/NICK.jpg
    QString packFolder;    // served as /packs/NAME; empty: none
    bool pauseChat = false;
    bool pauseTopTen = false;
    QString newsFile;     // served as /news, read anew for every request; empty: a page without news
    QString mediaFolder;  // "radio" (stations.txt, the streams) and "music" (the tracks)
};

// The club server's one port: the service paths answer through ClubService, the rest are
// small documents and files.
class ClubHttpServer {
public:
    ClubHttpServer(ClubService& service, HttpSettings settings);

    // Listens on every interface; gives the port (the system's choice for 0), or 0 on failure.
    quint16 listen(quint16 port);

private:
    void addRoutes();
    QHttpServerResponse serviceReply(Service service, const QHttpServerRequest& request);
    QHttpServerResponse configDocument() const;
    QHttpServerResponse newsPage() const;
    QHttpServerResponse stationList(const QHttpServerRequest& request) const;
    QHttpServerResponse musicFolder(const QString& name) const;

    ClubService& service_;
    HttpSettings settings_;
    QHttpServer http_;
    quint16 port_ = 0;
};

// Larger bodies are refused without being read as a request.
inline constexpr qint64 kMaxBodyBytes = 64 * 1024;

}  // namespace kirra::service
