#pragma once

#include "engine/game_state.h"
#include "engine/rules.h"

namespace kirra {

// What the end of a deal is worth on the two score boards: the contract made or failed, the
// defender's points (rounded, or not written off on the barrel) and a bolt penalty for a seat
// that takes nothing when its next bolt is the punished one.
struct DealStakes {
    int contract = 0;
    bool roundTo5 = false;
    bool defenderOnBarrel = false;
    bool declarerBoltCosts = false;
    bool defenderBoltCosts = false;
};

// The stakes of the deal in play.
DealStakes dealStakes(const GameState& state, const Rules& rules);

// The declarer's gain over the defender on the score boards (each writes off from its score) for
// the deal's final points, the laid-away cards and the second talon credited to the declarer.
int declarerMargin(const DealStakes& stakes, int declarerPoints, int defenderPoints);

// A deal's end as the strong search values it: the score boards first, then the declarer's points
// over the defender's. Where the boards come out alike in every layout searched, the card that
// takes more points still stands better in the layouts that were not. The points never reach half
// the scale, so a better margin always wins.
inline constexpr int kMarginScale = 1024;
int declarerValue(const DealStakes& stakes, int declarerPoints, int defenderPoints);
int marginOfValue(int value);

}  // namespace kirra
