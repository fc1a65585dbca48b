#pragma once

#include "per_seat.h"
#include "rules.h"

namespace kirra {

// A deal's effect on the game score, after the declarer's laid-away and second-talon points
// have been added to his deal points.
struct DealScore {
    PerSeat<int> remaining;
    PerSeat<int> bolts;
    bool contractMade = false;
    int boltPenalties = 0;  // 0..2
    bool gameOver = false;  // a score at or below zero
};

DealScore scoreDealPoints(const Rules& rules, int declarer, int contract,
                          const PerSeat<int>& dealPoints, PerSeat<int> remaining,
                          PerSeat<int> bolts);

// The bolt count at which a penalty falls, by penalty rule.
int boltLimit(int penaltyRule);

// The defender's points rounded to the nearest multiple of 5 (remainders 1, 2 down; 3, 4 up).
int roundedTo5(int points);

// Final margin of each seat: positive for the seat that is ahead.
PerSeat<int> finalMargins(const PerSeat<int>& remaining);

}  // namespace kirra
