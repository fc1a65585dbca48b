#include "club_http_server.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "guarded_tcp_server.h"
#include "reply_text.h"

namespace kirra::service {

namespace {

using Method = QHttpServerRequest::Method;
using Status = QHttpServerResponder::StatusCode;

// Beyond this a connection that has not been answered is dropped, not answered: room for a body
// at the limit and its headers, so a body just over the limit still gets its refusal.
constexpr qint64 kMaxUnansweredBytes = 2 * kMaxBodyBytes;
constexpr int kIdleConnectionMs = 120000;

const QByteArray kReplyType = "text/plain; charset=windows-1251";

QHttpServerResponse textReply(const std::string& bytes, Status status = Status::Ok) {
    return QHttpServerResponse(kReplyType, QByteArray::fromStdString(bytes), status);
}

// A file name from the address, without a way out of its folder.
bool isPlainFileName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_\\-.!()@,]+$"));
    return plain.match(name).hasMatch() && !name.startsWith(u'.');
}

QHttpServerResponse fileReply(const QString& folder, const QString& name) {
    if (folder.isEmpty() || !isPlainFileName(name)) return QHttpServerResponse(Status::NotFound);
    const QString path = QDir(folder).filePath(name);
    if (!QFileInfo(path).isFile()) return QHttpServerResponse(Status::NotFound);
    return QHttpServerResponse::fromFile(path);
}

QString callerAddress(const QHostAddress& address) {
    bool mapped = false;
    const QHostAddress v4(address.toIPv4Address(&mapped));
    return mapped ? v4.toString() : address.toString();
}

}  // namespace

ClubHttpServer::ClubHttpServer(ClubService& service, HttpSettings settings)
    : service_(service), settings_(std::move(settings)) {
    addRoutes();
}

quint16 ClubHttpServer::listen(quint16 port) {
    auto* tcp = new GuardedTcpServer(kMaxUnansweredBytes, kIdleConnectionMs, &http_);
    if (!tcp->listen(QHostAddress::Any, port)) return 0;
    http_.bind(tcp);
    return tcp->serverPort();
}

void ClubHttpServer::addRoutes() {
    for (const Service service : {Service::Account, Service::Records, Service::Statistics, Service::Tournament}) {
        http_.route(QString::fromLatin1(servicePath(service)), Method::Post,
                    [this, service](const QHttpServerRequest& request) { return serviceReply(service, request); });
    }
    http_.route(QStringLiteral("/config"), Method::Get, [this] { return configDocument(); });
    http_.route(QStringLiteral("/get_ip.php"), Method::Get, [](const QHttpServerRequest& request) {
        return QHttpServerResponse(QByteArray("text/plain"), callerAddress(request.remoteAddress()).toLatin1());
    });
    http_.route(QStringLiteral("/avatars/<arg>"), Method::Get, [this](const QString& name) {
        if (!name.endsWith(QLatin1String(".jpg"))) return QHttpServerResponse(Status::NotFound);
        return fileReply(settings_.avatarFolder, name);
    });
    http_.route(QStringLiteral("/packs/<arg>"), Method::Get,
                [this](const QString& name) { return fileReply(settings_.packFolder, name); });
}

QHttpServerResponse ClubHttpServer::serviceReply(Service service, const QHttpServerRequest& request) {
    const QByteArray body = request.body();
    if (body.size() > kMaxBodyBytes) return textReply(std::string(kRefused), Status::PayloadTooLarge);
    return textReply(service_.answer(service, std::string_view(body.constData(), body.size()),
                                     callerAddress(request.remoteAddress()).toStdString()));
}

QHttpServerResponse ClubHttpServer::configDocument() const {
    QByteArray document = "KirraConfig#\n";
    if (settings_.pauseChat) document += "CTGamesPause#\n";
    if (settings_.pauseTopTen) document += "WTGamesPause#\n";
    return QHttpServerResponse(QByteArray("text/plain; charset=utf-8"), document);
}

}  // namespace kirra::service
