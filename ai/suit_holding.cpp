/*
 * Rates one suit of a hand by looking up its holding in a fixed 64-row table, one row per subset
 * of the suit's six ranks. Each row's holding is written as text. maskOfHolding turns that text
 * into a 6-bit mask by rank position in kRanks at compile time, both to build the mask-to-pattern
 * lookup and to prove with a static_assert that every mask has exactly one row. At run time the
 * hand's cards of the suit become the same kind of mask, which picks the pattern and then the row,
 * whose point cells are resolved against the suit's marriage value.
 */
#include "suit_holding.h"

#include <array>
#include <string_view>

namespace kirra {

namespace {

// Points written "M + k": the suit's marriage value plus k.
struct PointsCell {
    // When this is set, resolve adds the suit's marriage value M to k: the cell {true, 28} gives M
    // + 28, and {false, 45} gives 45.
    bool plusMarriage;
    int k;
    int resolve(int marriage) const { return (plusMarriage ? marriage : 0) + k; }
};

// evaluateSuitHolding copies a row's trick counts, resolved points, marriageBound and expectation
// into the SuitEvaluation in this order.
struct Row {
    std::string_view holding;  // ranks held, from the highest; empty for a void
    int tricksA;
    PointsCell pointsA;
    int tricksB;
    PointsCell pointsB;
    bool marriageBound;
    double expectation;
};

// The suit-holding table, rows in pattern order 1..64.
constexpr Row kRows[kSuitPatterns] = {
    {"A 10 K Q J 9", 6, {true, 57}, 6, {true, 57}, false, 6},  // 1
    {"10 K Q J 9", 4, {true, 28}, 0, {true, 0}, true, 4},  // 2
    {"A K Q J 9", 5, {true, 45}, 5, {true, 45}, false, 5},  // 3
    {"A 10 Q J 9", 5, {false, 45}, 5, {false, 45}, false, 5},  // 4
    {"A 10 K J 9", 5, {false, 46}, 5, {false, 46}, false, 5},  // 5
    {"A 10 K Q 9", 5, {true, 47}, 5, {true, 47}, false, 5},  // 6
    {"A 10 K Q J", 5, {true, 49}, 5, {true, 49}, false, 5},  // 7
    {"K Q J 9", 2, {true, 8}, 0, {true, 0}, true, 2.5},  // 8
    {"A Q J 9", 1, {false, 15}, 1, {false, 15}, false, 3.5},  // 9
    {"A 10 J 9", 4, {false, 35}, 4, {false, 35}, false, 4},  // 10
    {"A 10 K 9", 4, {false, 37}, 4, {false, 37}, false, 4},  // 11
    {"A 10 K Q", 4, {true, 40}, 4, {true, 40}, false, 4},  // 12
    {"10 Q J 9", 0, {false, 0}, 0, {false, 0}, false, 2.5},  // 13
    {"10 K J 9", 0, {false, 0}, 0, {false, 0}, false, 3.4},  // 14
    {"10 K Q 9", 3, {true, 20}, 0, {true, 0}, true, 3.4},  // 15
    {"10 K Q J", 3, {true, 22}, 0, {true, 0}, true, 3.4},  // 16
    {"A K J 9", 1, {false, 14}, 1, {false, 14}, false, 3.5},  // 17
    {"A K Q 9", 3, {true, 21}, 1, {true, 13}, true, 3.5},  // 18
    {"A K Q J", 3, {true, 23}, 1, {true, 11}, true, 3.5},  // 19
    {"A 10 Q 9", 4, {false, 43}, 4, {false, 43}, false, 4},  // 20
    {"A 10 Q J", 4, {false, 39}, 4, {false, 39}, false, 4},  // 21
    {"A 10 K J", 4, {false, 39}, 4, {false, 39}, false, 4},  // 22
    {"A 10 K", 3, {false, 32}, 3, {false, 32}, false, 3},  // 23
    {"A 10 Q", 2, {false, 23}, 2, {false, 23}, false, 2.8},  // 24
    {"A 10 J", 2, {false, 24}, 2, {false, 24}, false, 2.7},  // 25
    {"A 10 9", 2, {false, 26}, 2, {false, 26}, false, 2.8},  // 26
    {"A K Q", 2, {true, 17}, 1, {true, 11}, true, 2.7},  // 27
    {"A K J", 1, {false, 11}, 1, {false, 11}, false, 2.4},  // 28
    {"A K 9", 1, {false, 13}, 1, {false, 13}, false, 2.4},  // 29
    {"A Q J", 1, {false, 11}, 1, {false, 11}, false, 2.3},  // 30
    {"A Q 9", 1, {false, 13}, 1, {false, 13}, false, 2.3},  // 31
    {"A J 9", 1, {false, 14}, 1, {false, 14}, false, 2.3},  // 32
    {"10 K Q", 2, {true, 11}, 0, {true, 0}, true, 2},  // 33
    {"10 K J", 0, {false, 0}, 0, {false, 0}, false, 1.8},  // 34
    {"10 K 9", 0, {false, 0}, 0, {false, 0}, false, 1.8},  // 35
    {"10 Q J", 0, {false, 0}, 0, {false, 0}, false, 1.8},  // 36
    {"10 Q 9", 0, {false, 0}, 0, {false, 0}, false, 1.7},  // 37
    {"10 J 9", 0, {false, 0}, 0, {false, 0}, false, 1.7},  // 38
    {"K Q J", 1, {true, 2}, 0, {true, 0}, true, 1.4},  // 39
    {"K Q 9", 0, {true, 12}, 0, {true, 0}, true, 1.3},  // 40
    {"K J 9", 0, {false, 0}, 0, {false, 0}, false, 1.2},  // 41
    {"Q J 9", 0, {false, 0}, 0, {false, 0}, false, 1.1},  // 42
    {"A 9", 1, {false, 13}, 1, {false, 13}, false, 1.3},  // 43
    {"A J", 1, {false, 11}, 1, {false, 11}, false, 1.2},  // 44
    {"A Q", 1, {false, 11}, 1, {false, 11}, false, 1.1},  // 45
    {"A K", 1, {false, 11}, 1, {false, 11}, false, 1.3},  // 46
    {"A 10", 2, {false, 23}, 2, {false, 23}, false, 2},  // 47
    {"10 K", 0, {false, 0}, 0, {false, 0}, false, 1},  // 48
    {"10 Q", 0, {false, 0}, 0, {false, 0}, false, 0.9},  // 49
    {"10 J", 0, {false, 0}, 0, {false, 0}, false, 0.9},  // 50
    {"10 9", 0, {false, 0}, 0, {false, 0}, false, 0.8},  // 51
    {"K Q", 0, {true, 0}, 0, {true, 0}, true, 0.1},  // 52
    {"K J", 0, {false, 0}, 0, {false, 0}, false, 0.1},  // 53
    {"K 9", 0, {false, 0}, 0, {false, 0}, false, 0.1},  // 54
    {"Q J", 0, {false, 0}, 0, {false, 0}, false, 0.1},  // 55
    {"Q 9", 0, {false, 0}, 0, {false, 0}, false, 0.1},  // 56
    {"J 9", 0, {false, 0}, 0, {false, 0}, false, 0.1},  // 57
    {"A", 1, {false, 11}, 1, {false, 11}, false, 1},  // 58
    {"10", 0, {false, 0}, 0, {false, 0}, false, 0},  // 59
    {"K", 0, {false, 0}, 0, {false, 0}, false, 0.05},  // 60
    {"Q", 0, {false, 0}, 0, {false, 0}, false, 0.1},  // 61
    {"J", 0, {false, 0}, 0, {false, 0}, false, 0.1},  // 62
    {"9", 0, {false, 0}, 0, {false, 0}, false, 0.15},  // 63
    {"", 0, {false, 0}, 0, {false, 0}, false, 0},  // 64
};

// Gives the rank at position i of kRanks bit i; a rank missing from kRanks gives 0 and so sets
// nothing.
constexpr int rankBit(Rank rank) {
    for (int i = 0; i < 6; ++i)
        if (kRanks[i] == rank) return 1 << i;
    return 0;
}

// Reads one character per rank and skips spaces. '1' stands for 10, so the extra ++i skips the '0'
// after it. "A 10 K" sets the Ace, Ten and King bits.
constexpr int maskOfHolding(std::string_view holding) {
    int mask = 0;
    for (std::size_t i = 0; i < holding.size(); ++i) {
        switch (holding[i]) {
        case 'A': mask |= rankBit(Rank::Ace); break;
        case '1': mask |= rankBit(Rank::Ten); ++i; break;
        case 'K': mask |= rankBit(Rank::King); break;
        case 'Q': mask |= rankBit(Rank::Queen); break;
        case 'J': mask |= rankBit(Rank::Jack); break;
        case '9': mask |= rankBit(Rank::Nine); break;
        default: break;
        }
    }
    return mask;
}

// Indexed by the 6-bit mask, each entry holds the 1-based pattern number; the lookup is built at
// compile time from the table.
struct PatternByMask {
    std::array<int, 64> pattern{};
    constexpr PatternByMask() {
        for (int p = 1; p <= kSuitPatterns; ++p) pattern[maskOfHolding(kRows[p - 1].holding)] = p;
    }
};

constexpr PatternByMask kPatternByMask;

// Every one of the 64 holdings has exactly one row.
constexpr bool everyHoldingOnce() {
    std::array<int, 64> seen{};
    for (const Row& row : kRows) ++seen[maskOfHolding(row.holding)];
    for (int n : seen)
        if (n != 1) return false;
    return true;
}
static_assert(everyHoldingOnce());

}  // namespace

// Only slots 1 up to the smaller of slots and Hand::kSlots are read, so suitPatternIndex looks at
// the first 10 slots while evaluateSuitHolding reads all of them. Two cards of one rank set the
// same bit.
int rankMask(const Hand& hand, Suit suit, int slots) {
    int mask = 0;
    for (int slot = 1; slot <= slots && slot <= Hand::kSlots; ++slot) {
        const CardCode card = hand[slot];
        if (!card.isEmpty() && card.suit() == suit) mask |= rankBit(card.rank());
    }
    return mask;
}

// Masking with 63 keeps any int inside the 64-entry lookup.
int patternOfMask(int mask) { return kPatternByMask.pattern[mask & 63]; }

int suitPatternIndex(const Hand& hand, Suit suit) { return patternOfMask(rankMask(hand, suit, 10)); }

SuitEvaluation evaluateSuitHolding(const Hand& hand, Suit suit) {
    const int pattern = patternOfMask(rankMask(hand, suit, Hand::kSlots));
    // Patterns are 1-based, and the static_assert ensures that every mask has one, so pattern - 1
    // always indexes a real row.
    const Row& row = kRows[pattern - 1];
    const int m = marriageValue(suit);
    return {pattern,
            row.tricksA,
            row.pointsA.resolve(m),
            row.tricksB,
            row.pointsB.resolve(m),
            row.marriageBound,
            row.expectation};
}

}  // namespace kirra
