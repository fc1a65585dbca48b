// The main window's side of the online tournament: taking a seat on the service, the game
// server's link for that table, the game played over it and its move clock.
#include <QDir>
#include <QHostAddress>
#include <QNetworkInterface>

#include "engine/buttons.h"
#include "engine/cp1251.h"
#include "main_window.h"
#include "online/name_validation.h"
#include "message_box.h"
#include "sound_player.h"
#include "tournament_tables_window.h"
#include "tournament_top_ten_window.h"

namespace kirra {

namespace {

// Each local move gets this many one-second ticks of moveClock_.
constexpr int kMoveSeconds = 26;
// The last seconds of a move tick with the other sound.
constexpr int kHurrySeconds = 7;
// Tables numbered up to this one use start500.
constexpr int kLastStart500Table = 5;
// Outgoing tournament chat is cut to this many characters.
constexpr int kTournamentChatLength = 15;
// Fallback own address, also compared with the game server's host to allow two seats from one
// machine.
const QString kLoopback = QStringLiteral("127.0.0.1");

// Tables 1 to 5 play the short game; rounding on, bolts and the barrel off everywhere.
Rules tableRules(int table) {
    return Rules{.start500 = table <= kLastStart500Table, .roundTo5 = true, .bolts = false, .boltPenalty = 1,
                 .barrel = false};
}

// The first address of this machine that is not the loopback one.
std::string ownAddress() {
    // The first IPv4 address that is not a loopback one is used; with none, the loopback text is
    // returned.
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString().toStdString();
    return kLoopback.toStdString();
}

}  // namespace

void MainWindow::wireTournament() {
    // Tournament moves go to the game server and restart the local move clock; all other games
    // send to the peer link.
    table_->onSendMove = [this](const PeerMove& move) {
        if (isTournamentGame(parts_.engine.state().mode)) {
            tournamentLink_.sendMove(move);
            restartMoveClock();
        } else {
            link_.sendMove(move);
        }
    };
    table_->onCloseConnections = [this] {
        link_.close();
        tournamentLink_.close();
    };
    table_->onSendChat = [this](const QString& text) {
        if (!isTournamentGame(parts_.engine.state().mode)) {
            link_.sendChat(text);
            return;
        }
        // A chat line fits one frame; the table's field takes only what Windows-1251 can carry.
        const auto bytes = utf8ToCp1251(text.left(kTournamentChatLength).toStdString());
        if (bytes) tournamentLink_.send("s" + *bytes);
    };
    table_->onTournamentEffect = [this](const Effect& effect) { tournamentEffect(effect); };
    moveClock_.setInterval(1000);
    connect(&moveClock_, &QTimer::timeout, this, &MainWindow::moveClockTick);

    connect(&tournamentLink_, &TournamentLink::dealReceived, this, [this](const Deck& deck) {
        // A deal that arrives before a tournament game stands on the table begins the game; later
        // deals are applied as the next deal.
        if (!isTournamentGame(parts_.engine.state().mode) || !parts_.engine.state().tableActive) {
            // The game's start waits for the club (both seats, the photos); what the game server
            // sends meanwhile (a move, "T", "a") waits for the game to stand on the table.
            table_->input([this, deck] { beginTournamentGame(deck); });
            return;
        }
        table_->input([this, deck] {
            if (!parts_.flow.peerDeal(deck, std::nullopt)) table_->noteRefusedMove();
            restartMoveClock();
        });
    });
    connect(&tournamentLink_, &TournamentLink::moveReceived, this, [this](const PeerMove& move) {
        table_->input([this, move] {
            if (!parts_.flow.peerMove(move)) table_->noteRefusedMove();
            restartMoveClock();
        });
    });
    connect(&tournamentLink_, &TournamentLink::chatReceived, this,
            [this](const QString& text, int seat) { table_->showChat(seat, text); });
    // The end is queued behind the table's input, so moves received earlier are applied first.
    connect(&tournamentLink_, &TournamentLink::linkEnded, this, [this] {
        table_->input([this] {
            table_->closeChat();
            moveClock_.stop();
            parts_.flow.tournamentLinkEnded();
        });
    });
    connect(&tournamentLink_, &TournamentLink::opponentLeft, this, [this] { opponentGone(false); });
    connect(&tournamentLink_, &TournamentLink::opponentTimedOut, this, [this] { opponentGone(true); });
    connect(&tournamentLink_, &TournamentLink::lost, this,
            [this] { tournamentLinkLost(texts_(Word::LostConnectionWithTheServer)); });
    connect(&tournamentLink_, &TournamentLink::failed, this,
            [this](const QString&) { tournamentLinkLost(texts_(Word::ServerConnectionError)); });
}

std::optional<bool> MainWindow::tournamentSeatOneFree(int table) {
    const auto seat = club_.readSeat(table, 1);
    if (!seat) return std::nullopt;
    // Nothing when the seat cannot be read; otherwise whether seat 1 is vacant.
    return seat->vacant();
}

MainWindow::SeatOutcome MainWindow::takeTournamentSeat(int table, int seat) {
    const TQivUser& user = account_.user;
    TQivClient own{.nick = user.nick, .country = user.country1, .city = user.city, .sex = user.sex,
                   .ip = ownAddress()};
    // A rating record from the service replaces the own record when it can be read.
    if (const auto rated = club_.tournamentRating(own)) own = *rated;
    const auto tables = club_.tables();
    const auto state = club_.serverState();
    // Missing tables or server state count as the server being off.
    if (!tables || !state || !state->on()) return SeatOutcome::ServerOff;
    const QString host = QString::fromStdString(tables->front().ip);
    // The game port is this base plus the table number, e.g. a first listed port of 7001 and table
    // 3 give 7003.
    const int portBase = tables->front().port - 1;
    if (seat == 2) {
        const auto first = club_.readSeat(table, 1);
        // Two seats from one address are refused unless the game server runs on the loopback
        // address.
        if (first && first->ip == own.ip && host != kLoopback) return SeatOutcome::SameAddress;
    }
    switch (club_.takeSeat(table, seat, SeatAction::Take, own, user.pw)) {
        case TakeSeatResult::Taken: return SeatOutcome::Taken;
        case TakeSeatResult::Failed: return SeatOutcome::Failed;
        case TakeSeatResult::Done: break;
    }
    // The seat is recorded before connecting, so beginTournamentGame and leaveTournamentSeat can
    // find the table and the seat.
    tournament_ = {.table = table, .seat = seat, .own = own, .opponent = {}, .photos = {}};
    tournamentLink_.connectTo(host, static_cast<quint16>(portBase + table), seat);
    return SeatOutcome::Seated;
}

void MainWindow::openTournamentTables() {
    parts_.sounds.play("WOpenFo");
    if (!account_.loggedIn()) {
        tellModally(this, QMessageBox::Information, texts_(Word::LogInToYourAccount), texts_);
        return;
    }
    const TQivUser& user = account_.user;
    const TQivClient own{.nick = user.nick, .country = user.country1, .city = user.city, .sex = user.sex,
                         .ip = ownAddress()};
    // A same-address refusal shows a warning; any other outcome short of Seated only plays the
    // error sound.
    const auto takeSeat = [this](int table, int seat) {
        const SeatOutcome outcome = takeTournamentSeat(table, seat);
        if (outcome == SeatOutcome::SameAddress)
            tellModally(this, QMessageBox::Warning, texts_(Word::ThisTableIsAlreadyOccupiedByAPlayerWithYourIp), texts_);
        else if (outcome != SeatOutcome::Seated)
            parts_.sounds.play("WWrongs");
        return outcome == SeatOutcome::Seated;
    };
    const auto seating = [this] {
        // While a tournament game is on the table, no seat is reported to the window; otherwise
        // the recorded one is, with table 0 meaning none.
        const bool playing = parts_.engine.state().tableActive && isTournamentGame(parts_.engine.state().mode);
        return playing ? TournamentTablesWindow::Seating{}
                       : TournamentTablesWindow::Seating{.table = tournament_.table, .seat = tournament_.seat};
    };
    TournamentTablesWindow window(club_, own, texts_, parts_.pictures, takeSeat, [this](SeatAction action) { leaveTournamentSeat(action); },
                                  seating, scale().scale(), this);
    // The top ten is parented to the tables window, so it opens above it.
    window.openTopTen = [this, own, &window] {
        TournamentTopTenWindow topTen(club_, own, parts_.pictures, texts_, scale().scale(), &window);
        topTen.exec();
    };
    // beginTournamentGame rejects the window through this pointer when a game begins while it is
    // open.
    tablesWindow_ = &window;
    window.exec();
}

void MainWindow::leaveTournamentSeat(SeatAction action) {
    // Table 0 means no seat is held.
    if (tournament_.table == 0) return;
    // Release and Leave pass different markers to vacantClient.
    const char sex = action == SeatAction::Release ? 'M' : 'X';
    const bool done = club_.takeSeat(tournament_.table, tournament_.seat, action, vacantClient(sex)) ==
                      TakeSeatResult::Done;
    // A failed Leave keeps the seat and the link; a failed Release still closes the link and
    // forgets the seat.
    if (!done && action == SeatAction::Leave) {
        parts_.sounds.play("WWrongs");
        return;
    }
    tournamentLink_.send(kLeaveSeatText);
    tournamentLink_.close();
    tournament_ = {};
}

// The first deal after the connect message begins the game: both seats as the service lists
// them give the opponent's name and the own record.
void MainWindow::beginTournamentGame(const Deck& deck) {
    // The other seat is 3 - seat, so 1 ↔ 2. Photo index seat - 1 holds the own photo and 2 - seat
    // the opponent's: seat 1 fills 0 and 1, seat 2 fills 1 and 0.
    const int seat = tournamentLink_.seat();
    if (const auto own = club_.readSeat(tournament_.table, seat); own && !own->vacant()) tournament_.own = *own;
    const auto other = club_.readSeat(tournament_.table, 3 - seat);
    // An unreadable or vacant opponent seat shows as "?".
    tournament_.opponent = other && !other->vacant() ? other->nick : std::string("?");
    tournament_.photos[static_cast<std::size_t>(seat - 1)] = fetchTournamentPhoto(tournament_.own.nick);
    tournament_.photos[static_cast<std::size_t>(2 - seat)] = fetchTournamentPhoto(tournament_.opponent);
    GameSetup setup{.mode = seat == 1 ? GameMode::TournamentSeat1 : GameMode::TournamentSeat2,
                    .profileSlot = kTournamentProfile,
                    .gameNumber = tournament_.own.kon + 1,
                    .profileScore = tournament_.own.score,
                    .rating = static_cast<double>(tournament_.own.rating),
                    .playerName = account_.user.nick,
                    .opponentName = tournament_.opponent,
                    .fixedRules = tableRules(tournament_.table)};
    parts_.records.chooseOnline(setup);
    // The tables window is closed before the table is shown.
    if (tablesWindow_) tablesWindow_->reject();
    showTable(setup);
    // The first deal is queued after showTable, so it applies to the newly started game.
    table_->input([this, deck] {
        if (!parts_.flow.peerDeal(deck, std::nullopt)) table_->noteRefusedMove();
        restartMoveClock();
    });
}

QImage MainWindow::fetchTournamentPhoto(const std::string& nick) {
    // The nick names a file: only an account nick (no path, no dots of a folder) is asked for.
    if (validateName(nick, NameKind::Nick, NameWindow::Account) != NameValidity::Latin) return {};
    const auto bytes = club_.avatar(nick);
    QImage photo;
    // Only a JPG that loads is used; a copy is saved as BMP in the history folder when it can be
    // made, and a failed save is ignored.
    if (!bytes || !photo.loadFromData(*bytes, "JPG")) return {};
    const QString folder = parts_.records.historyFolder();
    if (QDir().mkpath(folder)) photo.save(folder + "/" + QString::fromStdString(nick) + ".bmp", "BMP");
    return photo;
}

void MainWindow::tournamentEffect(const Effect& effect) {
    if (std::holds_alternative<fx::RequestNextDeal>(effect)) {
        tournamentLink_.send(kNextDealText);
    } else if (const auto* report = std::get_if<fx::TournamentResult>(&effect)) {
        // After the result is sent, the link expects the server to end it.
        tournamentLink_.send(resultReportText(report->result));
        tournamentLink_.expectEnd();
    } else if (std::holds_alternative<fx::TournamentTimeOut>(effect)) {
        tournamentLink_.send(kTimeOutText);
        // On a timeout, the notice is sent and the link is closed.
        tournamentLink_.close();
    } else if (std::holds_alternative<fx::StopMoveClocks>(effect)) {
        moveClock_.stop();
    }
}

// "a" or "T": the game goes to its summing up.
void MainWindow::opponentGone(bool timedOut) {
    table_->input([this, timedOut] {
        // When the flow does not take the opponent's leaving, no sound or message follows.
        if (!parts_.flow.tournamentOpponentGone()) return;
        parts_.sounds.play(timedOut ? "WKoGutX" : "WWrongs");
        const QString name = QString::fromStdString(tournament_.opponent);
        tellTournament(timedOut ? texts_(Word::TimeIsUpPlayer) + " " + name + " " + texts_(Word::TimeIsUp)
                                : texts_(Word::Player) + " " + name + " " + texts_(Word::HasInterruptedGame));
    });
}

void MainWindow::tournamentLinkLost(const QString& reason) {
    table_->input([this, reason] {
        table_->closeChat();
        moveClock_.stop();
        // When the flow does not take the loss while a game stands on the table, nothing is told.
        if (!parts_.flow.tournamentLinkLost() && parts_.engine.state().tableActive) return;
        // Seated but no game yet: the seat is given up on the service.
        const GameState& s = parts_.engine.state();
        if (!s.tableActive || !isTournamentGame(s.mode)) leaveTournamentSeat(SeatAction::Release);
        tellTournament(reason);
    });
}

void MainWindow::tellTournament(const QString& message) {
    // Unattended runs pass the message to onPeerLost instead of a box.
    if (unattended_) {
        if (onPeerLost) onPeerLost(message);
    } else {
        tellModally(this, QMessageBox::Information, message, texts_);
    }
}

// The local player has something to do: a bid, a card, a step of the declarer, or seat 1's
// start, collect and next deal.
bool MainWindow::localPlayerToMove() const {
    const GameState& s = parts_.engine.state();
    if (!s.tableActive || s.gameOver || s.phase == Phase::NoGame) return false;
    const ActionButtons buttons = actionButtons(s);
    // It is the local player's turn when either button is enabled, in PlaySeat2, or when the talon
    // is taken with declarer 2.
    return buttons.action.enabled || buttons.pass.enabled || s.phase == Phase::PlaySeat2 ||
           (s.phase == Phase::TalonTaken && s.declarer == 2);
}

void MainWindow::restartMoveClock() {
    // The count is always reset, but the timer starts only in a tournament game that is not over.
    moveSecondsLeft_ = kMoveSeconds;
    if (isTournamentGame(parts_.engine.state().mode) && !parts_.engine.state().gameOver) moveClock_.start();
}

// The opponent's clock is the game server's business; only the local player's runs out here.
void MainWindow::moveClockTick() {
    // While it is not the local player's turn, the count stays full.
    if (!localPlayerToMove()) {
        moveSecondsLeft_ = kMoveSeconds;
        return;
    }
    --moveSecondsLeft_;
    // Ticks that leave 25 down to 8 seconds play STimerA, and 7 down to 0 play STimerB.
    parts_.sounds.play(moveSecondsLeft_ > kHurrySeconds ? "STimerA" : "STimerB");
    if (moveSecondsLeft_ > 0) return;
    moveClock_.stop();
    // The timeout is queued like any other input, so pending animations finish first.
    table_->input([this] { parts_.flow.tournamentTimeOut(); });
}

}  // namespace kirra
