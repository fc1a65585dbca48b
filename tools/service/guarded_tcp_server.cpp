#include "guarded_tcp_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace kirra::service {

GuardedTcpServer::GuardedTcpServer(qint64 maxRequestBytes, int idleMs, QObject* parent)
    : QTcpServer(parent), maxRequestBytes_(maxRequestBytes), idleMs_(idleMs) {}

void GuardedTcpServer::incomingConnection(qintptr socketDescriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->start(idleMs_);
    connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);

    // Connected before the HTTP layer's own handler, so this sees each arrival before it is read.
    auto unanswered = std::make_shared<qint64>(0);
    connect(socket, &QIODevice::readyRead, socket, [socket, idle, unanswered, this] {
        idle->start(idleMs_);
        *unanswered += socket->bytesAvailable();
        if (*unanswered > maxRequestBytes_) socket->abort();
    });
    connect(socket, &QIODevice::bytesWritten, socket, [unanswered] { *unanswered = 0; });
    addPendingConnection(socket);
}

}  // namespace kirra::service
