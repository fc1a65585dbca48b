/*
 * Drives PeerLink over real loopback TCP: two links meeting, raw sockets that send good or bad
 * handshakes and read the exact bytes that come back, a raw server that answers a client, a flood
 * of junk and both sides leaving. Heard records every signal one link emits; Pair listens on port
 * 0, which lets the system pick a free port, and connects a client to it. QTest::qWaitFor runs the
 * event loop until its condition holds, so each check after a send waits for delivery first. The
 * tests see netState 0 when closed, 1 while listening or connecting, 2 after the handshake, and 3
 * once the server has sent a deal.
 */
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

#include "engine/random.h"
#include "net/peer_link.h"
#include "net/peer_messages.h"
#include "net_fixtures.h"

namespace kirra {
namespace {

using test::blanks;
using Kind = PeerMove::Kind;

const QString kLoopback = QStringLiteral("127.0.0.1");
const PeerMove kOpen{.kind = Kind::OpenTalon};
const PeerMove kTake{.kind = Kind::TakeTalon};
const PeerMove kPlaySeven{.kind = Kind::Play, .slot = 7};

// Builds a name followed by the given number of blanks, the form a link reports a peer's name in.
QString padded(const char* name, std::size_t blankCount) { return QString(name) + QString(blankCount, ' '); }
QByteArray bytes(const std::string& text) { return QByteArray::fromStdString(text); }

// Everything one link has told.
struct Heard {
    QStringList connected;
    std::vector<PeerMove> moves;
    std::vector<DealMessage> deals;
    QStringList chats;
    // All garbage bytes joined in arrival order.
    QByteArray garbage;
    // The largest single garbage chunk, used to check that a flood is reported in slices.
    qsizetype largestGarbage = 0;
    int lost = 0;
    // Every connectProblemChanged value, in order.
    std::vector<bool> problems;

    explicit Heard(PeerLink& link) {
        QObject::connect(&link, &PeerLink::peerConnected, [this](const QString& name) { connected << name; });
        QObject::connect(&link, &PeerLink::moveReceived, [this](const PeerMove& m) { moves.push_back(m); });
        QObject::connect(&link, &PeerLink::dealReceived,
                         [this](const Deck& deck, const Rules& rules) { deals.push_back({deck, rules}); });
        QObject::connect(&link, &PeerLink::chatReceived, [this](const QString& text) { chats << text; });
        QObject::connect(&link, &PeerLink::garbageReceived, [this](const QByteArray& b) {
            garbage += b;
            largestGarbage = std::max(largestGarbage, b.size());
        });
        QObject::connect(&link, &PeerLink::peerLost, [this] { ++lost; });
        QObject::connect(&link, &PeerLink::connectProblemChanged, [this](bool p) { problems.push_back(p); });
    }
};

// The links are declared before the Heard members, so they exist when the Heards connect to them.
struct Pair {
    PeerLink server, client;
    Heard serverHeard{server}, clientHeard{client};

    // False when listening fails or when either side has not reported the other before qWaitFor
    // times out.
    bool meet() {
        if (!server.listen(0, "Server")) return false;
        client.connectTo(kLoopback, server.serverPort(), "Anna");
        return QTest::qWaitFor([&] { return !serverHeard.connected.isEmpty() && !clientHeard.connected.isEmpty(); });
    }
};

// A plain socket, which lets a test write raw handshake bytes and read the link's replies
// unparsed.
std::unique_ptr<QTcpSocket> rawClient(quint16 port) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(kLoopback, port);
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }));
    return socket;
}

// Reads exactly n bytes once they have all arrived.
QByteArray readExactly(QTcpSocket& socket, qint64 n) {
    // Later bytes stay buffered for the next read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.bytesAvailable() >= n; }));
    return socket.read(n);
}

TEST(PeerLink, ServerAndClientMeet) {
    Pair pair;
    ASSERT_TRUE(pair.meet());
    // Each gets the other's padded name without its last blank.
    EXPECT_EQ(pair.serverHeard.connected, QStringList{padded("Anna", 15)});
    // Every reported name is 19 characters: 4 plus 15 blanks for Anna, 6 plus 13 for Server.
    EXPECT_EQ(pair.clientHeard.connected, QStringList{padded("Server", 13)});
    EXPECT_EQ(pair.server.remoteName(), padded("Anna", 15));
    EXPECT_EQ(pair.server.netState(), 2);
    EXPECT_EQ(pair.client.netState(), 2);
    EXPECT_EQ(pair.server.role(), PeerLink::Role::Server);
    EXPECT_EQ(pair.client.role(), PeerLink::Role::Client);
    // The server reports one change, to false, when the handshake completes.
    EXPECT_EQ(pair.serverHeard.problems, std::vector<bool>{false});
    EXPECT_TRUE(pair.serverHeard.garbage.isEmpty());
    EXPECT_TRUE(pair.clientHeard.garbage.isEmpty());
}

