#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

#include "online/request_body.h"
#include "online/service_endpoints.h"
#include "online/service_requests.h"

class QNetworkReply;

namespace kirra {

// Until a marked request shortens it, a request may take this long, so nothing hangs for ever.
inline constexpr int kDefaultReadTimeoutMs = 15'000;
// A longer reply is a hostile server, not an answer.
inline constexpr qint64 kMaxReplyBytes = 1024 * 1024;

// The one HTTP client of the club's requests. Each call blocks its caller in a local event loop
// until the reply or the time-out, so the window keeps painting meanwhile.
//
// Clicks and keys wait until the reply is in, as they would while a blocked thread waits; painting,
// timers and sockets go on.
//
// Re-entrancy: an event handled in that loop (a timer, a socket) may start another request. It
// runs to its end in a loop of its own, inside the first one; each request keeps its own reply,
// time-out and result, so neither disturbs the other. The first returns only after the second,
// with its own result (or its time-out, which keeps running meanwhile).
//
// Qt's HTTP layer sends a request once more when the connection closes before any byte of an
// answer; a service that did the work and then dropped the connection sees it twice.
// The client must outlive every call in progress.
class ServiceClient : public QObject {
public:
    explicit ServiceClient(ServiceEndpoints endpoints, QObject* parent = nullptr);

    const ServiceEndpoints& endpoints() const { return endpoints_; }
    void setEndpoints(ServiceEndpoints endpoints) { endpoints_ = std::move(endpoints); }

    // Posts the request to its service's address with the body in its style, with the access
    // mark as User-Agent. A request marked for it sets the 3 s read time-out first, and that
    // time-out stays for every later request. The reply's bytes (Windows-1251); nullopt on a
    // transport error, a time-out, an HTTP status other than 2xx, a reply over kMaxReplyBytes,
    // or a body that cannot be built (a text Windows-1251 cannot carry, "&" or "=" in a raw field).
    std::optional<QByteArray> post(Request request, const std::vector<BodyField>& fields);

    // A plain GET into memory; nullopt on the same failures, with a limit of `maxBytes`.
    std::optional<QByteArray> get(const QString& address, int timeoutMs, qint64 maxBytes = kMaxReplyBytes);

    int readTimeoutMs() const { return readTimeoutMs_; }

private:
    std::optional<QByteArray> wait(QNetworkReply* reply, int timeoutMs, qint64 maxBytes);

    ServiceEndpoints endpoints_;
    QNetworkAccessManager manager_;
    int readTimeoutMs_ = kDefaultReadTimeoutMs;
};

}  // namespace kirra
