#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <string>
#include <vector>

#include "online/request_body.h"
#include "online/service_requests.h"

namespace kirra::service {

struct HttpReply {
    int status = 0;  // 0: no HTTP answer (the connection failed or was dropped)
    QByteArray body;
};

// Talks to a club server as the program does: bodies built by the client's codecs in the style
// of its request table, the access mark as User-Agent, the reply's bytes as they come.
class ServiceClient {
public:
    explicit ServiceClient(QString url) : url_(std::move(url)) {}

    // The reply of `request` with these fields; "<no reply>" on a transport failure.
    std::string ask(Request request, const std::vector<BodyField>& fields);
    // The Qivs transfer, which the request table does not list: raw fields on the account path.
    std::string transfer(const std::vector<BodyField>& fields);

    HttpReply post(const QString& path, const QByteArray& body);
    HttpReply get(const QString& path);

private:
    HttpReply wait(class QNetworkReply* reply);

    QString url_;
    QNetworkAccessManager network_;
};

}  // namespace kirra::service
