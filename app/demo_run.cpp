#include "demo_run.h"

#include <cstdio>

namespace kirra {

namespace {

// How long a network game may wait for its peer before the run gives up.
constexpr int kHandshakeLimitMs = 60000;
// A client tries again this often while the server is not (yet) listening.
constexpr int kRetryMs = 200;

}  // namespace

DemoRun::DemoRun(MainWindow& window, Autopilot& autopilot, const ClubRecords& records, int games,
                 QString member, QString playerName, std::optional<Peer> peer, bool accountGames,
                 std::optional<int> tournamentTable)
    : window_(window),
      autopilot_(autopilot),
      records_(records),
      games_(games),
      member_(std::move(member)),
      name_(member_.isEmpty() ? std::move(playerName) : member_),
      peer_(std::move(peer)),
      accountGames_(accountGames),
      tournamentTable_(tournamentTable) {
    window_.setUnattended(true);
    TableScreen& table = window_.table();
    table.onIdle = [this, &table] {
        QTimer::singleShot(0, &window_, [this, &table] {
            if (!table.busy() && autopilot_.hasMove()) table.input([this] { autopilot_.step(); });
        });
    };
    window_.onMenuShown = [this] { QTimer::singleShot(0, this, &DemoRun::nextGame); };
    window_.onPeerLost = [this](const QString& message) { fail(message); };

    handshakeLimit_.setSingleShot(true);
    handshakeLimit_.setInterval(kHandshakeLimitMs);
    connect(&handshakeLimit_, &QTimer::timeout, this, [this] {
        fail(tournamentTable_ ? "kirra: no tournament game began at the table" : "kirra: no peer came for the network game");
    });
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &DemoRun::meetPeer);
    PeerLink& link = window_.link();
    connect(&link, &PeerLink::peerConnected, this, [this] {
        handshakeLimit_.stop();
        window_.beginNetworkGame(memberSlot(ClubKind::Network), {.name = name_.toStdString(), .password = ""});
    });
    connect(&window_.tournamentLink(), &TournamentLink::dealReceived, &handshakeLimit_, &QTimer::stop);
    connect(&link, &PeerLink::connectProblemChanged, this, [this](bool problem) {
        if (problem && peer_ && !peer_->server && handshakeLimit_.isActive()) retry_.start();
    });
}

bool DemoRun::start() {
    window_.leaveIntro();
    if (peer_ && peer_->server) {
        if (!window_.link().listen(peer_->port, name_)) return false;
        // Scripts start the program on port 0 and read the port it got.
        std::printf("listening on %u\n", static_cast<unsigned>(window_.link().serverPort()));
        std::fflush(stdout);
        peer_->port = window_.link().serverPort();  // every game of the run on the same port
    }
    QTimer::singleShot(0, this, &DemoRun::nextGame);
    return true;
}

void DemoRun::nextGame() {
    if (played_++ >= games_) {
        window_.close();
        return;
    }
    if (peer_) {
        handshakeLimit_.start();
        if (window_.link().netState() != 1) meetPeer();  // the server may be listening already
        return;
    }
    if (tournamentTable_) {
        takeTournamentSeat();
        return;
    }
    if (accountGames_) {
        // The player ticks "Play global rating" for every game.
        window_.account().state = AccountState::PlayingForRating;
        if (!window_.beginAccountGame()) fail("kirra: the club service did not charge the account game");
        return;
    }
    window_.beginGame(memberSlot(ClubKind::Local), {.name = name_.toStdString(), .password = ""});
}

void DemoRun::meetPeer() {
    PeerLink& link = window_.link();
    if (peer_->server) link.listen(peer_->port, name_);
    else link.connectTo(peer_->host, peer_->port, name_);
}

// Seat 1 when it is free, else seat 2; then the game waits for the opponent and the first deal.
void DemoRun::takeTournamentSeat() {
    const int table = *tournamentTable_;
    const bool firstFree = window_.tournamentSeatOneFree(table).value_or(false);
    auto outcome = window_.takeTournamentSeat(table, firstFree ? 1 : 2);
    // Another program took seat 1 in the meantime.
    if (firstFree && outcome == MainWindow::SeatOutcome::Taken) outcome = window_.takeTournamentSeat(table, 2);
    if (outcome != MainWindow::SeatOutcome::Seated) {
        fail(QString("kirra: cannot take a seat at tournament table %1").arg(table));
        return;
    }
    handshakeLimit_.start();
}

// The member of that name in the club, or a new player when there is none (or no member was named).
int DemoRun::memberSlot(ClubKind kind) const {
    if (member_.isEmpty()) return kNewPlayerProfile;
    const auto& members = records_.club(kind).members;
    for (int slot = 1; slot <= kClubSlots; ++slot) {
        const auto& m = members[static_cast<std::size_t>(slot - 1)];
        if (m && QString::fromStdString(m->name) == member_) return slot;
    }
    return kNewPlayerProfile;
}

void DemoRun::fail(const QString& reason) {
    if (exitCode_ != 0) return;
    qCritical("%s", qUtf8Printable(reason));
    exitCode_ = 3;
    window_.close();
}

}  // namespace kirra