TEST(PeerLink, APortInUseCannotBeListenedOn) {
    PeerLink first, second;
    ASSERT_TRUE(first.listen(0, "One"));
    // The port is already taken, so the second link stays closed and reports no port.
    EXPECT_FALSE(second.listen(first.serverPort(), "Two"));
    EXPECT_EQ(second.netState(), 0);
    EXPECT_EQ(second.serverPort(), 0);
}

TEST(PeerLink, HandshakeFromAnotherGameOrVersionGetsNoAnswer) {
    PeerLink server;
    Heard heard(server);
    ASSERT_TRUE(server.listen(0, "Server"));
    auto raw = rawClient(server.serverPort());
    const std::string name = "Eve" + blanks(17);
    // A 20-character name, as the handshake carries it; each bad handshake differs from a good one
    // in its leading text.
    for (const std::string& bad : {"qiv9925connect1" + name, "qiv6399connect1" + name, "qiv6325connect2" + name}) {
        heard.garbage.clear();
        raw->write(bytes(bad));
        // A rejected handshake comes back whole as garbage, and the server keeps listening in
        // state 1.
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard.garbage == bytes(bad); })) << bad;
        EXPECT_EQ(server.netState(), 1);
    }
    EXPECT_TRUE(heard.connected.isEmpty());
    // The first bytes that ever come back answer the good handshake.
    raw->write(bytes(clientHello("Eve")));
    EXPECT_EQ(readExactly(*raw, kServerAnswerSize), bytes(serverAnswer("Server")));
    // 3 letters plus 16 blanks, again 19 characters.
    EXPECT_EQ(heard.connected, QStringList{padded("Eve", 16)});
    // And the server's messages go out in their exact form.
    server.sendMove(kPlaySeven);
    // A move goes out as 10 bytes.
    EXPECT_EQ(readExactly(*raw, 10), QByteArray("hhod07###1"));
    server.sendChat(QStringLiteral("Привет"));
    // The six-letter chat goes out as 7 bytes.
    EXPECT_EQ(readExactly(*raw, 7), QByteArray("s\xCF\xF0\xE8\xE2\xE5\xF2"));
}

TEST(PeerLink, ASecondClientGetsNoAnswer) {
    Pair pair;
    ASSERT_TRUE(pair.meet());
    QTcpSocket late;
    late.connectToHost(kLoopback, pair.server.serverPort());
    late.write(bytes(clientHello("Late")));
    // The server drops the second connection without writing anything to it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return late.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(late.readAll().isEmpty());
    EXPECT_EQ(pair.serverHeard.connected.size(), 1);
    // The first client is still the one the server talks to.
    pair.client.sendMove(kOpen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pair.serverHeard.moves.empty(); }));
    EXPECT_EQ(pair.serverHeard.moves, std::vector<PeerMove>{kOpen});
}

TEST(PeerLink, AClientWithNoServerHasAConnectProblemUntilCancelled) {
    quint16 port = 0;
    {
        // The probe takes a free port and releases it when the block ends, leaving a port with no
        // listener.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    PeerLink client;
    Heard heard(client);
    client.connectTo(kLoopback, port, "Anna");
    EXPECT_TRUE(client.connectProblem());  // no game is reachable before the handshake
    EXPECT_TRUE(heard.problems.empty());   // but only a failed attempt is told
    // The failed attempt is reported once, as true.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.problems.size() == 1; }));
    EXPECT_EQ(heard.problems, std::vector<bool>{true});
    EXPECT_TRUE(client.connectProblem());
    // The client stays in state 1 until cancel.
    EXPECT_EQ(client.netState(), 1);
    EXPECT_TRUE(heard.connected.isEmpty());
    EXPECT_EQ(heard.lost, 0);
    client.cancel();
    EXPECT_EQ(client.netState(), 0);
}

TEST(PeerLink, MovesDealsAndChatTravelBothWays) {
    Pair pair;
    ASSERT_TRUE(pair.meet());
    Random random(5);
    const Deck deck = shuffleDeck(random);
    const Rules rules{.start500 = true, .roundTo5 = false, .bolts = true, .boltPenalty = 2, .barrel = false};

    pair.server.sendDeal(deck, rules);
    pair.server.sendMove(kPlaySeven);
    pair.server.sendChat(QStringLiteral("Ход за тобой"));
    pair.client.sendMove(kOpen);
    pair.client.sendMove(kTake);
    pair.client.sendChat(QStringLiteral("Привет, Server"));
    // Each side sends its chat last, and TCP keeps order within each direction, so once both chats
    // arrive so has everything sent before them.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !pair.clientHeard.chats.isEmpty() && !pair.serverHeard.chats.isEmpty();
    }));
    // The server moved to state 3 after sending the deal.
    EXPECT_EQ(pair.server.netState(), 3);
    EXPECT_EQ(pair.clientHeard.deals, (std::vector<DealMessage>{DealMessage{deck, rules}}));
    EXPECT_EQ(pair.clientHeard.moves, std::vector<PeerMove>{kPlaySeven});
    EXPECT_EQ(pair.clientHeard.chats, QStringList{QStringLiteral("Ход за тобой")});
    EXPECT_EQ(pair.serverHeard.moves, (std::vector<PeerMove>{kOpen, kTake}));
    EXPECT_EQ(pair.serverHeard.chats, QStringList{QStringLiteral("Привет, Server")});
    EXPECT_TRUE(pair.serverHeard.garbage.isEmpty());
    EXPECT_TRUE(pair.clientHeard.garbage.isEmpty());

    // Deals only go from the server to the client.
    pair.client.sendDeal(deck, rules);
    // The server does not parse a deal from the client; the whole deal text arrives as garbage,
    // and the client's state stays 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pair.serverHeard.garbage.isEmpty(); }));
    EXPECT_EQ(pair.serverHeard.garbage, bytes(dealMessageText(deck, rules)));
    EXPECT_TRUE(pair.serverHeard.deals.empty());
    EXPECT_EQ(pair.client.netState(), 2);
}

