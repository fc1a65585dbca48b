#pragma once

#include <QObject>
#include <QString>
#include <string_view>

#include "engine/deck.h"
#include "engine/peer_move.h"
#include "engine/rules.h"
#include "net/peer_stream.h"

class QTcpServer;
class QTcpSocket;

namespace kirra {

// The connection of two programs, one serving (role 1) and one joining (role 2): the
// handshake, then moves, deals and chat lines both ways. Bytes are gathered across reads, so a
// message split over two reads or several in one read all arrive whole and in order.
class PeerLink : public QObject {
    Q_OBJECT
public:
    enum class Role { Server = 1, Client = 2 };

    explicit PeerLink(QObject* parent = nullptr);
    ~PeerLink() override;

    // The server waits for one client on the port (0: one the system picks). False when the
    // port cannot be listened on.
    bool listen(quint16 port, const QString& ownName);
    quint16 serverPort() const;
    // The client connects; until the handshake ends, connectProblem() tells that no game is
    // reachable (yet).
    void connectTo(const QString& host, quint16 port, const QString& ownName);
    // The wait dialog's Cancel: the role's socket is closed and nothing waits any more.
    void cancel();
    // The game is over or left: every socket is closed, and a peer's going away is no longer news.
    void close();

    Role role() const { return role_; }
    // 0 idle, 1 waiting for the peer, 2 connected, 3 the server has sent a deal.
    int netState() const { return netState_; }
    bool connectProblem() const { return connectProblem_; }
    QString remoteName() const { return remoteName_; }

    void sendMove(const PeerMove& move);
    void sendDeal(const Deck& deck, const Rules& rules);
    void sendChat(const QString& text);  // only characters Windows-1251 can carry

Q_SIGNALS:
    // The handshake is done: on the server the wait dialog may offer Ok, on the client the game begins.
    void peerConnected(const QString& remoteName);
    void moveReceived(const PeerMove& move);
    void dealReceived(const Deck& deck, const Rules& rules);
    void chatReceived(const QString& text);
    // Bytes that are no message of the protocol (a refused handshake too); they are dropped.
    void garbageReceived(const QByteArray& bytes);
    // The peer went away after the handshake.
    void peerLost();
    // Told each time the flag is set or cleared, so every failed attempt is news.
    // The server listens (false), or a client's attempt failed (true).
    void connectProblemChanged(bool problem);

private:
    void acceptConnections();
    void adopt(QTcpSocket* socket);
    void sayHello();
    void readPeer();
    void takeHandshake(std::string_view read);
    void deliverAll(std::string_view read);
    void deliver(const PeerMessage& message);
    void clientSocketError();
    void dropPeer();
    void releaseSocket();
    void releaseServer();
    void setConnectProblem(bool problem);
    bool sendToPeer(std::string_view bytes);
    void write(std::string_view bytes);

    Role role_ = Role::Server;
    int netState_ = 0;
    bool connectProblem_ = false;
    QString ownName_;
    QString remoteName_;
    QTcpServer* server_ = nullptr;
    QTcpSocket* socket_ = nullptr;  // the client's socket, or the server's first accepted connection
    PeerStream stream_;
};

}  // namespace kirra
