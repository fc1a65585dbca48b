/*
 * Sends service requests through one QNetworkAccessManager and waits for each reply in a local
 * event loop. post looks up the request's route, builds the body in that route's style and posts
 * it; get fetches any address. Both go through wait, which owns the reply and applies the time-out
 * and the size limit. readTimeoutMs_ is shared: once a route sets the short time-out, every later
 * post uses it.
 */
#include "online/service_client.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace kirra {

namespace {

const std::string& serviceAddress(const ServiceEndpoints& endpoints, Service service) {
    switch (service) {
        case Service::Account: return endpoints.account;
        case Service::Records: return endpoints.records;
        case Service::Statistics: return endpoints.statistics;
        case Service::Tournament: return endpoints.tournament;
    }
    // Not reached for the four listed services; it keeps every path returning a reference.
    return endpoints.account;
}

std::optional<std::string> requestBody(BodyStyle style, const std::vector<BodyField>& fields) {
    return style == BodyStyle::Fields ? fieldsBody(fields) : formBody(fields);
}

bool isSuccessStatus(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

}  // namespace

ServiceClient::ServiceClient(ServiceEndpoints endpoints, QObject* parent)
    : QObject(parent), endpoints_(std::move(endpoints)) {
    // No proxy is used, so requests go straight to the endpoint.
    manager_.setProxy(QNetworkProxy::NoProxy);
    // A redirect would turn the post into a get elsewhere; the service never sends one.
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

std::optional<QByteArray> ServiceClient::post(Request request, const std::vector<BodyField>& fields) {
    const RequestRoute& route = requestRoute(request);
    const auto body = requestBody(route.style, fields);
    if (!body) return std::nullopt;
    // The shortened time-out is stored before the request goes out and is never restored here.
    if (route.setsShortTimeout) readTimeoutMs_ = kShortReadTimeoutMs;
    QNetworkRequest http(QUrl(QString::fromStdString(serviceAddress(endpoints_, route.service))));
    http.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kAccessMark.data(), kAccessMark.size()));
    http.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    http.setRawHeader("Accept", "text/html, */*");
    return wait(manager_.post(http, QByteArray::fromStdString(*body)), readTimeoutMs_, kMaxReplyBytes);
}

std::optional<QByteArray> ServiceClient::get(const QString& address, int timeoutMs, qint64 maxBytes) {
    return wait(manager_.get(QNetworkRequest(QUrl(address))), timeoutMs, maxBytes);
}

std::optional<QByteArray> ServiceClient::wait(QNetworkReply* started, int timeoutMs, qint64 maxBytes) {
    // The unique_ptr deletes the reply on every return path, after the loop no longer needs it.
    const std::unique_ptr<QNetworkReply> reply(started);
    bool tooLarge = false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Both the received count and the announced total are checked, so a reply is aborted as soon
    // as its announced size exceeds the limit; an unknown total of -1 passes.
    connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), [&](qint64 received, qint64 total) {
        if (received <= maxBytes && total <= maxBytes) return;
        tooLarge = true;
        reply->abort();
    });
    deadline.start(timeoutMs);
    // A reply that has already finished never emits finished again, so without this check the loop
    // would wait out the whole deadline.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (tooLarge || reply->error() != QNetworkReply::NoError || !isSuccessStatus(*reply)) return std::nullopt;
    QByteArray body = reply->readAll();
    // A body over the limit is refused even if no progress signal caught it during the download.
    if (body.size() > maxBytes) return std::nullopt;
    return body;
}

}  // namespace kirra
