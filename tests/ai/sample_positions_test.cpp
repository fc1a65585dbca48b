/*
 * Tests samplePosition for tricks 1 to 10 and seeds 1 to 30, checking the hand sizes, that no card
 * repeats, the point total, the contract range and the early flags. A second test checks that
 * positions sampled over tricks 5 to 9 reach marriages, trumps and led cards more than ten times
 * each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tools/sample_positions.h"

namespace kirra {
namespace {

int cardCount(const std::array<CardCode, 10>& hand) {
    return static_cast<int>(
        std::count_if(hand.begin(), hand.end(), [](CardCode c) { return !c.isEmpty(); }));
}

int cardPoints(const std::array<CardCode, 10>& hand) {
    int sum = 0;
    for (CardCode c : hand)
        if (!c.isEmpty()) sum += c.points();
    return sum;
}

bool holdsMarriage(const std::array<CardCode, 10>& hand) {
    for (Suit suit : kSuits)
        if (std::count(hand.begin(), hand.end(), CardCode(Rank::King, suit)) &&
            std::count(hand.begin(), hand.end(), CardCode(Rank::Queen, suit)))
            return true;
    return false;
}

// Points above the deck's 120 can only come from distinct marriages.
bool isSumOfMarriages(int points) {
    // Each of the 16 bit subsets of the four suits sums its marriage values; a total of 0 matches
    // the empty subset.
    for (int subset = 0; subset < 16; ++subset) {
        int sum = 0;
        for (int s = 0; s < 4; ++s)
            if (subset >> s & 1) sum += marriageValue(kSuits[s]);
        if (sum == points) return true;
    }
    return false;
}

TEST(SamplePositions, HoldTheCardsAndPointsOfTheTrick) {
    for (int trick = 1; trick <= 10; ++trick) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << "trick " << trick << " seed " << seed);
            const SearchPosition p = samplePosition(seed, trick);
            const bool answers = !p.led.isEmpty();
            // At trick 3 the mover holds 8 cards and the other 8, or 7 when its card is already
            // led.
            EXPECT_EQ(cardCount(p.mover), 11 - trick);
            EXPECT_EQ(cardCount(p.other), 11 - trick - answers);

            std::set<std::string> distinct;
            for (const auto* hand : {&p.mover, &p.other})
                for (CardCode c : *hand)
                    if (!c.isEmpty()) distinct.insert(c.bytes());
            if (answers) distinct.insert(p.led.bytes());
            // With the led card included, the cards number 2*(11-trick), 16 at trick 3, only when
            // none repeats.
            EXPECT_EQ(static_cast<int>(distinct.size()), 2 * (11 - trick));

            // Every card not held counts once: in a trick taken, or for the declarer (the cards
            // laid away, the second talon and a led card).
            const int points =
                p.moverPoints + p.otherPoints + cardPoints(p.mover) + cardPoints(p.other);
            EXPECT_TRUE(isSumOfMarriages(points - 120)) << points;
            EXPECT_GE(p.contract, 100);
            EXPECT_LE(p.contract, 160);
            EXPECT_EQ(p.earlyA, trick < 4);
            EXPECT_EQ(p.earlyB, trick < 6);
        }
    }
}

TEST(SamplePositions, ReachMarriagesTrumpsAndAnswers) {
    int marriages = 0;
    int trumps = 0;
    int answers = 0;
    for (int trick = 5; trick <= 9; ++trick) {
        for (const SearchPosition& p : samplePositions(1, trick, 40)) {
            marriages += holdsMarriage(p.mover) || holdsMarriage(p.other);
            trumps += p.trump != Suit::None;
            answers += !p.led.isEmpty();
        }
    }
    EXPECT_GT(marriages, 10);
    EXPECT_GT(trumps, 10);
    EXPECT_GT(answers, 10);
}

}  // namespace
}  // namespace kirra
