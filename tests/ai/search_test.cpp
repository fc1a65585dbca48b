#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/reference_search.h"
#include "ai/search.h"
#include "ai/search_memo.h"
#include "engine/table_fixture.h"
#include "tools/sample_positions.h"

namespace kirra {
namespace {

using SearchFunction = SearchResult (*)(const SearchPosition&);

SearchResult fastSearch(const SearchPosition& position) {
    SearchMemo memo;
    return searchPlay(position, memo);
}

// Slots 1..n hold the cards, the rest are empty.
std::array<CardCode, 10> hand(const std::string& spaced) {
    std::array<CardCode, 10> slots{};
    const std::vector<CardCode> cards = test::cards(spaced);
    for (std::size_t i = 0; i < cards.size() && i < slots.size(); ++i) slots[i] = cards[i];
    return slots;
}

int triedSlots(const SearchResult& result) {
    int n = 0;
    for (int v : result.slotValues) n += v != kNotTried;
    return n;
}

// The edge cases hold for the fast search and for the reference alike.
class SearchEdgeCases : public testing::TestWithParam<SearchFunction> {
protected:
    SearchResult search(const SearchPosition& position) const { return GetParam()(position); }
};

INSTANTIATE_TEST_SUITE_P(Implementations, SearchEdgeCases,
                         testing::Values(&fastSearch, &test::referenceSearch),
                         [](const testing::TestParamInfo<SearchFunction>& info) {
                             return info.index == 0 ? std::string("Fast")
                                                    : std::string("Reference");
                         });

TEST_P(SearchEdgeCases, DeclarerReachingTheContractExactlyMakesIt) {
    struct Case {
        int moverRole;
        int moverPoints;
        int otherPoints;
        int declarerMargin;
    };
    // The mover leads its ace against a nine: 11 points to the mover. Contract 100.
    const Case cases[] = {
        {1, 89, 5, 100 - 5},            // the declarer ends on exactly 100
        {1, 88, 5, -100 - 5},           // one point short
        {2, 30, 100, 100 - (30 + 11)},  // the declarer has exactly 100 already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << c.moverRole << " points " << c.moverPoints);
        SearchPosition p;
        p.mover = hand("Тч");
        p.other = hand("9ч");
        p.moverRole = c.moverRole;
        p.moverPoints = c.moverPoints;
        p.otherPoints = c.otherPoints;
        p.contract = 100;
        const SearchResult r = search(p);
        EXPECT_EQ(r.slot, 1);
        EXPECT_EQ(r.declarerMargin, c.declarerMargin);
        EXPECT_EQ(r.defenderMargin, -c.declarerMargin);
        EXPECT_EQ(r.slotValues[0], c.moverRole == 1 ? c.declarerMargin : -c.declarerMargin);
    }
}

TEST_P(SearchEdgeCases, LeadingQueenScoresTheMarriageOnlyOncePointsWereTaken) {
    struct Case {
        int moverPoints;
        int otherPoints;
        bool marriage;
    };
    const Case cases[] = {{0, 0, false}, {0, 5, true}, {5, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "points " << c.moverPoints << "/" << c.otherPoints);
        // The defender wins both tricks with its queen and king (7 points) whatever it leads;
        // the declarer stays below the contract of 100: the defender's margin is 100 + its points.
        SearchPosition p;
        p.mover = hand("Дч Кч");
        p.other = hand("9к 9п");
        p.moverRole = 2;
        p.moverPoints = c.moverPoints;
        p.otherPoints = c.otherPoints;
        p.contract = 100;
        const SearchResult r = search(p);
        const int withoutMarriage = 100 + c.moverPoints + 7;
        EXPECT_EQ(r.slotValues[0], withoutMarriage + (c.marriage ? 100 : 0));  // the queen first
        EXPECT_EQ(r.slotValues[1], withoutMarriage);  // the king first: no queen led with a king
    }
}

TEST_P(SearchEdgeCases, CutStopsAfterTheFirstCardBeyondTheBound) {
    struct Case {
        int moverRole;
        bool parentIsDeclarer;
        int bound;
        bool cut;
    };
    const Case cases[] = {
        {2, true, 999, true},  // the defender is already below the declarer's best
        {2, true, -999, false},
        {1, false, -999, true},  // the declarer is already above the defender's best
        {1, false, 999, false},
        {1, true, -999, false},  // the same side moved above: never a cut
        {2, false, 999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << c.moverRole << " bound " << c.bound);
        SearchPosition p;
        p.mover = hand("9ч Кк Тп");
        p.other = hand("1ч 9б Дп");
        p.moverRole = c.moverRole;
        p.moverPoints = 20;
        p.otherPoints = 20;
        p.contract = 100;
        p.bound = c.bound;
        p.parentIsDeclarer = c.parentIsDeclarer;
        const SearchResult r = search(p);
        if (c.cut) {
            // Cards are tried from slot 10 down, so only slot 3 was tried and it is the choice.
            EXPECT_EQ(triedSlots(r), 1);
            EXPECT_NE(r.slotValues[2], kNotTried);
            EXPECT_EQ(r.slot, 3);
        } else {
            EXPECT_EQ(triedSlots(r), 3);
        }
        const int chosen = r.slotValues[r.slot - 1];
        EXPECT_EQ(chosen, c.moverRole == 1 ? r.declarerMargin : r.defenderMargin);
    }
}

TEST_P(SearchEdgeCases, ClaimIsValuedWithoutTryingACard) {
    struct Case {
        std::string other;
        Suit trump;
        bool claims;
    };
    // The declarer wins the led nine of spades with either spade and then leads. With the ace of
    // hearts against a lone jack and no other suit in common it takes all 43 card points left
    // plus the hearts marriage: 143, enough for the contract of 140.
    const Case cases[] = {
        {"Вч 9к 9б Вб", Suit::None, true},
        {"Вч 9к 9б Вб", Suit::Hearts, true},
        {"Вч 9к 9б Вб", Suit::Diamonds, false},  // fewer trumps than the other
        {"Вч 1ч 9б Вб", Suit::None, false},      // the king, second best, is below the ten
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.other << " trump " << static_cast<int>(c.trump));
        SearchPosition p;
        p.mover = hand("Дч Кч Тч 1п Тп");
        p.other = hand(c.other);
        p.led = test::card("9п");
        p.moverRole = 1;
        p.moverPoints = 0;
        p.otherPoints = 20;
        p.contract = 140;
        p.trump = c.trump;
        p.earlyA = true;
        const SearchResult r = search(p);
        if (c.claims) {
            EXPECT_EQ(r.nodes, 3);  // the root and one claim after each of its two answers
            EXPECT_EQ(r.slotValues[3], 140 - 20);
            EXPECT_EQ(r.slotValues[4], 140 - 20);
        } else {
            EXPECT_GT(r.nodes, 3);
        }
    }
}

TEST_P(SearchEdgeCases, OnlyCardOfTheLedSuitIsPlayedAtOnce) {
    struct Case {
        std::string mover;
        int forcedSlot;  // 0: searched
    };
    const Case cases[] = {
        {"9ч 1к Тп", 1},
        {"9ч Тч Тп", 0},  // two hearts
        {"1к 9б Тп", 0},  // no heart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mover);
        SearchPosition p;
        p.mover = hand(c.mover);
        p.other = hand("Дк 9п");
        p.led = test::card("Кч");
        p.moverRole = 2;
        p.moverPoints = 10;
        p.otherPoints = 30;
        p.contract = 100;
        const SearchResult r = search(p);
        if (c.forcedSlot != 0) {
            EXPECT_EQ(r.slot, c.forcedSlot);
            EXPECT_EQ(r.nodes, 1);
            EXPECT_EQ(r.declarerMargin, 0);
            EXPECT_EQ(r.defenderMargin, 0);
            for (int slot = 1; slot <= 10; ++slot)
                EXPECT_EQ(r.slotValues[slot - 1], slot == c.forcedSlot ? 0 : kNotTried);
        } else {
            EXPECT_GT(r.nodes, 1);
        }
    }
}

TEST(TrickWinner, HighestTrumpElseHighestOfTheLedSuit) {
    struct Case {
        const char* led;
        const char* answer;
        Suit trump;
        int winner;
    };
    const Case cases[] = {
        {"Кч", "Тч", Suit::None, 2},   {"Тч", "Кч", Suit::None, 1},   {"9ч", "Тп", Suit::None, 1},
        {"9ч", "9п", Suit::Spades, 2}, {"9п", "Тч", Suit::Spades, 1}, {"Кп", "1п", Suit::Spades, 2},
        {"1п", "Кп", Suit::Spades, 1}, {"Тб", "9к", Suit::Hearts, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.led) + " " + c.answer);
        EXPECT_EQ(trickWinner(test::card(c.led), test::card(c.answer), c.trump), c.winner);
    }
}

