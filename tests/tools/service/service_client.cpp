/*
 * Sends form-encoded POSTs and plain GETs to the server at url_ and blocks on a local event loop
 * until each reply ends, returning its status and body. ask takes the path from the request's
 * route and picks the body codec by the route's style, fieldsBody or formBody. transfer always
 * uses fieldsBody on the Account path. Both turn a reply without status into "<no reply>".
 */
#include "service_client.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace kirra::service {

namespace {

// Used by both POST and GET. A transfer that stalls this long is aborted by Qt and comes back with
// status 0 instead of hanging the test.
constexpr int kReplyMs = 30000;

std::string replyText(const HttpReply& reply) {
    // Any HTTP status, 404 included, passes its body through unchanged; only status 0 becomes the
    // marker text.
    return reply.status == 0 ? std::string("<no reply>") : reply.body.toStdString();
}

QByteArray bytes(const std::optional<std::string>& body) {
    // A body the codec cannot build is still sent, as this fixed text, so the server sees a
    // request either way.
    return body ? QByteArray::fromStdString(*body) : QByteArray("<unencodable>");
}

}  // namespace

std::string ServiceClient::ask(Request request, const std::vector<BodyField>& fields) {
    const RequestRoute& route = requestRoute(request);
    const auto body = route.style == BodyStyle::Fields ? fieldsBody(fields) : formBody(fields);
    return replyText(post(QString::fromLatin1(servicePath(route.service)), bytes(body)));
}

std::string ServiceClient::transfer(const std::vector<BodyField>& fields) {
    return replyText(post(QString::fromLatin1(servicePath(Service::Account)), bytes(fieldsBody(fields))));
}

HttpReply ServiceClient::post(const QString& path, const QByteArray& body) {
    QNetworkRequest request(QUrl(url_ + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kAccessMark.data(), kAccessMark.size()));
    request.setTransferTimeout(kReplyMs);
    return wait(network_.post(request, body));
}

HttpReply ServiceClient::get(const QString& path) {
    QNetworkRequest request(QUrl(url_ + path));
    request.setTransferTimeout(kReplyMs);
    return wait(network_.get(request));
}

HttpReply ServiceClient::wait(QNetworkReply* reply) {
    // The reply is deleted below once read, so it is first taken out of the manager's children.
    reply->setParent(nullptr);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not emit finished again, so running the loop then
    // would never return.
    if (!reply->isFinished()) loop.exec();
    HttpReply answer;
    // With no HTTP answer the attribute is an invalid QVariant and toInt gives 0, the HttpReply
    // marker for that case.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    delete reply;
    return answer;
}

}  // namespace kirra::service
