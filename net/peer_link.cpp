#include "peer_link.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

#include "net/peer_messages.h"
#include "net/wire_text.h"

namespace kirra {

namespace {

// One read never holds more than this, so a peer that floods the link is taken in slices.
constexpr qint64 kReadLimit = 16 * 1024;

QByteArray toBytes(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Clang 14 does not deduce an aggregate's template arguments by itself.
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

PeerLink::PeerLink(QObject* parent) : QObject(parent) {}

PeerLink::~PeerLink() = default;

bool PeerLink::listen(quint16 port, const QString& ownName) {
    close();
    role_ = Role::Server;
    ownName_ = ownName;
    server_ = new QTcpServer(this);
    if (!server_->listen(QHostAddress::Any, port)) {
        releaseServer();
        return false;
    }
    connect(server_, &QTcpServer::newConnection, this, &PeerLink::acceptConnections);
    netState_ = 1;
    setConnectProblem(false);
    return true;
}

quint16 PeerLink::serverPort() const { return server_ ? server_->serverPort() : 0; }

void PeerLink::connectTo(const QString& host, quint16 port, const QString& ownName) {
    close();
    role_ = Role::Client;
    ownName_ = ownName;
    netState_ = 1;
    // No game is reachable until the handshake; only a failed attempt is news.
    connectProblem_ = true;
    adopt(new QTcpSocket(this));
    connect(socket_, &QTcpSocket::connected, this, &PeerLink::sayHello);
    connect(socket_, &QTcpSocket::errorOccurred, this, &PeerLink::clientSocketError);
    socket_->connectToHost(host, port);
}

// Closing the role's socket is all the wait dialog's Cancel needs, and all a finished game needs.
void PeerLink::cancel() { close(); }

void PeerLink::close() {
    releaseSocket();
    releaseServer();
    netState_ = 0;
}

void PeerLink::sendMove(const PeerMove& move) { sendToPeer(peerMoveText(move, static_cast<int>(role_))); }

void PeerLink::sendDeal(const Deck& deck, const Rules& rules) {
    if (!sendToPeer(dealMessageText(deck, rules))) return;
    if (role_ == Role::Server) netState_ = 3;
}

void PeerLink::sendChat(const QString& text) { sendToPeer(chatMessageText(toWireText(text))); }

void PeerLink::acceptConnections() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        if (!socket_ && netState_ == 1) {
            adopt(socket);
        } else {
            socket->abort();
            socket->deleteLater();
        }
    }
}

void PeerLink::adopt(QTcpSocket* socket) {
    socket_ = socket;
    stream_ = PeerStream{};
    socket_->setReadBufferSize(kReadLimit);
    connect(socket_, &QTcpSocket::readyRead, this, &PeerLink::readPeer);
    connect(socket_, &QTcpSocket::disconnected, this, &PeerLink::dropPeer);
}

void PeerLink::sayHello() {
    if (netState_ == 1) write(clientHello(toWireText(ownName_)));
}

void PeerLink::readPeer() {
    // A receiver may close the link, or even open a new one, while a read is handed out.
    QTcpSocket* const socket = socket_;
    while (socket_ == socket && socket->bytesAvailable() > 0) {
        const QByteArray data = socket->read(kReadLimit);
        const std::string_view read(data.constData(), static_cast<std::size_t>(data.size()));
        if (netState_ == 1)
            takeHandshake(read);
        else
            deliverAll(read);
    }
}

void PeerLink::takeHandshake(std::string_view read) {
    std::string_view rest;
    std::optional<std::string> name;
    if (role_ == Role::Server) {
        name = readClientHello(read);
    } else {
        const std::size_t answerSize = std::min(read.size(), kServerAnswerSize);
        name = readServerAnswer(read.substr(0, answerSize));
        rest = read.substr(answerSize);
    }
    if (!name) {
        Q_EMIT garbageReceived(toBytes(read));
        return;
    }
    remoteName_ = fromWireText(*name);
    netState_ = 2;
    if (role_ == Role::Server) write(serverAnswer(toWireText(ownName_)));
    Q_EMIT peerConnected(remoteName_);
    deliverAll(rest);
}

void PeerLink::deliverAll(std::string_view read) {
    for (const PeerMessage& message : stream_.feed(read)) {
        if (netState_ < 2) return;
        deliver(message);
    }
}

void PeerLink::deliver(const PeerMessage& message) {
    std::visit(Overloaded{
                   [&](const PeerMove& move) { Q_EMIT moveReceived(move); },
                   [&](const DealMessage& deal) {
                       // Deals only ever go from the server to the client.
                       if (role_ == Role::Client)
                           Q_EMIT dealReceived(deal.deck, deal.rules);
                       else
                           Q_EMIT garbageReceived(toBytes(dealMessageText(deal.deck, deal.rules)));
                   },
                   [&](const ChatMessage& chat) { Q_EMIT chatReceived(fromWireText(chat.text)); },
                   [&](const Garbage& garbage) { Q_EMIT garbageReceived(toBytes(garbage.bytes)); },
               },
               message);
}

void PeerLink::clientSocketError() {
    setConnectProblem(true);
    dropPeer();
}

// The peer's socket is gone; after the handshake that ends the game's connection, before it
// the server waits for the next client and the client for its user's Cancel.
void PeerLink::dropPeer() {
    const bool wasConnected = netState_ >= 2;
    releaseSocket();
    if (!wasConnected) return;
    netState_ = 0;
    Q_EMIT peerLost();
}

void PeerLink::releaseSocket() {
    if (!socket_) return;
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

void PeerLink::releaseServer() {
    if (!server_) return;
    server_->disconnect(this);
    server_->close();
    server_->deleteLater();
    server_ = nullptr;
}

void PeerLink::setConnectProblem(bool problem) {
    connectProblem_ = problem;
    Q_EMIT connectProblemChanged(problem);
}

// Game messages only go to a peer that has made the handshake.
bool PeerLink::sendToPeer(std::string_view bytes) {
    if (netState_ < 2) return false;
    write(bytes);
    return true;
}

void PeerLink::write(std::string_view bytes) {
    if (socket_) socket_->write(toBytes(bytes));
}

}  // namespace kirra