TEST(SearchMemo, KeyAddsThePlayedSlotsAsDecimalDigits) {
    struct Case {
        std::vector<int> played;
        std::uint64_t key;
    };
    const Case cases[] = {
        {{}, 0},
        {{3, 7}, 2 + 6 * 10},
        {{1}, 0},
        {{10}, 9},
        {{1, 2, 3}, 0 + 1 * 10 + 2 * 100},
        {{4, 5, 6, 7, 8, 9, 10}, 9876543},
    };
    for (const Case& c : cases) {
        unsigned bits = 0;
        for (int slot : c.played) bits |= 1u << (slot - 1);
        EXPECT_EQ(memoKey(bits), c.key) << testing::PrintToString(c.played);
    }
}

SearchMemo::Probe probe(int cards, std::uint64_t moverKey, int moverRole = 1) {
    return SearchMemo::probe(cards, {moverKey, 0, 10, 20, moverRole});
}

TEST(SearchMemo, BucketKeepsTheFirstEntryOfAKeyAndStopsAt48001) {
    SearchMemo memo;
    memo.store(probe(5, 7), 11);
    memo.store(probe(5, 7), 22);
    ASSERT_NE(memo.find(probe(5, 7)), nullptr);
    EXPECT_EQ(memo.find(probe(5, 7))->declarerMargin, 11);
    EXPECT_EQ(memo.find(probe(5, 7))->defenderMargin, -11);
    EXPECT_EQ(memo.size(5), 2);  // the shadowed entry takes room all the same
    EXPECT_EQ(memo.find(probe(4, 7)), nullptr);
    EXPECT_EQ(memo.find(probe(5, 7, 2)), nullptr);

    // Enough keys to grow the index several times: the first entry of a key stays in front.
    for (std::uint64_t key = 100; key < 100 + SearchMemo::kBucketCapacity; ++key)
        memo.store(probe(5, key), 1);
    EXPECT_EQ(memo.size(5), SearchMemo::kBucketCapacity);
    EXPECT_EQ(memo.find(probe(5, 7))->declarerMargin, 11);
    const std::uint64_t lastStored = 100 + SearchMemo::kBucketCapacity - 3;  // after the two above
    EXPECT_NE(memo.find(probe(5, lastStored)), nullptr);
    EXPECT_EQ(memo.find(probe(5, lastStored + 1)), nullptr);
    memo.store(probe(6, 1), 1);
    EXPECT_EQ(memo.size(6), 1);

    memo.clear();
    EXPECT_EQ(memo.size(5), 0);
    EXPECT_EQ(memo.find(probe(5, 7)), nullptr);
}

