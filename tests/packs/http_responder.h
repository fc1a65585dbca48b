#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

namespace kirra {

// One answer of the test server. A body shorter than the announced length is cut off by closing
// the connection.
struct HttpAnswer {
    enum class Kind { Reply, Silent, HangUp };

    HttpAnswer(int status = 404, QByteArray body = "not here", qint64 announcedLength = -1, QByteArray location = {})
        : status(status), body(std::move(body)), announcedLength(announcedLength), location(std::move(location)) {}

    // Reads the request and never answers.
    static HttpAnswer silent() { return withKind(Kind::Silent); }
    // Reads the request and closes the connection without a word.
    static HttpAnswer hangUp() { return withKind(Kind::HangUp); }
    // The answer, sent after `ms` milliseconds.
    HttpAnswer after(int ms) const {
        HttpAnswer delayed = *this;
        delayed.delayMs = ms;
        return delayed;
    }

    int status;
    QByteArray body;
    qint64 announcedLength;  // -1: the body's length; -2: none, the close ends the body
    QByteArray location;     // for a redirect
    Kind kind = Kind::Reply;
    int delayMs = 0;

private:
    static HttpAnswer withKind(Kind kind) {
        HttpAnswer answer;
        answer.kind = kind;
        return answer;
    }
};

// One request as the test server received it.
struct HttpRequest {
    QByteArray method;
    QString path;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

// A small HTTP/1.1 server on loopback, on a port the system picks: one answer per path, 404 for
// any other, one request per connection. Queued answers for a path are used once each, in order,
// before its standing answer.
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
    void queue(const QString& path, HttpAnswer answer) { queued_[path].append(std::move(answer)); }
    const QStringList& requested() const { return requested_; }
    const QList<HttpRequest>& received() const { return received_; }

private:
    // The request once its head and the body its Content-Length announces are in.
    static std::optional<HttpRequest> complete(const QByteArray& bytes) {
        const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
        if (headEnd < 0) return std::nullopt;
        HttpRequest request;
        const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = QString::fromLatin1(requestLine.value(1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0) request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (bytes.size() < headEnd + 4 + length) return std::nullopt;
        request.body = bytes.mid(headEnd + 4, length);
        return request;
    }

    HttpAnswer answerFor(const QString& path) {
        auto queued = queued_.find(path);
        if (queued != queued_.end() && !queued->isEmpty()) return queued->takeFirst();
        return answers_.value(path);
    }

    void answer(QTcpSocket* socket) {
        QByteArray& bytes = requests_[socket];
        bytes += socket->readAll();
        const auto request = complete(bytes);
        if (!request) return;
        requests_.remove(socket);
        requested_ << request->path;
        received_ << *request;
        const HttpAnswer found = answerFor(request->path);
        if (found.kind == HttpAnswer::Kind::Silent) return;
        QTimer::singleShot(found.delayMs, this, [socket = QPointer<QTcpSocket>(socket), found] {
            if (socket) send(*socket, found);
        });
    }

    static void send(QTcpSocket& socket, const HttpAnswer& found) {
        if (found.kind == HttpAnswer::Kind::HangUp) {
            socket.abort();
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(found.status) + " X\r\nConnection: close\r\n";
        if (found.announcedLength != -2)
            head += "Content-Length: " +
                    QByteArray::number(found.announcedLength < 0 ? found.body.size() : found.announcedLength) + "\r\n";
        if (!found.location.isEmpty()) head += "Location: " + found.location + "\r\n";
        socket.write(head + "\r\n" + found.body);
        socket.disconnectFromHost();
    }

    QTcpServer server_;
    QMap<QString, HttpAnswer> answers_;
    QMap<QString, QList<HttpAnswer>> queued_;
    QMap<QTcpSocket*, QByteArray> requests_;
    QStringList requested_;
    QList<HttpRequest> received_;
};

}  // namespace kirra