TEST(PeerLink, TheAnswerAndTheFirstDealMayArriveInOneRead) {
    QTcpServer rawServer;
    ASSERT_TRUE(rawServer.listen(QHostAddress::LocalHost, 0));
    PeerLink client;
    Heard heard(client);
    client.connectTo(kLoopback, rawServer.serverPort(), "Anna");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rawServer.hasPendingConnections(); }));
    QTcpSocket* peer = rawServer.nextPendingConnection();
    // The client's hello is 35 bytes.
    EXPECT_EQ(readExactly(*peer, 35), bytes(clientHello("Anna")));
    const DealMessage deal{test::orderedDeck(), Rules{}};
    // Answer, deal and move in one write, so the client must split them after the handshake.
    peer->write(bytes(serverAnswer("Boris") + dealMessageText(deal.deck, deal.rules) + peerMoveText(kOpen, 1)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.moves.empty(); }));
    // 5 letters plus 14 blanks.
    EXPECT_EQ(heard.connected, QStringList{padded("Boris", 14)});
    EXPECT_EQ(heard.deals, std::vector<DealMessage>{deal});
    EXPECT_EQ(heard.moves, std::vector<PeerMove>{kOpen});
}

TEST(PeerLink, AFloodOfJunkIsTakenInSlicesAndAMoveBehindItArrives) {
    PeerLink server;
    Heard heard(server);
    ASSERT_TRUE(server.listen(0, "Server"));
    auto raw = rawClient(server.serverPort());
    raw->write(bytes(clientHello("Eve")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.connected.isEmpty(); }));
    // 512 KiB of junk; with each chunk at most 64 KiB it is reported in at least 8 pieces, which
    // must join back to the junk exactly.
    const QByteArray junk(512 * 1024, 'x');
    raw->write(junk + bytes(peerMoveText(kTake, 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.moves.empty(); }));
    EXPECT_EQ(heard.garbage, junk);
    EXPECT_LE(heard.largestGarbage, 64 * 1024);
    EXPECT_EQ(heard.moves, std::vector<PeerMove>{kTake});
}

TEST(PeerLink, ThePeerGoingAwayIsToldOnceAndOwnCloseIsSilent) {
    for (bool serverLeaves : {true, false}) {
        Pair pair;
        ASSERT_TRUE(pair.meet());
        PeerLink& leaver = serverLeaves ? pair.server : pair.client;
        PeerLink& stayer = serverLeaves ? pair.client : pair.server;
        Heard& leaverHeard = serverLeaves ? pair.serverHeard : pair.clientHeard;
        Heard& stayerHeard = serverLeaves ? pair.clientHeard : pair.serverHeard;
        // Closing its own link takes the leaver to state 0 at once, and it reports no loss.
        leaver.close();
        EXPECT_EQ(leaver.netState(), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return stayerHeard.lost > 0; })) << serverLeaves;
        EXPECT_EQ(stayerHeard.lost, 1);
        EXPECT_EQ(stayer.netState(), 0);
        EXPECT_EQ(leaverHeard.lost, 0);
        // Nothing is written to a peer that is gone.
        stayer.sendMove(kOpen);
        // A link that has already lost its peer reports no second loss when closed.
        stayer.close();
        EXPECT_EQ(stayerHeard.lost, 1);
    }
}

TEST(PeerLink, APeerClosingItsSocketAfterTheHandshakeIsLost) {
    PeerLink server;
    Heard heard(server);
    ASSERT_TRUE(server.listen(0, "Server"));
    auto raw = rawClient(server.serverPort());
    raw->write(bytes(clientHello("Eve")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.connected.isEmpty(); }));
    // A raw peer closing its socket after the handshake counts as one loss.
    raw->disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.lost > 0; }));
    EXPECT_EQ(heard.lost, 1);
}

}  // namespace
}  // namespace kirra
