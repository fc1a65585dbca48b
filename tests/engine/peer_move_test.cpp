/*
 * Tests how moves are written as wire text between two linked programs, and plays a networked game
 * through that text. Each move kind is written in peer form, which ends with the sender's role
 * digit, and in tournament form. The peer form must parse back to the same move, and damaged or
 * non-writer text must fail to parse. LinkedPair joins a server table and a client table: each
 * SendMove effect goes through peerMoveText and parsePeerMove into the other side's flow, and each
 * SendDeal effect goes to peerDeal. Every refusal is counted, so the network tests can check
 * mirrored seats, a whole game, and moves that do not fit.
 */
#include <gtest/gtest.h>

#include "ai/autopilot.h"
#include "ai/random_player.h"
#include "table_fixture.h"

namespace kirra {
namespace {

using test::card;
using Kind = PeerMove::Kind;

TEST(PeerMoveText, PeerAndTournamentForms) {
    struct Row {
        PeerMove move;
        int role;
        std::string peer;
        std::string tournament;
    };
    // The discard's expected text is built from the two cards' byte forms, and the role digit
    // follows them directly with no '#' filler.
    const std::string snos = "hsnos" + card("Дч").bytes() + card("1п").bytes();
    // Peer forms are ten characters with '#' filler before the role digit. Tournament forms drop
    // both the filler and the digit. Numbers are written as digits: slot 7 becomes "07", and
    // contract 120 fills its field so only one '#' remains ("hnewz120#2").
    const Row rows[] = {
        {{.kind = Kind::Begin}, 1, "hbegin###1", "hbegin"},
        {{.kind = Kind::Raise}, 1, "htorgy###1", "htorgy"},
        {{.kind = Kind::Pass}, 2, "htorgn###2", "htorgn"},
        {{.kind = Kind::OpenTalon}, 2, "hopenp###2", "hopenp"},
        {{.kind = Kind::TakeTalon}, 1, "htakep###1", "htakep"},
        {{.kind = Kind::Discard, .card1 = card("Дч"), .card2 = card("1п")}, 2, snos + "2", snos},
        {{.kind = Kind::Contract, .contract = 120}, 2, "hnewz120#2", "hnewz120"},
        {{.kind = Kind::StartPlay}, 1, "hgame!###1", "hgame!"},
        {{.kind = Kind::Play, .slot = 7}, 1, "hhod07###1", "hhod07"},
        {{.kind = Kind::Play, .slot = 10}, 2, "hhod10###2", "hhod10"},
        {{.kind = Kind::Collect}, 1, "hslits###1", "hslits"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(peerMoveText(r.move, r.role), r.peer);
        EXPECT_EQ(tournamentMoveText(r.move), r.tournament);
        // Only the peer form is parsed back, and it must give the exact move whatever the role,
        // since the role only affects writing.
        EXPECT_EQ(parsePeerMove(r.peer), r.move) << r.peer;
    }
}

// The bad texts are an empty string, truncated or overlong text, a non-digit slot or contract, an
// unknown keyword, a discard with filler where a card belongs, and spellings that differ from the
// writer's only in filler or padding.
TEST(PeerMoveText, DamagedMovesAreRejected) {
    for (std::string_view bad : {"", "hhod07###", "hhod07###12", "hhodx7###1", "hnewz1x0#1",
                                 "hxxxxx###1", "hsnos##1п2", "abort#####",
                                 // only the writer's form: "#" filler, no leading zero
                                 "htorgyorgy", "hbegin ##1", "hnewz012#1"})
        EXPECT_FALSE(parsePeerMove(bad).has_value()) << bad;
    // The sender's role digit is not read.
    EXPECT_TRUE(parsePeerMove("hhod07###3").has_value());
    EXPECT_FALSE(parsePeerMove("hsnos\xC4\xF8\x31\xEF" "1").has_value());  // not a suit
}

// Two programs joined the way the link joins them: each one's moves and deals are written as
// wire text and read back by the other.
struct LinkedPair {
    // Both players draw from one Random seeded with 11, in call order, so every run of these tests
    // plays the same game.
    test::Table server, client;
    Random random{11};
    RandomPlayer serverPlayer{random}, clientPlayer{random};
    Autopilot serverPilot{server.engine, server.flow, serverPlayer};
    Autopilot clientPilot{client.engine, client.flow, clientPlayer};
    // Counts moves that failed to parse and moves or deals the receiving flow refused; a clean
    // exchange leaves it at 0.
    int rejected = 0;

    // Each side adopts its own rules before begin, and deliver then hands the server's opening
    // effects to the client and carries the answers back.
    LinkedPair(Rules serverRules, Rules clientRules) {
        server.options.adoptRules(serverRules);
        client.options.adoptRules(clientRules);
        server.begin({.mode = GameMode::NetworkServer, .playerName = "S", .opponentName = "C"});
        client.begin({.mode = GameMode::NetworkClient, .playerName = "C", .opponentName = "S"});
        deliver();
    }

    // Moves travel as full peer text, so any mismatch between writer and parser shows up as a
    // rejection. Deals skip the text and go straight to peerDeal with the deck and rules.
    static void forward(test::Table& from, test::Table& to, int role, int& rejected) {
        for (const Effect& e : from.effects()) {
            if (auto* m = std::get_if<fx::SendMove>(&e)) {
                auto parsed = parsePeerMove(peerMoveText(m->move, role));
                if (!parsed || !to.flow.peerMove(*parsed)) ++rejected;
            } else if (auto* d = std::get_if<fx::SendDeal>(&e)) {
                if (!to.flow.peerDeal(d->deck, d->rules)) ++rejected;
            }
        }
    }

    // Three passes in the order server, client, server, with role 1 for the server and 2 for the
    // client, so a client reply and the server's answer to it both arrive within one call.
    void deliver() {
        forward(server, client, 1, rejected);
        forward(client, server, 2, rejected);
        forward(server, client, 1, rejected);
    }

    // The client sees the seats from its own side, so hands, remaining scores and the first hand
    // are compared crosswise, while the deal number and trump must match directly.
    void expectInStep() const {
        const GameState& s = server.state();
        const GameState& c = client.state();
        EXPECT_EQ(s.dealNumber, c.dealNumber);
        EXPECT_EQ(s.hands[1], c.hands[2]);
        EXPECT_EQ(s.hands[2], c.hands[1]);
        EXPECT_EQ(s.firstHand, otherSeat(c.firstHand));
        EXPECT_EQ(s.remaining[1], c.remaining[2]);
        EXPECT_EQ(s.remaining[2], c.remaining[1]);
        EXPECT_EQ(s.trump, c.trump);
    }
};

// The client starts with default rules and must end up with the server's. Here start500 shows as
// 500 remaining, and deal 1 is already dealt to it.
TEST(NetworkGame, ClientMirrorsTheServersDealAndTakesItsRules) {
    Rules serverRules{.start500 = true, .roundTo5 = false, .bolts = true, .boltPenalty = 2,
                      .barrel = false};
    LinkedPair pair(serverRules, Rules{});
    EXPECT_EQ(pair.rejected, 0);
    EXPECT_EQ(pair.client.options.rules(), serverRules);
    EXPECT_EQ(pair.client.state().remaining[2], 500);
    EXPECT_EQ(pair.client.state().dealNumber, 1);
    EXPECT_FALSE(pair.client.state().clientAwaitingDeck);
    // Deal 1 seen from the server: seat 2 bids first; the client sees itself as seat 1's mirror.
    EXPECT_EQ(pair.server.state().firstHand, 2);
    EXPECT_EQ(pair.client.state().firstHand, 1);
    pair.expectInStep();
}

TEST(NetworkGame, WholeGameStaysInStepThroughTheWire) {
    LinkedPair pair(Rules{}, Rules{});
    int steps = 0;
    bool serverRunning = true, clientRunning = true;
    // Each step lets the server act, delivers, lets the client act and delivers again, until both
    // pilots stop or 20000 steps pass. Sides are compared only when the deal number did not change
    // during the step and the server is back in seat 1's bidding.
    while ((serverRunning || clientRunning) && steps++ < 20000) {
        const int deal = pair.server.state().dealNumber;
        serverRunning = pair.serverPilot.step();
        pair.deliver();
        clientRunning = pair.clientPilot.step();
        pair.deliver();
        if (serverRunning && clientRunning && pair.server.state().phase == Phase::BidSeat1 &&
            pair.server.state().dealNumber == deal)
            pair.expectInStep();
    }
    EXPECT_LT(steps, 20000);
    EXPECT_EQ(pair.rejected, 0);
    // Each side scores the game from its own seat, so the two results must be exact opposites.
    EXPECT_EQ(pair.server.state().result, -pair.client.state().result);
    EXPECT_GT(pair.server.state().dealNumber, 1);
}

TEST(NetworkGame, MovesThatDoNotFitAreDropped) {
    LinkedPair pair(Rules{}, Rules{});
    test::Table& c = pair.client;
    const GameState before = c.state();
    // Before the server's start nothing but "begin" fits; out-of-turn moves change nothing.
    EXPECT_FALSE(c.flow.peerMove({.kind = Kind::Play, .slot = 3}));
    EXPECT_FALSE(c.flow.peerMove({.kind = Kind::Collect}));
    EXPECT_FALSE(c.flow.peerMove({.kind = Kind::OpenTalon}));
    EXPECT_FALSE(c.flow.peerDeal(shuffleDeck(pair.random), Rules{}));  // mid-deal
    // Copying card 6 over card 5 gives a deck with a duplicate card; the server has to refuse it
    // either way.
    Deck broken = before.deck;
    broken[5] = broken[6];
    EXPECT_FALSE(pair.server.flow.peerDeal(broken, std::nullopt));     // the server never takes deals
    EXPECT_EQ(c.state().phase, before.phase);
    EXPECT_EQ(c.state().hands[1], before.hands[1]);
}

}  // namespace
}  // namespace kirra
