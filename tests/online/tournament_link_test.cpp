/*
 * Drives a TournamentLink against a real TCP listener on loopback. Table plays a game server's
 * table and Heard records every signal the link emits, so each test writes raw bytes from the
 * server side and then checks counts and payloads. The tests cover the connect frame, reassembly,
 * the link's framed sends, an announced end versus a dropped server, hostile input, and a refused
 * connection.
 */
#include "online/tournament_link.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

#include "engine/random.h"

namespace kirra {
namespace {

const QString kLoopback = QStringLiteral("127.0.0.1");

QByteArray bytes(const std::string& text) { return QByteArray::fromStdString(text); }

// Everything the link has told.
struct Heard {
    int connected = 0;
    std::vector<PeerMove> moves;
    std::vector<Deck> deals;
    QStringList chats;
    int ended = 0, left = 0, timedOut = 0, lost = 0;
    QStringList failures;

    // Each signal is wired to append or count here, so a test can wait on these fields instead of
    // on the link.
    explicit Heard(TournamentLink& link) {
        QObject::connect(&link, &TournamentLink::connected, [this] { ++connected; });
        QObject::connect(&link, &TournamentLink::moveReceived, [this](const PeerMove& m) { moves.push_back(m); });
        QObject::connect(&link, &TournamentLink::dealReceived, [this](const Deck& d) { deals.push_back(d); });
        QObject::connect(&link, &TournamentLink::chatReceived,
                         [this](const QString& text, int seat) { chats << QString::number(seat) + ":" + text; });
        QObject::connect(&link, &TournamentLink::linkEnded, [this] { ++ended; });
        QObject::connect(&link, &TournamentLink::opponentLeft, [this] { ++left; });
        QObject::connect(&link, &TournamentLink::opponentTimedOut, [this] { ++timedOut; });
        QObject::connect(&link, &TournamentLink::lost, [this] { ++lost; });
        QObject::connect(&link, &TournamentLink::failed, [this](const QString& reason) { failures << reason; });
    }
};

// A game server's table on loopback: takes the seat's connection and reads its first frame.
struct Table {
    QTcpServer server;
    std::unique_ptr<QTcpSocket> seat;
    QByteArray received;
    TournamentLink link;
    Heard heard{link};

    // Listens on a port the system picks and has the link dial it as the given seat. It then
    // adopts the accepted socket and waits for one whole frame, the link's connect frame. Any wait
    // that runs out returns false.
    bool seatConnects(int seatNumber) {
        if (!server.listen(QHostAddress::LocalHost)) return false;
        link.connectTo(kLoopback, server.serverPort(), seatNumber);
        if (!QTest::qWaitFor([&] { return server.hasPendingConnections(); })) return false;
        seat.reset(server.nextPendingConnection());
        QObject::connect(seat.get(), &QTcpSocket::readyRead, [this] { received += seat->readAll(); });
        return QTest::qWaitFor([&] { return received.size() >= static_cast<qsizetype>(kFrameSize); });
    }
    // Flushing pushes the bytes out now, so a short wait between two writes lets the link receive
    // them as separate pieces.
    void write(const QByteArray& data) {
        seat->write(data);
        seat->flush();
    }
};

Deck someDeck(std::uint64_t seed) {
    Random random(seed);
    return shuffleDeck(random);
}

TEST(TournamentLink, SaysConnectAndDeliversSplitAndMergedMessagesInOrder) {
    Table table;
    ASSERT_TRUE(table.seatConnects(2));
    // The link's first frame announces its seat, padded like any other frame.
    EXPECT_EQ(table.received, bytes(frameText("connect2", 2)));
    EXPECT_EQ(table.heard.connected, 1);

    const Deck first = someDeck(1), second = someDeck(2);
    const QByteArray deal = bytes(tournamentDealText(first));
    // A deal cut in two, then a move, a chat line and the next deal in one write.
    table.write(deal.left(50));
    // The pause lets the first 50 bytes arrive alone, so the link must hold a partial deal until
    // the rest comes.
    QTest::qWait(20);
    table.write(deal.mid(50) + bytes(frameText("htorgy", 1)) + bytes(frameText("sHi!", 1)) +
                bytes(tournamentDealText(second)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.heard.deals.size() == 2; }));
    EXPECT_EQ(table.heard.deals, (std::vector<Deck>{first, second}));
    EXPECT_EQ(table.heard.moves, (std::vector<PeerMove>{{.kind = PeerMove::Kind::Raise}}));
    EXPECT_EQ(table.heard.chats, QStringList{"1:Hi!"});

