#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/bidding.h"
#include "ai/layout_weight.h"
#include "engine/table_fixture.h"

namespace kirra {
namespace {

GameState auction(int firstHand, int declarer, int finalBid) {
    GameState s;
    s.firstHand = firstHand;
    s.declarer = declarer;
    s.bid = finalBid;
    s.contract = finalBid;
    return s;
}

TEST(LayoutWeight, AuctionAgreesWithTheFaithfulBidRule) {
    struct Case {
        int firstHand, declarer, finalBid, seat, limit;
        bool agrees;
    };
    const Case cases[] = {
        {1, 1, 100, 2, 100, true},   // passed at 100 with a limit of 100
        {1, 1, 100, 2, 101, false},  // would have raised
        {1, 1, 100, 1, 0, true},     // the forced opening says nothing
        {1, 2, 105, 2, 101, true},   // raised from 100
        {1, 2, 105, 2, 100, false},  // would have passed at 100
        {1, 2, 105, 1, 105, true},   // opened, then passed at 105
        {1, 2, 105, 1, 106, false},
        {2, 2, 120, 2, 116, true},   // its last raise was from 115
        {2, 2, 120, 2, 115, false},
        {2, 1, 125, 2, 121, true},   // raised from 110 to 120, then passed at 125
        {2, 1, 125, 2, 110, false},  // would have passed at 110
        {2, 1, 125, 2, 126, false},  // would have raised at 125
    };
    for (const Case& c : cases)
        EXPECT_EQ(auctionAgrees(auction(c.firstHand, c.declarer, c.finalBid), c.seat, c.limit), c.agrees)
            << c.firstHand << c.declarer << " " << c.finalBid << " seat " << c.seat << " limit " << c.limit;
}

// Seat 2 passed at 100: a hand that would have bid on weighs less than one that would not.
TEST(LayoutWeight, ALayoutAtOddsWithThePassWeighsLess) {
    const GameState s = auction(1, 1, 100);
    LayoutWeigher weigher(s, 2, test::cards("9ч"), true);
    const std::vector<CardCode> weak = test::cards("Вч Дб Кб 9к Вк Дк 9п Вп Дп");
    const std::vector<CardCode> strong = test::cards("Тч 1ч Кч Дч Тб 1б Тк 1к Тп");  // with 9ч: far above 100
    const std::vector<CardCode> hidden = test::cards("Кк Кп 1п Тп");
    EXPECT_EQ(weigher.weight(weak, hidden), kFullLayoutWeight);
    EXPECT_EQ(weigher.weight(strong, hidden), kFullLayoutWeight / kDisagreementDivisor);
}

// Seat 2 declared: the layout whose twelve cards make the faithful rules lay away the hidden pair
// and announce the contract played weighs more than under a contract they would not announce.
TEST(LayoutWeight, TheDeclarersTalonAndContractCount) {
    Hand twelve;
    const std::vector<CardCode> cards = test::cards("Тч 1ч Кч Дч 9ч Тб 9б Вк 9к Дп Вп 9п");
    for (std::size_t i = 0; i < cards.size(); ++i) twelve[static_cast<int>(i) + 1] = cards[i];
    twelve.sort(Suit::None);
    const DiscardChoice faithful = chooseDiscardAndContract(twelve, 100, true);
    const CardCode laidAway[] = {twelve[faithful.slots[0]], twelve[faithful.slots[1]]};
    std::vector<CardCode> hand;
    for (CardCode c : cards)
        if (c != laidAway[0] && c != laidAway[1]) hand.push_back(c);
    std::vector<CardCode> hidden{laidAway[0], laidAway[1]};
    for (CardCode c : test::cards("Кп 1п")) hidden.push_back(c);

    GameState s = auction(2, 2, 100);
    s.talon = {cards[0], cards[11]};  // the ace of hearts and the nine of spades
    s.contract = faithful.contract;
    const int agreeing = LayoutWeigher(s, 2, {}, true).weight(hand, hidden);
    s.contract = faithful.contract + 5;
    const int otherContract = LayoutWeigher(s, 2, {}, true).weight(hand, hidden);
    EXPECT_GT(agreeing, otherContract);
    EXPECT_GT(otherContract, 0);
}

}  // namespace
}  // namespace kirra
