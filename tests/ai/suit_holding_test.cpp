/*
 * Checks the suit-holding evaluator on fixed hands, written with the fixture's Cyrillic card
 * codes. It covers the pattern index of one suit's cards, the points and marriage flag that
 * evaluateSuitHolding resolves per suit, and which hand slots each function reads. The expected
 * indices and points are fixed values the evaluator must reproduce.
 */
#include <gtest/gtest.h>

#include "ai/suit_holding.h"
#include "engine/table_fixture.h"

namespace kirra {
namespace {

TEST(SuitHolding, PatternsOfHoldings) {
    const Hand hand = test::handOf("Тч 1ч Кч Дч Вч 9ч Кб Дб 9к Тп");
    EXPECT_EQ(suitPatternIndex(hand, Suit::Hearts), 1);
    EXPECT_EQ(suitPatternIndex(hand, Suit::Diamonds), 52);
    EXPECT_EQ(suitPatternIndex(hand, Suit::Clubs), 63);
    EXPECT_EQ(suitPatternIndex(hand, Suit::Spades), 58);
    EXPECT_EQ(patternOfMask(0), 64);
}

// One hand is evaluated suit by suit: hearts, with king and queen, report the marriage bound,
// while spades, holding only ace and ten, do not.
TEST(SuitHolding, MarriageValueResolvedPerSuit) {
    const Hand hand = test::handOf("1ч Кч Дч Вч 9ч Кб Дб 9к Тп 1п");
    const SuitEvaluation hearts = evaluateSuitHolding(hand, Suit::Hearts);  // 10 K Q J 9
    EXPECT_EQ(hearts.pattern, 2);
    EXPECT_EQ(hearts.pointsA, 128);
    EXPECT_EQ(hearts.pointsB, 100);
    EXPECT_TRUE(hearts.marriageBound);
    const SuitEvaluation diamonds = evaluateSuitHolding(hand, Suit::Diamonds);  // K Q
    EXPECT_EQ(diamonds.pointsB, 80);
    const SuitEvaluation spades = evaluateSuitHolding(hand, Suit::Spades);  // A 10
    EXPECT_EQ(spades.pattern, 47);
    EXPECT_EQ(spades.pointsA, 23);
    EXPECT_FALSE(spades.marriageBound);
    EXPECT_DOUBLE_EQ(spades.expectation, 2.0);
}

TEST(SuitHolding, TalonSlotsCountOnlyForTheFullEvaluation) {
    // The hearts ace and ten are the last two of twelve cards, so they sit beyond the tenth slot.
    Hand hand = test::handOf("9ч Вч 9б Вб 9к Вк 9п Вп Дп Кп Тч 1ч");
    // suitPatternIndex reads only the first ten slots, while the full evaluation also takes slots
    // 11 and 12, so the same hearts give two different patterns.
    EXPECT_EQ(suitPatternIndex(hand, Suit::Hearts), 57);             // J 9 in slots 1..10
    EXPECT_EQ(evaluateSuitHolding(hand, Suit::Hearts).pattern, 10);  // A 10 J 9 with slots 11, 12
}

}  // namespace
}  // namespace kirra
