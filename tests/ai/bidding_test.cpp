/*
 * Checks computeBidLimit against hands whose limits are worked out in each row, and checks
 * chooseDiscardAndContract both on two fixed twelve-card hands and on 400 seeded random ones. For
 * each hand it checks the laid-away pair, the contract, and the effect of the rounding flag.
 */
#include <gtest/gtest.h>

#include "ai/bidding.h"
#include "ai/suit_holding.h"
#include "engine/table_fixture.h"

namespace kirra {
namespace {

// Hands are sorted without trump, so slot numbers follow the same order in every test.
Hand sortedHand(const std::string& spaced) {
    Hand hand = test::handOf(spaced);
    hand.sort(Suit::None);
    return hand;
}

TEST(BidLimit, FromTheSuitHoldingTable) {
    struct Row {
        const char* hand;
        int limit;
        const char* why;
    };
    const Row rows[] = {
        {"Кч Дч 1ч 9б Вб 1к Кк Дп Вп 9п", 0, "no ace"},
        {"1ч Кч Дч Вч 9ч Тб Кб Дк 9к Кп", 139, "king or queen in every suit: column A, 128 + 11"},
        {"1ч Кч Дч Вч 9ч Тб Кб Дк 9к 9п", 111, "three suits: column B, the marriage alone + 11"},
        {"Кб Дб Кк Дк 9к Тч 1ч Тп 9п Вп", 117, "only the larger marriage counts: 80 + 23 + 14"},
        {"Тч Тб Тк Тп 9ч 9б 9к 9п Вч Вб", 54, "four aces with small cards: 14 + 14 + 13 + 13"},
    };
    // Each row's reason is printed when its limit differs.
    for (const Row& r : rows) EXPECT_EQ(computeBidLimit(sortedHand(r.hand)), r.limit) << r.why;
}

TEST(Discard, RunningHandLaysAwayTheLoneNinesAndBidsItsTricks) {
    const Hand twelve = sortedHand("Тч 1ч Кч Дч Вч 9ч Тб 1б Кб Дб 9к 9п");
    // The third argument turns rounding on here and off in the next test; the random test shows
    // that it rounds the contract down to a multiple of 5.
    const DiscardChoice choice = chooseDiscardAndContract(twelve, 100, true);
    EXPECT_EQ(twelve[choice.slots[0]], test::card("9к"));
    EXPECT_EQ(twelve[choice.slots[1]], test::card("9п"));
    EXPECT_EQ(choice.contract, 300);  // ten tricks: both marriages + 120
}

TEST(Discard, WeakHandWithoutMarriageKeepsTheBidAndGoesByExpectation) {
    const Hand twelve = sortedHand("9ч Вч Дч 1ч 9б Вб 1б 9к Вк Кк 9п Вп");
    const DiscardChoice choice = chooseDiscardAndContract(twelve, 115, false);
    EXPECT_EQ(choice.contract, 115);
    // The first pair, in slot order, with the largest expectation of the ten cards kept.
    double best = -1.0;
    std::array<int, 2> expected{};
    for (int i = 1; i <= 12; ++i)
        for (int j = i + 1; j <= 12; ++j) {
            Hand ten = twelve;
            ten[i] = ten[j] = CardCode::empty();
            double sum = 0.0;
            for (Suit s : kSuits) sum += evaluateSuitHolding(ten, s).expectation;
            if (sum > best) {
                best = sum;
                expected = {i, j};
            }
        }
    EXPECT_EQ(choice.slots, expected);
}

TEST(Discard, ChoicesOverRandomHandsKeepTheirPromises) {
    // A fixed seed keeps the 400 hands the same on every run.
    Random random(5);
    int rounded = 0;
    for (int n = 0; n < 400; ++n) {
        const Deck deck = shuffleDeck(random);
        Hand twelve;
        // The first twelve cards of the shuffled deck fill slots 1 to 12, the layout
        // chooseDiscardAndContract expects.
        for (int slot = 1; slot <= 12; ++slot) twelve[slot] = deck[slot];
        twelve.sort(Suit::None);
        const int bid = 100 + 5 * random.below(8);
        const DiscardChoice off = chooseDiscardAndContract(twelve, bid, false);
        const DiscardChoice on = chooseDiscardAndContract(twelve, bid, true);
        // The two laid-away slots must lie in 1..12 and be in ascending order.
        ASSERT_GE(off.slots[0], 1);
        ASSERT_LT(off.slots[0], off.slots[1]);
        ASSERT_LE(off.slots[1], 12);
        // Rounding changes only the contract, never which cards are laid away.
        EXPECT_EQ(on.slots, off.slots);
        EXPECT_GE(off.contract, bid);
        // The rounded contract is the unrounded one cut down to a multiple of 5, e.g. 143 becomes
        // 140 and 145 stays 145.
        EXPECT_EQ(on.contract, off.contract - off.contract % 5);
        rounded += off.contract % 5 != 0;
    }
    EXPECT_GT(rounded, 0);  // the rounding was exercised
}

}  // namespace
}  // namespace kirra
