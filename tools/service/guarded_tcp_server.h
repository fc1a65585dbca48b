#pragma once

#include <QTcpServer>

namespace kirra::service {

// The listening socket of the club server. The HTTP layer reads a whole request into memory
// before anyone sees it, so each connection is watched here: one that sends more than
// `maxRequestBytes` without getting an answer, or stays silent for `idleMs`, is dropped.
class GuardedTcpServer : public QTcpServer {
public:
    GuardedTcpServer(qint64 maxRequestBytes, int idleMs, QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    qint64 maxRequestBytes_;
    int idleMs_;
};

}  // namespace kirra::service