    table.link.sendMove({.kind = PeerMove::Kind::Play, .slot = 7});
    table.link.send(resultReportText(300));
    // Three frames in all: connect, move and report. The later two carry seat 2, the seat given at
    // connect, and mid(20) skips the connect frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.received.size() == 3 * static_cast<qsizetype>(kFrameSize); }));
    EXPECT_EQ(table.received.mid(20), bytes(frameText("hhod07", 2) + frameText("o  300 -300", 2)));
}

TEST(TournamentLink, TheServerEndingTheGameIsNoLoss) {
    struct Case {
        const char* notice;
        // A pointer to a Heard member lets one loop check a different counter for each notice.
        int Heard::*counter;
    };
    for (const Case& c : {Case{"e", &Heard::ended}, Case{"a", &Heard::left}, Case{"T", &Heard::timedOut}}) {
        Table table;
        ASSERT_TRUE(table.seatConnects(1));
        table.write(bytes(frameText(c.notice, 0)));
        // The server closes right after its notice, and that close is still expected not to count
        // as lost.
        table.seat->disconnectFromHost();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !table.link.isOpen(); })) << c.notice;
        EXPECT_EQ(table.heard.*c.counter, 1) << c.notice;
        EXPECT_EQ(table.heard.lost, 0) << c.notice;
        EXPECT_TRUE(table.heard.failures.isEmpty()) << c.notice;
    }
}

TEST(TournamentLink, AServerThatGoesAwayIsLost) {
    Table table;
    ASSERT_TRUE(table.seatConnects(1));
    table.seat->disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.heard.lost == 1; }));
    EXPECT_FALSE(table.link.isOpen());
    EXPECT_TRUE(table.heard.failures.isEmpty());

    // Our own time-out or result report ends the game: the server's closing then is expected.
    Table reported;
    ASSERT_TRUE(reported.seatConnects(1));
    // expectEnd marks the coming close as expected, so the same disconnect is not reported as
    // lost.
    reported.link.expectEnd();
    reported.seat->disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.link.isOpen(); }));
    EXPECT_EQ(reported.heard.lost, 0);
}

TEST(TournamentLink, HostileBytesCloseTheLinkWithAnError) {
    std::string badDeal = tournamentDealText(someDeck(3));
    badDeal[1] = 'z';
    std::string flood(100'000, '\x01');
    // Each hostile input follows a valid move: a frame with a bell byte, a deal with its second
    // byte replaced, 100000 control bytes, and a non-numeric slot.
    for (const std::string& hostile : {std::string("htorgy\x07#############1"), badDeal, flood,
                                       frameText("hhodzz", 1)}) {
        Table table;
        ASSERT_TRUE(table.seatConnects(2));
        // A move that came before the garbage still counts.
        table.write(bytes(frameText("hopenp", 1) + hostile));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !table.heard.failures.isEmpty(); }));
        EXPECT_FALSE(table.link.isOpen());
        EXPECT_EQ(table.heard.moves.size(), 1u);
        EXPECT_EQ(table.heard.lost, 0);
        // The link also closes its own end, which the server side sees as unconnected.
        ASSERT_TRUE(QTest::qWaitFor([&] { return table.seat->state() == QAbstractSocket::UnconnectedState; }));
    }
}

TEST(TournamentLink, NoServerAtThePortFails) {
    // Listening and then closing yields a port where nothing listens, so the connection is
    // refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    TournamentLink link;
    Heard heard(link);
    link.connectTo(kLoopback, port, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.failures.isEmpty(); }));
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(heard.connected, 0);
    EXPECT_EQ(heard.lost, 0);
}

}  // namespace
}  // namespace kirra
