/*
 * Runs one table: while waiting it accepts up to kMaxLinks connections, and each must announce a
 * seat within kAnnounceMs. When both seats are taken it asks the club who holds them, then deals
 * and relays moves and chat until a result, a time-up or a leave ends the game. Because seat
 * checks answer later, stage_ and round_ guard them: a check remembers its round, and whatever
 * ends or breaks the pair raises round_, so a late answer is ignored. links_ holds each socket's
 * seat, timer and frame buffer, and drop removes a link and detaches its socket.
 */
#include "table_session.h"

#include <QRandomGenerator>

namespace kirra::tournament {

TableSession::TableSession(int table, ServiceReporter& club, QObject* parent)
    : QObject(parent), table_(table), club_(club) {
    connect(&server_, &QTcpServer::newConnection, this, &TableSession::accept);
}

bool TableSession::listen(quint16 port) {
    return server_.listen(QHostAddress::Any, port);
}

void TableSession::accept() {
    // The loop takes every pending connection; those arriving outside the waiting stage or beyond
    // the link limit are aborted at once.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (stage_ != Stage::Waiting || links_.size() >= kMaxLinks) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Link& link = links_[socket];
        // The timer is a child of the socket, so it is deleted with it; until a seat is announced
        // its timeout drops the connection.
        link.timer = new QTimer(socket);
        link.timer->setSingleShot(true);
        connect(link.timer, &QTimer::timeout, this, [this, socket] { lose(socket); });
        link.timer->start(kAnnounceMs);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { lose(socket); });
    }
}

void TableSession::read(QTcpSocket* socket) {
    const auto found = links_.find(socket);
    if (found == links_.end()) return;
    const QByteArray bytes = socket->readAll();
    // One read may complete several frames, and handling one of them can drop this player, so the
    // link is checked again before each frame.
    for (const auto& frame : found->second.frames.feed(std::string_view(bytes.constData(), bytes.size()))) {
        // A frame may have ended the game and let this player go.
        if (!links_.contains(socket)) return;
        handle(socket, frame);
    }
}

void TableSession::handle(QTcpSocket* socket, const std::string& frame) {
    // Any frame that is not printable disconnects its sender.
    if (!isPrintableFrame(frame)) return lose(socket);
    const Link& link = links_.at(socket);
    // A connection without a seat must first announce one.
    if (link.seat == 0) return announce(socket, frame);
    if (stage_ == Stage::Playing) return play(link.seat, frame);
    // Before the game a seated player can only give the seat up.
    if (frame.starts_with("disA")) leave(socket, link.seat);
}

void TableSession::announce(QTcpSocket* socket, const std::string& frame) {
    const auto wanted = connectSeat(frame);
    // An unreadable or taken seat, or a table past the waiting stage, drops the newcomer.
    if (!wanted || seat(*wanted) || stage_ != Stage::Waiting) return drop(socket);
    Link& link = links_.at(socket);
    link.seat = *wanted;
    link.timer->stop();
    seat(*wanted) = socket;
    if (seat(1) && seat(2)) checkSeats();
}

// Only the two players the club seated at this table play here.
void TableSession::checkSeats() {
    stage_ = Stage::Checking;
    const int round = ++round_;
    club_.readSeats(table_, [this, round](std::optional<std::string> first, std::optional<std::string> second) {
        // An answer for an older round, or one after the pair broke up, is ignored.
        if (round != round_ || stage_ != Stage::Checking) return;
        // Each side the club does not confirm is dropped, both when neither is confirmed, and the
        // table waits again.
        if (!first || !second) {
            stage_ = Stage::Waiting;
            if (!first && seat(1)) drop(seat(1));
            if (!second && seat(2)) drop(seat(2));
            return;
        }
        nicks_ = {*first, *second};
        stage_ = Stage::Playing;
        // From here each player's timer guards against a stall of kStallMs instead of the announce
        // limit.
        for (QTcpSocket* player : seats_) links_.at(player).timer->start(kStallMs);
        deal();
    });
}

void TableSession::deal() {
    // Each deal takes a fresh seed from the system generator and sends the same deal frame to both
    // seats.
    Random random(QRandomGenerator::system()->generate64());
    const std::string frame = dealFrame(shuffleDeck(random));
    send(1, frame);
    send(2, frame);
}

void TableSession::play(int from, const std::string& frame) {
    // Every frame from a seated player restarts its stall timer.
    links_.at(seat(from)).timer->start(kStallMs);
    if (frame.starts_with("TOut")) {
        // The opponent is told of the time-up, both players get the end notice, and both seats are
        // freed.
        send(3 - from, noticeFrame(Notice::TimeUp));
        return endGame({Notice::End}, true);
    }
    if (frame.starts_with("disA")) return abandon(from);
    // Only seat 1 may ask for the next deal or report the result; the margin is reported with the
    // nicks in seat order, and the seats are not freed after a result.
    if (from == 1 && frame.starts_with("bnext")) return deal();
    if (from == 1 && frame.starts_with("o")) {
        const auto margin = reportedMargin(frame);
        // A result frame without a readable margin counts as seat 1 leaving.
        if (!margin) return abandon(from);
        club_.reportResult(table_, nicks_[0], nicks_[1], *margin);
        return endGame({Notice::End}, false);
    }
    // Only moves and chat are the opponent's business; anything else (a forged "e", "a" or "T"
    // notice among them) stays here.
    if (frame.starts_with('h') || frame.starts_with('s')) send(3 - from, frame);
}

// An unseated connection is just dropped; a seated player with an opponent abandons the game, and
// a player sitting alone only gives up the seat.
void TableSession::lose(QTcpSocket* socket) {
    const auto found = links_.find(socket);
    if (found == links_.end()) return;
    const int lost = found->second.seat;
    if (lost == 0) return drop(socket);
    if (seat(3 - lost)) return abandon(lost);
    leave(socket, lost);
}

// Only this seat is freed at the club; raising the round voids any check still waiting for the
// club.
void TableSession::leave(QTcpSocket* socket, int number) {
    drop(socket);
    club_.freeSeat(table_, number);
    // A check of the club's seats under way was for a pair that is no more.
    stage_ = Stage::Waiting;
    ++round_;
}

// The leaver is dropped first, so endGame sends the end notice only to the player who stayed.
void TableSession::abandon(int leaver) {
    send(3 - leaver, noticeFrame(Notice::Abandoned));
    if (QTcpSocket* gone = seat(leaver)) drop(gone);
    endGame({Notice::End}, true);
}

void TableSession::endGame(std::initializer_list<Notice> notices, bool freeSeats) {
    for (const int number : {1, 2}) {
        QTcpSocket* player = seat(number);
        if (!player) continue;
        // Notices are written before drop, which disconnects only after the written bytes have
        // gone.
        for (const Notice notice : notices) send(number, noticeFrame(notice));
        drop(player);
    }
    if (freeSeats) {
        for (const int number : {1, 2}) club_.freeSeat(table_, number);
    }
    stage_ = Stage::Waiting;
    ++round_;
}

// Lets a player go after what was written to it has left.
void TableSession::drop(QTcpSocket* socket) {
    const auto found = links_.find(socket);
    if (found != links_.end()) {
        found->second.timer->stop();
        if (found->second.seat != 0) seat(found->second.seat) = nullptr;
        links_.erase(found);
    }
    socket->disconnect(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

// Writing to an empty seat does nothing; callers reach the opponent as 3 - from, which turns 1
// into 2 and 2 into 1.
void TableSession::send(int number, std::string_view bytes) {
    if (QTcpSocket* player = seat(number)) player->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace kirra::tournament
