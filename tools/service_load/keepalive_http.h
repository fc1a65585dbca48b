#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpSocket>
#include <optional>

namespace kirra::service {

// A minimal blocking HTTP/1.1 client on one kept-alive connection, for one load thread: it costs
// the machine little, so the measurement shows the server.
class KeepAliveHttp {
public:
    KeepAliveHttp(QString host, quint16 port);

    // The body of a 200 reply; nullopt for any other status or a broken connection.
    std::optional<QByteArray> post(const QByteArray& path, const QByteArray& body);

private:
    bool connected();
    bool fill();
    std::optional<QByteArray> readReply();

    QString host_;
    quint16 port_;
    QTcpSocket socket_;
    QByteArray pending_;
};

}  // namespace kirra::service
