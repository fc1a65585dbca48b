/*
 * Covers starting a game and each new deal. It checks who bids first by mode, game and deal
 * number, and the scores, names and state reset at game start. It also checks how a queued deck is
 * split into hands and talons, and how the receiving side of a network or tournament game waits
 * for its first deck and mirrors it. Each test drives a test::Table: begin starts the game, and
 * queued decks, when present, supply the deals.
 */
#include <gtest/gtest.h>

#include "table_fixture.h"

namespace kirra {
namespace {

using test::handText;

// Returns the first bidder of the given deal. Modes that receive their deals get one peer deck
// first, since they otherwise wait without a deal. Each later deal comes from newDeal. The first
// bidder must also be the seat that leads.
int firstBidder(GameMode mode, int gameNumber, int dealsPlayed) {
    test::Table t;
    Random random(1);
    t.begin({.mode = mode, .gameNumber = gameNumber, .playerName = "Mr.X"});
    if (receivesDeals(mode)) t.flow.peerDeal(shuffleDeck(random), std::nullopt);
    for (int i = 1; i < dealsPlayed; ++i) t.engine.newDeal(true);
    EXPECT_EQ(t.state().dealNumber, dealsPlayed);
    EXPECT_EQ(t.state().phase, biddingPhase(t.state().firstHand));
    EXPECT_EQ(t.state().leader, t.state().firstHand);
    return t.state().firstHand;
}

TEST(NewDeal, FirstBidderAcrossDealsAndGames) {
    struct Row {
        GameMode mode;
        int gameNumber;
        int deal;
        int seat;
    };
    using enum GameMode;
    // Locally the first bidder alternates from deal to deal, and deal 1 follows the game number:
    // seat 1 in odd games, seat 2 in even ones. A network server game starts with seat 2 whatever
    // the game number.
    const Row rows[] = {
        {Local, 1, 1, 1}, {Local, 1, 2, 2}, {Local, 1, 3, 1},  // a new player's first game
        {Local, 2, 1, 2}, {Local, 5, 1, 1}, {Local, 2, 2, 1},
        {NetworkServer, 1, 1, 2}, {NetworkServer, 1, 2, 1},
        {NetworkServer, 2, 1, 2},  // the game number plays no part between two humans
        {TournamentSeat1, 1, 1, 2},
    };
    for (const Row& r : rows)
        EXPECT_EQ(firstBidder(r.mode, r.gameNumber, r.deal), r.seat)
            << static_cast<int>(r.mode) << " game " << r.gameNumber << " deal " << r.deal;
}

TEST(NewDeal, GameStartScoresNamesAndReset) {
    test::Table t;
    // start500 puts both seats at 500 remaining points from the start.
    t.options.adoptRules({.start500 = true});
    // The trailing spaces in the player's name are dropped, as seatName[2] shows. In this local
    // game seat 1 is named "PC".
    t.begin({.gameNumber = 4, .profileScore = 250, .rating = 1300, .playerName = "Mr.X   "});
    const GameState& s = t.state();
    EXPECT_EQ(s.remaining[1], 500);
    EXPECT_EQ(s.remaining[2], 500);
    EXPECT_EQ(s.seatName[1], "PC");
    EXPECT_EQ(s.seatName[2], "Mr.X");
    EXPECT_EQ(s.gameNumber, 4);
    EXPECT_EQ(s.profileScore, 250);
    EXPECT_EQ(s.bid, kNoBid);
    // startPending 1 means the game waits for the start button, so the main timer below is set to
    // 200 ms but not yet running.
    EXPECT_EQ(s.startPending, 1);
    EXPECT_EQ(s.hands[1].count(), 10);
    EXPECT_EQ(s.hands[2].count(), 10);
    EXPECT_EQ(s.trump, Suit::None);
    const Effects fx = t.effects();
    EXPECT_EQ(test::soundsOf(fx), std::vector<SoundId>{SoundId::WTasoKo});
    const auto timers = test::effectsOfType<fx::MainTimer>(fx);
    ASSERT_FALSE(timers.empty());
    EXPECT_FALSE(timers.back().running);
    EXPECT_EQ(timers.back().intervalMs, 200);
}

TEST(NewDeal, DealsTheDeckInSlotOrderAndSorts) {
    test::Table t;
    // deckOf takes the four parts in slot order: ten cards for seat 1, ten for seat 2, then the
    // talon and the second talon. Each hand is then sorted as for no trump.
    t.decks.queued.push_back(test::deckOf("Тп 9ч Кк 1б Вп Дч 9б Тк 1ч Вк",  //
                                          "Дп Кб Вч Кч Тч 9к Дк 1к Вб Дб",  //
                                          "Тб 9п", "1п Кп"));
    t.begin();
    const GameState& s = t.state();
    EXPECT_EQ(handText(s.hands[1]), "9ч Дч 1ч Вк Кк Тк 9б 1б Вп Тп");
    EXPECT_EQ(handText(s.hands[2]), "Вч Кч Тч 9к Дк 1к Вб Дб Кб Дп");
    EXPECT_EQ(s.talon, (std::array{test::card("Тб"), test::card("9п")}));
    EXPECT_EQ(s.secondTalon, (std::array{test::card("1п"), test::card("Кп")}));
}

TEST(NewDeal, ReceivedDealsWaitForTheFirstDeckAndMirror) {
    test::Table t;
    // The client starts in NoGame with clientAwaitingDeck set and a waiting effect, and stays so
    // until the server's deck arrives.
    t.begin({.mode = GameMode::NetworkClient, .playerName = "C", .opponentName = "S"});
    EXPECT_TRUE(t.state().clientAwaitingDeck);
    EXPECT_EQ(t.state().phase, Phase::NoGame);
    EXPECT_FALSE(test::effectsOfType<fx::WaitingForServer>(t.effects()).empty());

    const Deck deck = test::deckOf("Тп 9ч Кк 1б Вп Дч 9б Тк 1ч Вк",  //
                                   "Дп Кб Вч Кч Тч 9к Дк 1к Вб Дб",  //
                                   "Тб 9п", "1п Кп");
    // The client sits in seat 2 but gets the deck's first ten cards, so the deal is mirrored for
    // it, and it sends no deal back.
    ASSERT_TRUE(t.flow.peerDeal(deck, Rules{}));
    EXPECT_EQ(handText(t.state().hands[2]), "9ч Дч 1ч Вк Кк Тк 9б 1б Вп Тп");
    EXPECT_EQ(t.state().dealNumber, 1);
    EXPECT_TRUE(test::effectsOfType<fx::SendDeal>(t.effects()).empty());

    // Tournament seat 2 keeps the dealer's split.
    test::Table u;
    // Tournament seat 2 keeps the split, so its hand is the deck's second ten and seat 1 bids
    // first. The fixed rules passed to begin (no bolts) become the engine's rules.
    u.begin({.mode = GameMode::TournamentSeat2, .profileSlot = kTournamentProfile,
             .playerName = "T", .opponentName = "U", .fixedRules = Rules{.bolts = false}});
    ASSERT_TRUE(u.flow.peerDeal(deck, std::nullopt));
    EXPECT_EQ(handText(u.state().hands[2]), "Вч Кч Тч 9к Дк 1к Вб Дб Кб Дп");
    EXPECT_EQ(u.state().firstHand, 1);
    EXPECT_FALSE(u.engine.rules().bolts);
}

}  // namespace
}  // namespace kirra