void expectSameSearch(const SearchPosition& p, SearchMemo& memo) {
    memo.clear();
    const SearchResult fast = searchPlay(p, memo);
    const SearchResult reference = test::referenceSearch(p);
    EXPECT_EQ(fast.slot, reference.slot);
    EXPECT_EQ(fast.declarerMargin, reference.declarerMargin);
    EXPECT_EQ(fast.defenderMargin, reference.defenderMargin);
    EXPECT_EQ(fast.slotValues, reference.slotValues);
    EXPECT_EQ(fast.nodes, reference.nodes);
}

struct TrickSet {
    int trick;
    int positions;  // fewer where the unrestricted search of a long deal takes seconds
    friend void PrintTo(const TrickSet& set, std::ostream* out) {
        *out << "trick " << set.trick << ", " << set.positions << " positions";
    }
};

class SearchEquivalence : public testing::TestWithParam<TrickSet> {};

INSTANTIATE_TEST_SUITE_P(SampledDeals, SearchEquivalence,
                         testing::Values(TrickSet{2, 3}, TrickSet{3, 3}, TrickSet{4, 12},
                                         TrickSet{5, 30}, TrickSet{6, 40}, TrickSet{7, 40},
                                         TrickSet{8, 40}, TrickSet{9, 40}),
                         [](const testing::TestParamInfo<TrickSet>& info) {
                             return "Trick" + std::to_string(info.param.trick);
                         });

TEST_P(SearchEquivalence, FastSearchMatchesTheReference) {
    SearchMemo memo;
    for (int seed = 1; seed <= GetParam().positions; ++seed) {
        for (int flags = 0; flags < 4; ++flags) {
            SearchPosition p = samplePosition(seed, GetParam().trick);
            p.earlyA = flags & 1;
            p.earlyB = flags & 2;
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " earlyA " << p.earlyA << " earlyB " << p.earlyB);
            expectSameSearch(p, memo);
        }
    }
}

TEST(SearchEquivalenceWithAFullMemoBucket, FastSearchMatchesTheReference) {
    SearchPosition p = samplePosition(19, 2);
    p.earlyA = false;
    p.earlyB = true;
    SearchMemo memo;
    expectSameSearch(p, memo);
    bool filled = false;
    for (int cards = SearchMemo::kMinCards; cards <= SearchMemo::kMaxCards; ++cards)
        filled |= memo.size(cards) == SearchMemo::kBucketCapacity;
    EXPECT_TRUE(filled) << "the position no longer fills a bucket; pick another seed";
}

}  // namespace
}  // namespace kirra
