#include "online/tournament_link.h"

#include <QPointer>
#include <QTcpSocket>

#include "engine/cp1251.h"

namespace kirra {

namespace {

// A read larger than this is never needed: the longest message is a deal.
constexpr qint64 kReadLimit = 4096;

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Clang 14 does not deduce an aggregate's template arguments by itself.
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

TournamentLink::TournamentLink(QObject* parent) : QObject(parent) {}

TournamentLink::~TournamentLink() { release(); }

void TournamentLink::connectTo(const QString& host, quint16 port, int seat) {
    release();
    seat_ = seat;
    endExpected_ = false;
    reassembler_ = FrameReassembler();
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::connected, this, &TournamentLink::onConnected);
    // Queued: a receiver may wait in a local event loop (a request to the club) in which the
    // socket it closed is deleted, which must not happen inside the socket's own signal.
    connect(socket_, &QTcpSocket::readyRead, this, &TournamentLink::readServer, Qt::QueuedConnection);
    // The end of a socket that was closed (and perhaps replaced) meanwhile is no news.
    const QPointer<QTcpSocket> socket = socket_;
    connect(
        socket_, &QTcpSocket::disconnected, this,
        [this, socket] {
            if (socket && socket == socket_) onDisconnected();
        },
        Qt::QueuedConnection);
    connect(
        socket_, &QTcpSocket::errorOccurred, this,
        [this, socket](QAbstractSocket::SocketError error) {
            // A server that closes is told by the disconnect that follows.
            if (error != QAbstractSocket::RemoteHostClosedError && socket && socket == socket_)
                fail(socket->errorString());
        },
        Qt::QueuedConnection);
    socket_->connectToHost(host, port);
}

void TournamentLink::close() { release(); }

void TournamentLink::release() {
    connected_ = false;
    if (!socket_) return;
    QTcpSocket* const socket = socket_;
    socket_ = nullptr;
    socket->disconnect(this);
    // What was sent last (a result report) still leaves before the socket goes.
    socket->flush();
    socket->abort();
    socket->deleteLater();
}

void TournamentLink::send(std::string_view message) {
    if (!connected_) return;
    const std::string frame = frameText(message, seat_);
    socket_->write(frame.data(), static_cast<qint64>(frame.size()));
}

void TournamentLink::onConnected() {
    connected_ = true;
    send(connectText(seat_));
    Q_EMIT connected();
}

void TournamentLink::readServer() {
    // A receiver may close the link, or open a new one, while the messages are handed out.
    QTcpSocket* const socket = socket_;
    while (socket && socket_ == socket && socket->bytesAvailable() > 0) {
        const QByteArray data = socket->read(kReadLimit);
        for (const std::string& whole : reassembler_.feed(std::string_view(data.constData(), data.size()))) {
            const auto message = readTournamentMessage(whole);
            if (!message) {
                fail(QStringLiteral("the game server sent what no game server sends"));
                return;
            }
            if (!deliver(*message) || socket_ != socket) return;
        }
    }
}

bool TournamentLink::deliver(const TournamentMessage& message) {
    std::visit(Overloaded{
                   [this](const PeerMove& move) { Q_EMIT moveReceived(move); },
                   [this](const TournamentDeal& deal) { Q_EMIT dealReceived(deal.deck); },
                   [this](const TournamentChat& chat) {
                       const auto text = cp1251ToUtf8(chat.text);
                       Q_EMIT chatReceived(QString::fromStdString(text.value_or("")), chat.seat);
                   },
                   [this](const LinkEnded&) {
                       endExpected_ = true;
                       Q_EMIT linkEnded();
                   },
                   [this](const OpponentLeft&) {
                       endExpected_ = true;
                       Q_EMIT opponentLeft();
                   },
                   [this](const OpponentTimedOut&) {
                       endExpected_ = true;
                       Q_EMIT opponentTimedOut();
                   },
                   [](const IgnoredFrame&) {},
               },
               message);
    return socket_ != nullptr;
}

void TournamentLink::onDisconnected() {
    const bool expected = endExpected_;
    release();
    if (!expected) Q_EMIT lost();
}

void TournamentLink::fail(const QString& reason) {
    release();
    Q_EMIT failed(reason);
}

}  // namespace kirra
