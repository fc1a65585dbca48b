#pragma once

#include <QObject>
#include <QString>
#include <string_view>

#include "engine/deck.h"
#include "engine/peer_move.h"
#include "online/tournament_frames.h"

class QTcpSocket;

namespace kirra {

// The seat's connection to the game server of its table: "connect" and the seat once connected,
// then frames both ways. What the server sends is reassembled across reads; anything no game
// server sends closes the link with an error, so a hostile server cannot do more than end it.
class TournamentLink : public QObject {
    Q_OBJECT
public:
    explicit TournamentLink(QObject* parent = nullptr);
    ~TournamentLink() override;

    void connectTo(const QString& host, quint16 port, int seat);
    // Closes the socket; nothing more is told.
    void close();
    // The game ends here (own time-out, own result report): the server's closing is no loss.
    void expectEnd() { endExpected_ = true; }

    bool isOpen() const { return socket_ != nullptr; }
    bool isConnected() const { return connected_; }
    int seat() const { return seat_; }

    // The message framed with the seat digit; nothing when the link is not connected.
    void send(std::string_view message);
    void sendMove(const PeerMove& move) { send(tournamentMoveText(move)); }

Q_SIGNALS:
    void connected();
    void moveReceived(const PeerMove& move);
    void dealReceived(const Deck& deck);
    // UTF-8 text of the sender's seat.
    void chatReceived(const QString& text, int seat);
    void linkEnded();         // "e"
    void opponentLeft();      // "a"
    void opponentTimedOut();  // "T"
    // The server went away while a game was expected to go on.
    void lost();
    // A socket error or what no game server sends; the link is closed.
    void failed(const QString& reason);

private:
    void onConnected();
    void readServer();
    bool deliver(const TournamentMessage& message);
    void onDisconnected();
    void fail(const QString& reason);
    void release();

    QTcpSocket* socket_ = nullptr;
    FrameReassembler reassembler_;
    int seat_ = 0;
    bool connected_ = false;
    bool endExpected_ = false;
};

}  // namespace kirra
