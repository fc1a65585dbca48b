#pragma once

#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/random.h"
#include "frame_reassembler.h"
#include "service_reporter.h"
#include "tournament_frames.h"

namespace kirra::tournament {

// One tournament table on its own port: it pairs the two players who announce their seats, deals
// once the club confirms both seats are held, relays their frames and ends the game on a result,
// a time-out, a player who leaves or misbehaves. Whatever one table's players do, it stays
// within that table.
class TableSession : public QObject {
    Q_OBJECT

public:
    TableSession(int table, ServiceReporter& club, QObject* parent = nullptr);

    // Listens on every interface; false when the port is in use.
    bool listen(quint16 port);
    void stopListening() { server_.close(); }

private:
    enum class Stage { Waiting, Checking, Playing };

    struct Link {
        FrameReassembler frames{FrameSource::Player};
        QTimer* timer = nullptr;  // the time to announce a seat, then the time allowed between frames in a game
        int seat = 0;             // 0 until the connect frame
    };

    void accept();
    void read(QTcpSocket* socket);
    void handle(QTcpSocket* socket, const std::string& frame);
    void announce(QTcpSocket* socket, const std::string& frame);
    void play(int seat, const std::string& frame);
    void checkSeats();
    void deal();

    // A player who disconnected, stalled or sent damage: the game cannot go on.
    void lose(QTcpSocket* socket);
    // A seated player goes before the game; the other one, if any, waits on.
    void leave(QTcpSocket* socket, int number);
    // The opponent of `leaver` hears "a", then "e"; both go and both seats are free again.
    void abandon(int leaver);
    // Both players get `notices` and are let go; the table waits for the next pair.
    void endGame(std::initializer_list<Notice> notices, bool freeSeats);
    void drop(QTcpSocket* socket);

    void send(int seat, std::string_view bytes);
    QTcpSocket*& seat(int number) { return seats_[number - 1]; }

    int table_;
    ServiceReporter& club_;
    QTcpServer server_;
    std::map<QTcpSocket*, Link> links_;
    std::array<QTcpSocket*, 2> seats_{};
    std::array<std::string, 2> nicks_;
    Stage stage_ = Stage::Waiting;
    int round_ = 0;  // counts the pairs, so a late answer of the club finds its own pair
};

inline constexpr int kAnnounceMs = 30000;
inline constexpr int kStallMs = 120000;
// Connections that have not announced a seat yet, beyond which a newcomer is turned away.
inline constexpr std::size_t kMaxLinks = 8;

}  // namespace kirra::tournament
