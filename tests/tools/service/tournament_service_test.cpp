/*
 * Exercises the club service's tournament endpoint on both database backends: taking, reading and
 * releasing seats, the game server's key-checked reports, results that feed ratings, the top-ten
 * lists and places, and the refusal of damaged requests. The fixture starts the server with a
 * tournament key and registers three members. Each test then talks through a TournamentCalls built
 * on the fixture's current client. postFrom writes a raw HTTP POST from a chosen loopback address,
 * which shows that a seat can only be released by the address that took it. Steps inside a test
 * depend on the effects of the steps before them.
 */
#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QUrl>

#include "club_server_fixture.h"
#include "online/reply_readers.h"
#include "tournament_calls.h"

namespace kirra::service {
namespace {

using Tokens = std::vector<std::string>;

// Passed to the server as its tournament key. In these tests, report, result and seatFree calls
// succeed only when they carry this value.
const std::string kKey = "sesame-42";
// The eight fields of an empty seat, in the same layout as an occupied one (nick, three numbers,
// country, city, sex, address). Both readSeat and the tables list give it.
const Tokens kFreeSeat{"X", "0", "0", "0", "X", "X", "M", "X"};

// A POST sent from `source`: the system gives every loopback connection 127.0.0.1 unless the
// socket is bound to another address.
QByteArray postFrom(const QString& source, const QString& url, const QByteArray& path, const QByteArray& body) {
    // Uses blocking waits, so no event loop is needed for this one request.
    QTcpSocket socket;
    // Binding before connecting fixes the source address. If the address cannot be bound, the
    // marker string is returned and the test's comparison fails.
    if (!socket.bind(QHostAddress(source))) return "<no bind>";
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(QUrl(url).port()));
    // Gives up after 10 seconds.
    if (!socket.waitForConnected(10000)) return "<no connection>";
    // Connection: close makes the server end the link after replying, and that ends the read loop
    // below. Content-Length tells the server where the body stops.
    socket.write("POST " + path + " HTTP/1.1\r\nHost: club\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray reply;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10000)) reply += socket.readAll();
    // Picks up bytes that arrived together with the close.
    reply += socket.readAll();
    // Drops the status line and headers; the body starts four bytes after the first blank line.
    return reply.mid(reply.indexOf("\r\n\r\n") + 4);
}

// The club with the game server's key and three members.
class TournamentServiceTest : public ClubServerTest {
protected:
    // Starts the keyed server and registers Ann, Bob and Cid before each test.
    void SetUp() override {
        ClubServerTest::SetUp();
        // Stops here when the base setup skipped the test or failed fatally, because there is then
        // no server to start.
        if (IsSkipped() || HasFatalFailure()) return;
        startServer({QStringLiteral("--tournament-key"), QString::fromStdString(kKey)});
        // An ASSERT failure here ends SetUp, and the test body does not run.
        for (const auto& player : {ann_, bob_, cid_}) ASSERT_EQ(registerAccount(player.nick, player.password), "ok#");
    }

    // Through the client of the server running now.
    TournamentCalls calls() { return TournamentCalls(*client_); }

    // Seat `seat` of `table` in the tables list: its eight fields.
    Tokens listedSeat(int table, int seat) {
        // Reads the whole tables list and cuts one seat out of it, so it can be compared with
        // readSeat.
        const auto tables = calls().tables();
        // On an unexpected shape it returns an empty list, so the comparison fails instead of
        // reading out of range.
        if (tables.size() != 10) return {};
        const auto& record = tables[table - 1];
        if (record.size() != 21) return {};
        // Each record is 5 table fields followed by two 8-field seats. For table 3, seat 2: record
        // index 2, and the seat starts at 5 + 8 = 13, so tokens 13..20.
        const auto from = record.begin() + 5 + 8 * (seat - 1);
        return Tokens(from, from + 8);
    }

