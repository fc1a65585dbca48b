#pragma once

#include "engine/hand.h"

namespace kirra {

inline constexpr int kSuitPatterns = 64;

// One suit of a hand as the suit-holding table values it, with the marriage value resolved.
struct SuitEvaluation {
    int pattern;  // SuitPattern 1..64 (1: all six ranks, 64: void)
    int tricksA;
    int pointsA;
    int tricksB;
    int pointsB;
    bool marriageBound;  // worth depends on declaring the marriage; only the best such suit counts
    double expectation;  // finer strength figure for near-ties
};

// Bit i set when the suit holds kRanks[i], over hand slots 1..slots.
int rankMask(const Hand& hand, Suit suit, int slots);
// The SuitPattern of a six-bit rank mask.
int patternOfMask(int mask);

// SuitPattern of the suit in slots 1..10.
int suitPatternIndex(const Hand& hand, Suit suit);
// The table row of the suit over every occupied slot.
SuitEvaluation evaluateSuitHolding(const Hand& hand, Suit suit);

}  // namespace kirra
