/*
 * Sends form-encoded POST requests over one reused HTTP/1.1 connection and returns the body of a
 * 200 reply. post reconnects when the socket is down and writes the whole request. readReply then
 * reads from the buffer pending_, which fill tops up with blocking waits of up to ten seconds. A
 * failed reply aborts the socket, so the next post starts on a fresh connection.
 */
#include "keepalive_http.h"

#include "online/service_requests.h"

namespace kirra::service {

namespace {

constexpr int kWaitMs = 10000;

}  // namespace

KeepAliveHttp::KeepAliveHttp(QString host, quint16 port) : host_(std::move(host)), port_(port) {}

bool KeepAliveHttp::connected() {
    if (socket_.state() == QAbstractSocket::ConnectedState) return true;
    socket_.abort();
    // Bytes left from an old connection are dropped, so they cannot be read as the next reply.
    pending_.clear();
    socket_.connectToHost(host_, port_);
    return socket_.waitForConnected(kWaitMs);
}

bool KeepAliveHttp::fill() {
    // Fails only when nothing new arrives within the wait and nothing is already waiting.
    if (!socket_.waitForReadyRead(kWaitMs) && socket_.bytesAvailable() == 0) return false;
    pending_ += socket_.readAll();
    return true;
}

std::optional<QByteArray> KeepAliveHttp::post(const QByteArray& path, const QByteArray& body) {
    if (!connected()) return std::nullopt;
    const QByteArray request =
        "POST " + path + " HTTP/1.1\r\nHost: " + host_.toLatin1() +
        "\r\nUser-Agent: " + QByteArray(kAccessMark.data(), kAccessMark.size()) +
        "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(body.size()) +
        "\r\n\r\n" + body;
    if (socket_.write(request) != request.size()) return std::nullopt;
    auto reply = readReply();
    if (!reply) socket_.abort();
    return reply;
}

std::optional<QByteArray> KeepAliveHttp::readReply() {
    qsizetype headEnd;
    while ((headEnd = pending_.indexOf("\r\n\r\n")) < 0) {
        if (!fill()) return std::nullopt;
    }
    const QList<QByteArray> lines = pending_.left(headEnd).split('\n');
    // The status is the second word of the first line.
    const bool ok = lines.first().split(' ').value(1) == "200";
    qsizetype length = -1;
    bool closes = false;
    for (const QByteArray& line : lines) {
        const QByteArray lower = line.trimmed().toLower();
        if (lower.startsWith("content-length:")) length = lower.mid(15).trimmed().toLongLong();
        if (lower.startsWith("connection:") && lower.contains("close")) closes = true;
    }
    // A reply without Content-Length cannot be framed on a reused connection, so it fails.
    if (length < 0) return std::nullopt;
    const qsizetype bodyStart = headEnd + 4;
    while (pending_.size() < bodyStart + length) {
        if (!fill()) return std::nullopt;
    }
    QByteArray body = pending_.mid(bodyStart, length);
    // The reply is taken out of the buffer even when the status is not 200, which keeps the next
    // reply aligned.
    pending_.remove(0, bodyStart + length);
    if (closes) socket_.disconnectFromHost();
    if (!ok) return std::nullopt;
    return body;
}

}  // namespace kirra::service