    Seated ann_{"Ann", "secret"};
    Seated bob_{"Bob", "hunter2"};
    Seated cid_{"Cid", "letmein"};
};

// Checks the layout of the tables list, which seat requests are refused, the state of a full
// table, and release by the seat's own address only.
TEST_P(TournamentServiceTest, SeatsAreTakenLeftAndRefused) {
    const auto tables = calls().tables();
    ASSERT_EQ(tables.size(), 10u);
    for (const auto& table : tables) {
        ASSERT_EQ(table.size(), 21u);
        // Before any report from the game server, a table's first five fields are X, 0, X, 0, X.
        // Later tests see field 2 become "G" and fields 0 and 1 become the address and port.
        EXPECT_EQ(Tokens(table.begin(), table.begin() + 5), (Tokens{"X", "0", "X", "0", "X"})) << "no game server yet";
        EXPECT_EQ(Tokens(table.begin() + 5, table.begin() + 13), kFreeSeat);
    }

    struct Step {
        const char* label;
        std::string reply;
        std::string expected;
    };
    // The braced initializer runs the calls left to right, so each step sees the seats taken by
    // the steps before it. "is#" marks a seat already held by someone else; "no#" covers the other
    // refusals.
    const std::vector<Step> steps{
        {"wrong password", calls().takeSeat(3, 1, {"Ann", "wrong1"}), "no#"},
        {"no such member", calls().takeSeat(3, 1, {"Nobody", "secret"}), "no#"},
        {"no password", calls().takeSeat(3, 1, {"Ann", ""}), "no#"},
        {"table 11", calls().takeSeat(11, 1, ann_), "no#"},
        {"taken", calls().takeSeat(3, 1, ann_), "ok#"},
        {"the same seat again", calls().takeSeat(3, 1, bob_), "is#"},
        {"the same nick at another table", calls().takeSeat(4, 1, ann_), "no#"},
        {"the same nick at the other seat", calls().takeSeat(3, 2, ann_), "no#"},
        {"the second seat", calls().takeSeat(3, 2, bob_), "ok#"},
    };
    for (const auto& step : steps) EXPECT_EQ(step.reply, step.expected) << step.label;

    EXPECT_EQ(calls().readSeat(3, 1), (Tokens{"Ann", "0", "0", "0", "Russia", "Omsk", "W", "10.0.0.5"}));
    EXPECT_EQ(calls().readSeat(3, 2)[0], "Bob");
    EXPECT_EQ(calls().readSeat(4, 1), kFreeSeat);
    // The tables list and readSeat agree on seat contents.
    EXPECT_EQ(listedSeat(3, 2), calls().readSeat(3, 2));
    // Field 2 of table 3, reached as index 2 of the list.
    EXPECT_EQ(calls().tables()[2][2], "G") << "both seats held";

    // Another address cannot release a seat: the release names nobody.
    const QByteArray release =
        "clienton1=0&gid=63&num=3&can=2&nick1=X&score1=0&kon1=0&rating1=0&country1=X&city1=X&sex1=X&ip1=X";
    // The same release sent from the fixture's client would succeed, as release(3, 1, 2) shows
    // below.
    EXPECT_EQ(postFrom(QStringLiteral("127.0.0.2"), server_.url(), "/tournament", release), "no#");
    EXPECT_EQ(calls().readSeat(3, 1)[0], "Ann");

    // Leaving by the button, and a release after an error, both free the seat for its own address.
    EXPECT_EQ(calls().release(3, 1, 2), "ok#");
    EXPECT_EQ(calls().readSeat(3, 1), kFreeSeat);
    EXPECT_EQ(calls().release(3, 1, 2), "no#") << "a free seat has nothing to leave";
    EXPECT_EQ(calls().release(3, 2, 0), "ok#");
    EXPECT_EQ(listedSeat(3, 2), kFreeSeat);
    // Ann left table 3, so the nick check that refused her at table 4 earlier no longer applies.
    EXPECT_EQ(calls().takeSeat(4, 1, ann_), "ok#") << "a nick that left may sit again";
}

// The server state starts as off, stays off after a report with a wrong key, and turns on with the
// message of a keyed report. The report also sets each table's address and port.
TEST_P(TournamentServiceTest, ServerStateFollowsTheGameServersReports) {
    EXPECT_EQ(calls().serverState(), "$N Server_is_off#");
    EXPECT_EQ(calls().report("wrong", 41000), "no#");
    EXPECT_EQ(calls().serverState(), "$N Server_is_off#");

    EXPECT_EQ(calls().report(kKey, 41000, "Good_luck_at_the_tables"), "ok#");
    EXPECT_EQ(calls().serverState(), "$Y Good_luck_at_the_tables#");
    const auto tables = calls().tables();
    ASSERT_EQ(tables.size(), 10u);
    for (int table = 1; table <= 10; ++table) {
        // The report came over loopback, so every table gets 127.0.0.1.
        EXPECT_EQ(tables[table - 1][0], "127.0.0.1");
        // For example, table 1 gets 41001 and table 10 gets 41010.
        EXPECT_EQ(tables[table - 1][1], std::to_string(41000 + table)) << "port base + table number";
    }

    // A club without a key takes reports from nobody.
    startServer();
    // calls() wraps whichever client is current, so these go to the keyless server that has just
    // started.
    EXPECT_EQ(calls().report(kKey, 41000), "no#");
    EXPECT_EQ(calls().result(kKey, 1, "Ann", "Bob", 100), "no#");
    EXPECT_EQ(calls().seatFree(kKey, 1, 1), "no#");
}

// Checks results from the game server: ratings in the form "$score games rating#", the top-ten
// lists by score (s), rating (r) and games (k), and the place a value would take.
TEST_P(TournamentServiceTest, ResultsMakeTheRatingTopTenAndPlaces) {
    EXPECT_EQ(calls().rating("Ann"), "$0 0 0#");
    EXPECT_EQ(calls().rating("Nobody"), "no#");
    // With no games played, the list is empty and only the closing "#" remains.
    EXPECT_EQ(calls().topTen('s'), "#");

    ASSERT_EQ(calls().takeSeat(1, 1, ann_), "ok#");
    ASSERT_EQ(calls().takeSeat(1, 2, bob_), "ok#");
    // Refused results change nothing and keep the table.
    EXPECT_EQ(calls().result("wrong", 1, "Ann", "Bob", 300), "no#");
    EXPECT_EQ(calls().result(kKey, 1, "Ann", "Nobody", 300), "no#");
    EXPECT_EQ(calls().result(kKey, 1, "Ann", "Ann", 300), "no#");
    EXPECT_EQ(calls().result(kKey, 0, "Ann", "Bob", 300), "no#");
    EXPECT_EQ(calls().rating("Ann"), "$0 0 0#");
    EXPECT_EQ(calls().readSeat(1, 1)[0], "Ann");

    // A margin of 300 credits +300 to the first nick and -300 to the second.
    EXPECT_EQ(calls().result(kKey, 1, "Ann", "Bob", 300), "ok#");
    EXPECT_EQ(calls().readSeat(1, 1), kFreeSeat) << "the finished table is free";
    EXPECT_EQ(calls().readSeat(1, 2), kFreeSeat);
    // Table 2 has no seated players here, yet its results are accepted and counted.
    EXPECT_EQ(calls().result(kKey, 2, "Ann", "Cid", -45), "ok#");
    EXPECT_EQ(calls().result(kKey, 2, "Bob", "Cid", 10), "ok#");

    // Ann 300-45 = 255 in 2 games (rating 128 rounded); Bob -300+10 = -290 in 2 (-145); Cid 45-10 = 35 in 2 (18).
    EXPECT_EQ(calls().rating("Ann"), "$255 2 128#");
    EXPECT_EQ(calls().rating("Bob"), "$-290 2 -145#");
    EXPECT_EQ(calls().rating("Cid"), "$35 2 18#");

    // Each record is "place nick city country2 sex value" between "$" and "*". The members carry
    // the fixture's registration data.
    EXPECT_EQ(calls().topTen('s'),
              "$1 Ann Krasnodar 1-001 W 255*$2 Cid Krasnodar 1-001 W 35*$3 Bob Krasnodar 1-001 W -290*#");
    // By rating the order is Ann 128, Cid 18, Bob -145, so Cid is second.
    const auto byRating = recordSegments(calls().topTen('r'), kRecordsPerReply);
    ASSERT_EQ(byRating.size(), 3u);
    EXPECT_EQ(byRating[1], "2 Cid Krasnodar 1-001 W 18");
    // All three members have 2 games; Ann is listed first.
    EXPECT_EQ(recordSegments(calls().topTen('k'), kRecordsPerReply)[0], "1 Ann Krasnodar 1-001 W 2");

    // The place is the rank the given value would take in that list. 1000 beats everyone, so it is
    // 1; 2 games ties the top, so it is 1; 1 game falls below all three, so it is 4.
    EXPECT_EQ(calls().place('s', 255), "$1#");
    EXPECT_EQ(calls().place('s', 35), "$2#");
    EXPECT_EQ(calls().place('r', -145), "$3#");
    EXPECT_EQ(calls().place('r', 1000), "$1#");
    EXPECT_EQ(calls().place('k', 2), "$1#");
    EXPECT_EQ(calls().place('k', 1), "$4#");
}

// Checks that seatFree needs the key and an existing seat, and frees only the named seat.
// Malformed posts are refused with no change.
TEST_P(TournamentServiceTest, TheGameServerFreesSeatsAndStrangersCannot) {
    ASSERT_EQ(calls().takeSeat(5, 1, ann_), "ok#");
    ASSERT_EQ(calls().takeSeat(5, 2, bob_), "ok#");
    EXPECT_EQ(calls().seatFree("wrong", 5, 2), "no#");
    EXPECT_EQ(calls().seatFree(kKey, 5, 3), "no#");
    EXPECT_EQ(calls().readSeat(5, 2)[0], "Bob");
    EXPECT_EQ(calls().seatFree(kKey, 5, 2), "ok#");
    EXPECT_EQ(calls().readSeat(5, 2), kFreeSeat);
    EXPECT_EQ(calls().readSeat(5, 1)[0], "Ann");

    // Damaged requests are refused and change nothing.
    for (const char* body : {"clienton1=0&gid=63&num=5&can=2", "clienton3=0&gid=63&num=5&can=1",
                             "readclient1=0&gid=64&num=5", "tourfree=0&key=sesame-42&num=x&seat=1"}) {
        EXPECT_EQ(client_->post(QStringLiteral("/tournament"), body).body, "no#") << body;
    }
    EXPECT_EQ(calls().readSeat(5, 1)[0], "Ann");
}

// Every test runs once per backend; backendName gives each instance its name.
INSTANTIATE_TEST_SUITE_P(Backends, TournamentServiceTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);

}  // namespace
}  // namespace kirra::service
