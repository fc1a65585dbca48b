#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace kirra {

// One answer of the test server. A body shorter than the announced length is cut off by closing
// the connection.
struct HttpAnswer {
    HttpAnswer(int status = 404, QByteArray body = "not here", qint64 announcedLength = -1, QByteArray location = {})
        : status(status), body(std::move(body)), announcedLength(announcedLength), location(std::move(location)) {}

    int status;
    QByteArray body;
    qint64 announcedLength;  // -1: the body's length; -2: none, the close ends the body
    QByteArray location;     // for a redirect
};

// A small HTTP/1.1 server on loopback, on a port the system picks: one answer per path, 404 for
// any other, one request per connection.
class HttpResponder : public QObject {
public:
    HttpResponder() {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString address() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }
    void serve(const QString& path, HttpAnswer answer) { answers_[path] = std::move(answer); }
    const QStringList& requested() const { return requested_; }

private:
    void answer(QTcpSocket* socket) {
        QByteArray& request = requests_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        requests_.remove(socket);
        requested_ << path;
        const HttpAnswer found = answers_.value(path);
        QByteArray head = "HTTP/1.1 " + QByteArray::number(found.status) + " X\r\nConnection: close\r\n";
        if (found.announcedLength != -2)
            head += "Content-Length: " +
                    QByteArray::number(found.announcedLength < 0 ? found.body.size() : found.announcedLength) + "\r\n";
        if (!found.location.isEmpty()) head += "Location: " + found.location + "\r\n";
        socket->write(head + "\r\n" + found.body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QMap<QString, HttpAnswer> answers_;
    QMap<QTcpSocket*, QByteArray> requests_;
    QStringList requested_;
};

}  // namespace kirra
