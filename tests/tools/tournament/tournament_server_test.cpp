/*
 * End-to-end tests that run the club service (SQLite in a temporary folder, with a tournament key)
 * and the tournament game server as separate processes. SetUp waits until the game server has
 * reported itself to the club. seatPair takes both seats at the club, connects two Player sockets
 * to portBase + table and announces the seats, after which both players receive the same deal. The
 * tests check that moves are relayed, forged frames dropped, deals repeated, results carried to
 * the club, left or timed-out games ended without a result, garbage confined to its own table, and
 * unseated links closed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "frame_reassembler.h"
#include "net/peer_messages.h"
#include "online/reply_readers.h"
#include "service_process.h"
#include "tournament_calls.h"
#include "tournament_frames.h"
#include "tournament_process.h"

namespace kirra::tournament {
namespace {

using service::Seated;
using service::ServiceClient;
using service::ServiceProcess;
using service::TournamentCalls;

// Upper bound for every wait on sockets and processes.
constexpr int kWaitMs = 15000;
const QString kKey = QStringLiteral("table-key-7");

// A message as the program frames it: "#" up to 20 characters, the last one the seat digit.
std::string framed(const std::string& text, int seat) {
    // Text shorter than 20 characters is padded with '#'; longer text is cut to 20 characters.
    // Either way the last character is replaced by the seat digit, so "htorgy" at seat 2 becomes
    // "htorgy" + 13 '#' + "2".
    std::string frame = text;
    frame.resize(kFrameSize, '#');
    frame.back() = static_cast<char>('0' + seat);
    return frame;
}

// Waits for a condition that another process makes true.
bool eventually(const std::function<bool()>& condition) {
    // Polls every 50 ms, that is 15000 / 50 = 300 tries, then checks once more before giving up.
    for (int i = 0; i < kWaitMs / 50; ++i) {
        if (condition()) return true;
        // Lets pending Qt events run between polls.
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    return condition();
}

// A player's program at a table, reduced to its link: frames out, messages in.
class Player {
public:
    // Connects at construction. connected() reports whether that happened within kWaitMs.
    Player(quint16 port, int seat) : seat_(seat) {
        socket_.connectToHost(QHostAddress::LocalHost, port);
        connected_ = socket_.waitForConnected(kWaitMs);
    }

    bool connected() const { return connected_; }
    void send(const std::string& text) { write(framed(text, seat_)); }
    // Sends raw bytes unframed, for split frames and garbage.
    void write(const std::string& bytes) {
        socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_.waitForBytesWritten(kWaitMs);
    }
    // Drops the link at once without a graceful close, as a player quitting would.
    void hangUp() { socket_.abort(); }

    // The next message from the game server; nullopt once it has closed the link.
    std::optional<std::string> next() {
        // Reads whatever has arrived and feeds the reassembler until at least one message is
        // queued.
        while (queue_.empty()) {
            const QByteArray bytes = socket_.readAll();
            if (!bytes.isEmpty()) {
                for (auto& message : frames_.feed(std::string_view(bytes.constData(), bytes.size())))
                    queue_.push_back(std::move(message));
                continue;
            }
            // Queued messages are still returned first; only an empty queue on a closed link
            // yields nullopt.
            if (socket_.state() != QAbstractSocket::ConnectedState) return std::nullopt;
            // After kWaitMs with no data on a link that is still open, the "<silence>" marker is
            // returned. It matches no expected message, so the test fails instead of hanging.
            if (!socket_.waitForReadyRead(kWaitMs) && socket_.bytesAvailable() == 0 &&
                socket_.state() == QAbstractSocket::ConnectedState)
                return std::string("<silence>");
        }
        std::string message = std::move(queue_.front());
        queue_.pop_front();
        return message;
    }

private:
    int seat_;
    QTcpSocket socket_;
    bool connected_ = false;
    // Set to the game-server source so that deals are cut at their own length.
    FrameReassembler frames_{FrameSource::GameServer};
    std::deque<std::string> queue_;
};

// The 24 cards of a deal message, checked by the peer deal reader (with rule letters added).
std::optional<Deck> dealtDeck(const std::optional<std::string>& message) {
    // Rejects closed links and messages of the wrong length before the reader sees them.
    if (!message || message->size() != kDealSize) return std::nullopt;
    const auto read = readDealMessage(*message + "\xC8\xC8\xCB" "1" "\xCB");
    if (!read) return std::nullopt;
    return read->deck;
}

const std::string kEnd = noticeFrame(Notice::End);
const std::string kAbandoned = noticeFrame(Notice::Abandoned);
const std::string kTimeUp = noticeFrame(Notice::TimeUp);

class TournamentServerTest : public testing::Test {
protected:
    // Each test gets a fresh database, the four members and a game server already known to the
    // club.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(service_.start({QStringLiteral("--db"), folder_.filePath(QStringLiteral("club.sqlite")),
                                    QStringLiteral("--tournament-key"), kKey}));
        client_ = std::make_unique<ServiceClient>(service_.url());
        for (const auto& player : players_) ASSERT_EQ(registerAccount(player), "ok#");
        // The game server gets the club's URL and the same key, which lets it report itself and
        // post results.
        ASSERT_TRUE(tournament_.start(service_.url(), kKey));
        // The game server reports itself on its own schedule, so this polls.
        ASSERT_TRUE(eventually([&] { return calls().serverState().starts_with("$Y "); }))
            << "the game server reports itself";
    }

    TournamentCalls calls() { return TournamentCalls(*client_); }

    std::string registerAccount(const Seated& player) {
        return client_->ask(Request::Register, {{"nick", player.nick},
                                                {"pw", player.password},
                                                {"city", "Tula"},
                                                {"country1", "Russia"},
                                                {"country2", "1-001"},
                                                {"sex", "M"},
                                                {"email", "p@club.example"},
                                                {"dater", "01.02.2024"},
                                                {"R01", "x"},
                                                {"R02", "x"},
                                                {"R03", "x"},
                                                {"R04", "0"},
                                                {"R05", "0"},
                                                {"R06", "0"}});
    }

    // Both players take their seats at the club, connect and announce them; both get the same deal.
    std::pair<std::unique_ptr<Player>, std::unique_ptr<Player>> seatPair(int table, const Seated& first,
                                                                         const Seated& second) {
        // EXPECT is used here because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(calls().takeSeat(table, 1, first), "ok#");
        EXPECT_EQ(calls().takeSeat(table, 2, second), "ok#");
        // Each table listens on its own port, portBase plus the table number.
        const quint16 port = static_cast<quint16>(tournament_.portBase() + table);
        auto one = std::make_unique<Player>(port, 1);
        auto two = std::make_unique<Player>(port, 2);
        EXPECT_TRUE(one->connected() && two->connected());
        // The announcement must be each link's first frame; OnlyPlayersSeatedAtTheClubPlay shows
        // that another first frame closes the link.
        one->send("connect1");
        two->send("connect2");
        return {std::move(one), std::move(two)};
    }

    // Polls because the game server frees the seats at the club after the game ends. at(0) throws
    // if a seat comes back empty.
    bool tableFree(int table) {
        return eventually([&] {
            return calls().readSeat(table, 1).at(0) == "X" && calls().readSeat(table, 2).at(0) == "X";
        });
    }

    // Four members, so two tables can play at once.
    const std::vector<Seated> players_{{"Ann", "secret"}, {"Bob", "hunter2"}, {"Cid", "letmein"}, {"Dan", "qwerty"}};
    QTemporaryDir folder_;
    ServiceProcess service_;
    TournamentProcess tournament_;
    std::unique_ptr<ServiceClient> client_;
};

// A full game at table 3: one deal to both, relayed moves, a second deal, and a reported result
// that ends the game and reaches the ratings.
TEST_F(TournamentServerTest, DealsRelaysMovesAndTakesTheResultToTheClub) {
    auto [ann, bob] = seatPair(3, players_[0], players_[1]);
    const auto annDeal = ann->next();
    const auto firstDeck = dealtDeck(annDeal);
    ASSERT_TRUE(firstDeck.has_value()) << annDeal.value_or("<closed>");
    EXPECT_TRUE(firstDeck->isComplete()) << "24 distinct cards";
    EXPECT_EQ(bob->next(), annDeal) << "the same deal to both";

    // Moves go to the other seat unchanged, also when they arrive in pieces.
    const std::string raise = framed("htorgy", 2);
    // The frame arrives in two writes and must still be relayed whole.
    bob->write(raise.substr(0, 7));
    bob->write(raise.substr(7));
    EXPECT_EQ(ann->next(), raise);
    // What only the game server or seat 1 may say does not reach the opponent.
    for (const char* forged : {"a", "e", "T", "bnext", "o  120 -120"}) bob->send(forged);
    bob->send("htorgn");
    EXPECT_EQ(ann->next(), framed("htorgn", 2));
    ann->send("hhod07");
    ann->send("sHi");
    EXPECT_EQ(bob->next(), framed("hhod07", 1));
    EXPECT_EQ(bob->next(), framed("sHi", 1));

    // Seat 1 asks for the next deal, and both players get it.
    ann->send("bnext");
    const auto second = ann->next();
    ASSERT_TRUE(dealtDeck(second).has_value());
    EXPECT_EQ(bob->next(), second);
    EXPECT_NE(second, annDeal) << "a new shuffle";

    // Seat 1 reports +300 for itself. Both players get the end notice, then their links close.
    ann->send("o  300 -300");
    EXPECT_EQ(ann->next(), kEnd);
    EXPECT_EQ(bob->next(), kEnd);
    EXPECT_EQ(ann->next(), std::nullopt);
    EXPECT_EQ(bob->next(), std::nullopt);
    // Polls because the game server posts the result to the club separately.
    EXPECT_TRUE(eventually([&] { return calls().rating("Ann") == "$300 1 300#"; })) << calls().rating("Ann");
    EXPECT_EQ(calls().rating("Bob"), "$-300 1 -300#");
    EXPECT_TRUE(tableFree(3));
}

// Bob hanging up, and Dan timing out, each end the table with notices; no rating changes.
TEST_F(TournamentServerTest, APlayerWhoLeavesOrRunsOutOfTimeEndsTheGameWithoutAResult) {
    auto [ann, bob] = seatPair(1, players_[0], players_[1]);
    ASSERT_TRUE(dealtDeck(ann->next()));
    ASSERT_TRUE(dealtDeck(bob->next()));
    bob->hangUp();
    // The remaining player is told the game was abandoned, then that it ended.
    EXPECT_EQ(ann->next(), kAbandoned);
    EXPECT_EQ(ann->next(), kEnd);
    EXPECT_EQ(ann->next(), std::nullopt);
    EXPECT_TRUE(tableFree(1));

    // Table 1 can be seated again once it is free.
    auto [cid, dan] = seatPair(1, players_[2], players_[3]);
    ASSERT_TRUE(dealtDeck(cid->next()));
    ASSERT_TRUE(dealtDeck(dan->next()));
    // The player who ran out of time gets only the end notice; the opponent first gets the time-up
    // notice.
    dan->send("TOut");
    EXPECT_EQ(cid->next(), kTimeUp);
    EXPECT_EQ(cid->next(), kEnd);
    EXPECT_EQ(dan->next(), kEnd);
    EXPECT_EQ(dan->next(), std::nullopt);
    EXPECT_TRUE(tableFree(1));
    for (const char* nick : {"Ann", "Bob", "Cid", "Dan"}) EXPECT_EQ(calls().rating(nick), "$0 0 0#") << nick;
}

// Unprintable bytes from Ann end table 2 only; table 4 keeps relaying moves and dealing.
TEST_F(TournamentServerTest, GarbageEndsOnlyItsOwnTable) {
    auto [ann, bob] = seatPair(2, players_[0], players_[1]);
    auto [cid, dan] = seatPair(4, players_[2], players_[3]);
    for (Player* player : {ann.get(), bob.get(), cid.get(), dan.get()}) ASSERT_TRUE(dealtDeck(player->next()));

    // Building the string with an explicit length keeps the embedded NUL bytes.
    ann->write(std::string("h\x01\x02\x03\n\r\0garbage\xFF\x00\x7F####1", 20));
    EXPECT_EQ(bob->next(), kAbandoned);
    EXPECT_EQ(bob->next(), kEnd);
    EXPECT_EQ(ann->next(), std::nullopt);
    EXPECT_TRUE(tableFree(2));

    dan->send("htorgn");
    EXPECT_EQ(cid->next(), framed("htorgn", 2));
    cid->send("bnext");
    EXPECT_TRUE(dealtDeck(cid->next()));
    EXPECT_TRUE(dealtDeck(dan->next()));
}

// No seats are taken at table 6, so even correct announcements get the links closed.
TEST_F(TournamentServerTest, OnlyPlayersSeatedAtTheClubPlay) {
    const quint16 port = static_cast<quint16>(tournament_.portBase() + 6);
    Player one(port, 1);
    Player two(port, 2);
    one.send("connect1");
    two.send("connect2");
    EXPECT_EQ(one.next(), std::nullopt);
    EXPECT_EQ(two.next(), std::nullopt);

    // A first frame that announces no seat is shown the door at once.
    Player stranger(port, 1);
    stranger.send("htorgy");
    EXPECT_EQ(stranger.next(), std::nullopt);
}

}  // namespace
}  // namespace kirra::tournament
