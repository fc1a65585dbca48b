#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/strong_memo.h"
#include "ai/strong_search.h"
#include "engine/table_fixture.h"
#include "plain_minimax.h"
#include "tools/sample_positions.h"

namespace kirra {
namespace {

// Slots 1..n hold the cards, the rest are empty.
std::array<CardCode, 10> hand(const std::string& spaced) {
    std::array<CardCode, 10> slots{};
    const std::vector<CardCode> cards = test::cards(spaced);
    for (std::size_t i = 0; i < cards.size(); ++i) slots[i] = cards[i];
    return slots;
}

TEST(DealStakes, MarginOfTheFinalPoints) {
    struct Case {
        DealStakes stakes;
        int declarerPoints, defenderPoints, margin;
    };
    const Case cases[] = {
        {{.contract = 120}, 120, 33, 120 - 33},                            // made exactly
        {{.contract = 120}, 119, 34, -120 - 34},                           // failed by one
        {{.contract = 100, .roundTo5 = true}, 100, 33, 100 - 35},          // 33 is written off as 35
        {{.contract = 100, .roundTo5 = true}, 100, 32, 100 - 30},
        {{.contract = 100, .roundTo5 = true, .defenderOnBarrel = true}, 90, 60, -100},
        {{.contract = 100, .defenderBoltCosts = true}, 120, 0, 100 + 120},  // the defender's bolt
        {{.contract = 100, .defenderBoltCosts = true}, 110, 10, 100 - 10},
        {{.contract = 100, .declarerBoltCosts = true}, 0, 120, -100 - 120 - 120},
    };
    for (const Case& c : cases)
        EXPECT_EQ(declarerMargin(c.stakes, c.declarerPoints, c.defenderPoints), c.margin)
            << c.declarerPoints << ":" << c.defenderPoints;
}

// The boards decide; the points only where the boards come out alike.
TEST(DealStakes, ValueRanksTheBoardsBeforeThePoints) {
    const DealStakes stakes{.contract = 100, .roundTo5 = true};
    // 31 and 32 are both written off as 30: the boards alike, the points apart.
    EXPECT_GT(declarerValue(stakes, 109, 31), declarerValue(stakes, 108, 32));
    // One board point more outweighs every point of the deal.
    const DealStakes exact{.contract = 100};
    EXPECT_GT(declarerValue(exact, 100, 0), declarerValue(exact, 400, 1));
    EXPECT_GT(declarerValue(exact, 0, 399), declarerValue(exact, 0, 400));
    for (const auto& [declarer, defender] : {std::pair{100, 0}, {400, 0}, {0, 400}, {99, 21}, {0, 0}})
        EXPECT_EQ(marginOfValue(declarerValue(stakes, declarer, defender)), declarerMargin(stakes, declarer, defender))
            << declarer << ":" << defender;
}

// Seeded positions of several tricks, under several stakes; one memo serves each group of the
// same stakes, so values and bounds stored for one position are met again by the next ones.
TEST(StrongSearch, ValuesEqualPlainMinimax) {
    struct Case {
        int trick;
        DealStakes stakes;
    };
    const Case cases[] = {
        {5, {.contract = 115, .roundTo5 = true}},
        {6, {.contract = 110}},
        {7, {.contract = 100, .roundTo5 = true}},
        {7, {.contract = 130, .defenderOnBarrel = true}},
        {8, {.contract = 105, .roundTo5 = true, .declarerBoltCosts = true, .defenderBoltCosts = true}},
        {9, {.contract = 120}},
    };
    for (const Case& c : cases) {
        StrongMemo memo;
        for (const SearchPosition& sampled : samplePositions(100 * c.trick, c.trick, 12)) {
            StrongPosition p = strongPositionOf(sampled);
            p.stakes = c.stakes;
            const StrongResult plain = test::plainMinimax(p);
            const StrongResult strong = strongSearch(p, memo);
            EXPECT_EQ(strong.slotValues, plain.slotValues) << "trick " << c.trick;
            EXPECT_EQ(strong.value, plain.value);
            EXPECT_EQ(strong.slot, plain.slot);
        }
    }
}

// The same cards reached by two orders of play stand in other slots; the memo knows them.
TEST(StrongSearch, MemoFindsThePositionReachedByAnotherOrder) {
    StrongPosition first{.mover = hand("Тч Дч 9б 1к Вп"),
                         .other = hand("9ч Кч Тб Дк 1п"),
                         .moverIsDeclarer = true,
                         .moverPoints = 60,
                         .otherPoints = 20,
                         .stakes = {.contract = 100}};
    StrongPosition second = first;
    second.mover = hand("Вп 1к 9б Дч Тч");
    second.other = hand("1п Дк Тб Кч 9ч");

    StrongMemo memo;
    const StrongResult a = strongSearch(first, memo);
    const StrongResult b = strongSearch(second, memo);
    EXPECT_GT(a.nodes, 50);
    EXPECT_EQ(b.nodes, 5);  // one visit per card led, each answered from the memo
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b.slotValues[4 - i], a.slotValues[i]);

    second.moverPoints = 61;  // other points: another position
    EXPECT_GT(strongSearch(second, memo).nodes, 5);
}

TEST(StrongSearch, LeadingTheQueenWithItsKingDeclaresTheMarriage) {
    const StrongPosition p{.mover = hand("Дч Кч"),
                           .other = hand("9к Тк"),
                           .moverIsDeclarer = true,
                           .stakes = {.contract = 100}};
    StrongMemo memo(10);
    const StrongResult r = strongSearch(p, memo);
    // The queen first: 100 for the marriage, both tricks (3 + 4 + 11): the contract is made.
    EXPECT_EQ(marginOfValue(r.slotValues[0]), 100);
    // The king first declares nothing, nor does the queen led alone afterwards.
    EXPECT_EQ(marginOfValue(r.slotValues[1]), -100);
    EXPECT_EQ(r.slot, 1);
}

// The leader of the first trick still holds ten cards: its queen declares nothing. Here the
// declarer takes every trick, so only the marriages tell the leads apart.
TEST(StrongSearch, NoMarriageInTheFirstTrick) {
    const StrongPosition p{.mover = hand("Дч Кч Тч 1ч Вч 9ч Тб 1б Кб Дб"),
                           .other = hand("Тк 1к Кк Дк Вк 9к Тп 1п Кп Дп"),
                           .moverIsDeclarer = true,
                           .stakes = {.contract = 100}};
    StrongMemo memo;
    const StrongResult r = strongSearch(p, memo);
    const int everyCard = 116;
    EXPECT_EQ(r.slotValues[0], declarerValue(p.stakes, everyCard + 80, 0));  // the hundred is lost
    EXPECT_EQ(r.slotValues[2], declarerValue(p.stakes, everyCard + 100 + 80, 0));
    EXPECT_NE(r.slot, 1);
}

// The marriage makes hearts trump: the defender's ace of clubs no longer wins the club lead.
TEST(StrongSearch, TheMarriageChangesTheTrump) {
    const StrongPosition p{.mover = hand("Дч Кч 9ч"),
                           .other = hand("Тк 9к Вк"),
                           .moverIsDeclarer = false,
                           .trump = Suit::Clubs,
                           .stakes = {.contract = 200}};
    StrongMemo memo(10);
    const StrongResult r = strongSearch(p, memo);
    EXPECT_EQ(marginOfValue(r.slotValues[0]), 200 + 100 + 3 + 4 + 11 + 2);  // the hundred and every trick
    EXPECT_EQ(r.slotValues, test::plainMinimax(p).slotValues);
}

}  // namespace
}  // namespace kirra
