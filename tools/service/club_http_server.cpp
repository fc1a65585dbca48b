/*
 * Serves the club over Qt's HTTP server. POSTs to each service path are answered by ClubService.
 * GET routes give the config lines, the caller's address, avatars, packs, the news page, the radio
 * station list and streams, and the music playlist and tracks. listen must be called before
 * anything is served; it puts the routes behind a GuardedTcpServer given the unanswered-byte and
 * idle limits. Files come only from the configured folders, under plain names with the expected
 * extension. The news page and station list are read whole and refused above 1 MiB.
 */
#include "club_http_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

#include "guarded_tcp_server.h"
#include "media_documents.h"
#include "reply_text.h"

namespace kirra::service {

namespace {

using Method = QHttpServerRequest::Method;
using Status = QHttpServerResponder::StatusCode;

// Beyond this a connection that has not been answered is dropped, not answered: room for a body
// at the limit and its headers, so a body just over the limit still gets its refusal.
constexpr qint64 kMaxUnansweredBytes = 2 * kMaxBodyBytes;
// 120000 ms, two minutes, passed to GuardedTcpServer as its idle limit.
constexpr int kIdleConnectionMs = 120000;

// Service replies are labelled windows-1251, and their bytes are sent unchanged.
const QByteArray kReplyType = "text/plain; charset=windows-1251";
const QByteArray kPageType = "text/html; charset=utf-8";
// An administrator's news page or station list, not a stream.
constexpr qint64 kMaxDocumentBytes = 1024 * 1024;
// The one name under /playlist/ that gets a generated page instead of a file.
const QString kPlaylistName = QStringLiteral("_playlist.html");

// The news page of a club that has not written one: the marker with number 0.
const QByteArray kNoNewsPage =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Kirra club news</title></head>\n"
    "<body><h1>Kirra club news</h1><p>No news yet.</p><!-- QivNews00000 --></body></html>\n";

QHttpServerResponse textReply(const std::string& bytes, Status status = Status::Ok) {
    return QHttpServerResponse(kReplyType, QByteArray::fromStdString(bytes), status);
}

// A file name from the address, without a way out of its folder.
bool isPlainFileName(const QString& name) {
    // Only these characters are allowed, so a name has no slash, backslash, colon or space.
    // Refusing a leading dot also excludes "." and ".." and hidden files.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_\\-.!()@,~]+$"));
    return plain.match(name).hasMatch() && !name.startsWith(u'.');
}

QHttpServerResponse fileReply(const QString& folder, const QString& name) {
    // An empty folder setting means that kind of file is not served, so every name gets 404.
    if (folder.isEmpty() || !isPlainFileName(name)) return QHttpServerResponse(Status::NotFound);
    const QString path = QDir(folder).filePath(name);
    // Missing paths and folders both get 404 rather than an error.
    if (!QFileInfo(path).isFile()) return QHttpServerResponse(Status::NotFound);
    return QHttpServerResponse::fromFile(path);
}

std::optional<QByteArray> smallFile(const QString& path) {
    QFile file(path);
    // A file over 1 MiB is treated like an unreadable one, and the caller answers 404.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxDocumentBytes) return std::nullopt;
    return file.readAll();
}

QString callerAddress(const QHostAddress& address) {
    bool mapped = false;
    // Plain IPv4 callers and IPv4-mapped IPv6 callers both appear in dotted form, and other IPv6
    // addresses keep their own form.
    const QHostAddress v4(address.toIPv4Address(&mapped));
    return mapped ? v4.toString() : address.toString();
}

}  // namespace

ClubHttpServer::ClubHttpServer(ClubService& service, HttpSettings settings)
    : service_(service), settings_(std::move(settings)) {
    addRoutes();
}

quint16 ClubHttpServer::listen(quint16 port) {
    // Parented to http_, so it lives as long as the HTTP server, also when listen fails and 0 is
    // returned.
    auto* tcp = new GuardedTcpServer(kMaxUnansweredBytes, kIdleConnectionMs, &http_);
    if (!tcp->listen(QHostAddress::Any, port)) return 0;
    http_.bind(tcp);
    // Kept for stationList's fallback address. With port 0 the system picks one, and serverPort
    // reports the real one.
    port_ = tcp->serverPort();
    return port_;
}

void ClubHttpServer::addRoutes() {
    // One POST route per service, each lambda capturing its own service value.
    for (const Service service : {Service::Account, Service::Records, Service::Statistics, Service::Tournament}) {
        http_.route(QString::fromLatin1(servicePath(service)), Method::Post,
                    [this, service](const QHttpServerRequest& request) { return serviceReply(service, request); });
    }
    http_.route(QStringLiteral("/config"), Method::Get, [this] { return configDocument(); });
    http_.route(QStringLiteral("/get_ip.php"), Method::Get, [](const QHttpServerRequest& request) {
        // Answers the caller's own address as plain text.
        return QHttpServerResponse(QByteArray("text/plain"), callerAddress(request.remoteAddress()).toLatin1());
    });
    http_.route(QStringLiteral("/avatars/<arg>"), Method::Get, [this](const QString& name) {
        // Only .jpg names are served from the avatar folder.
        if (!name.endsWith(QLatin1String(".jpg"))) return QHttpServerResponse(Status::NotFound);
        return fileReply(settings_.avatarFolder, name);
    });
    http_.route(QStringLiteral("/packs/<arg>"), Method::Get,
                [this](const QString& name) { return fileReply(settings_.packFolder, name); });
    http_.route(QStringLiteral("/news"), Method::Get, [this] { return newsPage(); });
    http_.route(QStringLiteral("/radio"), Method::Get,
                [this](const QHttpServerRequest& request) { return stationList(request); });
    http_.route(QStringLiteral("/radio/<arg>"), Method::Get, [this](const QString& name) {
        if (!name.endsWith(QLatin1String(".mp3"))) return QHttpServerResponse(Status::NotFound);
        // Radio streams come from the radio folder under mediaFolder, .mp3 only.
        return fileReply(QDir(settings_.mediaFolder).filePath(QStringLiteral("radio")), name);
    });
    http_.route(QStringLiteral("/playlist/<arg>"), Method::Get,
                [this](const QString& name) { return musicFolder(name); });
}

QHttpServerResponse ClubHttpServer::serviceReply(Service service, const QHttpServerRequest& request) {
    const QByteArray body = request.body();
    // A body over kMaxBodyBytes never reaches the service and gets kRefused with 413.
    // kMaxUnansweredBytes leaves room for such a body to arrive first.
    if (body.size() > kMaxBodyBytes) return textReply(std::string(kRefused), Status::PayloadTooLarge);
    // The service gets the raw body bytes and the caller's address.
    return textReply(service_.answer(service, std::string_view(body.constData(), body.size()),
                                     callerAddress(request.remoteAddress()).toStdString()));
}

QHttpServerResponse ClubHttpServer::configDocument() const {
    QByteArray document = "KirraConfig#\n";
    // Each pause setting adds one line after the KirraConfig# header.
    if (settings_.pauseChat) document += "CTGamesPause#\n";
    if (settings_.pauseTopTen) document += "WTGamesPause#\n";
    return QHttpServerResponse(QByteArray("text/plain; charset=utf-8"), document);
}

QHttpServerResponse ClubHttpServer::newsPage() const {
    // No news file configured gives the built-in page. A configured file that is missing or too
    // big gives 404.
    if (settings_.newsFile.isEmpty()) return QHttpServerResponse(kPageType, kNoNewsPage);
    const auto page = smallFile(settings_.newsFile);
    if (!page) return QHttpServerResponse(Status::NotFound);
    return QHttpServerResponse(kPageType, *page);
}

QHttpServerResponse ClubHttpServer::stationList(const QHttpServerRequest& request) const {
    const auto list = smallFile(QDir(settings_.mediaFolder).filePath(QStringLiteral("radio/stations.txt")));
    if (!list) return QHttpServerResponse(Status::NotFound);
    const std::string address =
        serviceAddressFor(request.value("Host").toStdString(), "127.0.0.1:" + std::to_string(port_));
    return textReply(stationListDocument(std::string_view(list->constData(), list->size()), address));
}

QHttpServerResponse ClubHttpServer::musicFolder(const QString& name) const {
    const QString folder = QDir(settings_.mediaFolder).filePath(QStringLiteral("music"));
    // Any other name is a track and must be an .mp3 file in the music folder.
    if (name != kPlaylistName) {
        if (!name.endsWith(QLatin1String(".mp3"))) return QHttpServerResponse(Status::NotFound);
        return fileReply(folder, name);
    }
    std::vector<std::string> tracks;
    // Names that isPlainFileName would refuse are left off, so the page lists only tracks that
    // /playlist/<name> can serve.
    for (const QString& track : QDir(folder).entryList({QStringLiteral("*.mp3")}, QDir::Files))
        if (isPlainFileName(track)) tracks.push_back(track.toStdString());
    return QHttpServerResponse(kPageType, QByteArray::fromStdString(playlistDocument(std::move(tracks))));
}

}  // namespace kirra::service
