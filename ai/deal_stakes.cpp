/*
 * Reduces a deal's end to one integer for the strong search. dealStakes gathers the contract,
 * rounding, barrel and bolt conditions. declarerMargin turns final points into the score-board
 * difference, and declarerValue scales that by kMarginScale and adds the points difference.
 * marginOfValue recovers the margin from such a value.
 */
#include "deal_stakes.h"

#include "engine/scoring.h"

namespace kirra {

namespace {

// Bolts cost only when one more bolt would reach the limit for the configured penalty.
bool boltCosts(const GameState& state, const Rules& rules, int seat) {
    return rules.bolts && state.bolts[seat] + 1 >= boltLimit(rules.boltPenalty);
}

}  // namespace

DealStakes dealStakes(const GameState& state, const Rules& rules) {
    const int declarer = state.declarer, defender = state.defender();
    return {.contract = state.contract,
            .roundTo5 = rules.roundTo5,
            .defenderOnBarrel = rules.barrel && state.remaining[defender] <= kBarrelThreshold,
            .declarerBoltCosts = boltCosts(state, rules, declarer),
            .defenderBoltCosts = boltCosts(state, rules, defender)};
}

// For example, with contract 120 and points 130 to 40, not on the barrel and without rounding, the
// margin is 120 - 40 = 80. Had the declarer taken 110, it would be -120 - 40 = -160.
int declarerMargin(const DealStakes& stakes, int declarerPoints, int defenderPoints) {
    int margin = declarerPoints >= stakes.contract ? stakes.contract : -stakes.contract;
    if (!stakes.defenderOnBarrel) margin -= stakes.roundTo5 ? roundedTo5(defenderPoints) : defenderPoints;
    if (stakes.declarerBoltCosts && declarerPoints == 0) margin -= kBoltPenaltyPoints;
    if (stakes.defenderBoltCosts && defenderPoints == 0) margin += kBoltPenaltyPoints;
    return margin;
}

// Continuing the example, the value is 80 · 1024 + 90 = 82010.
int declarerValue(const DealStakes& stakes, int declarerPoints, int defenderPoints) {
    return declarerMargin(stakes, declarerPoints, defenderPoints) * kMarginScale + declarerPoints - defenderPoints;
}

// Rounds to the nearest margin symmetrically about zero. For example, (82010 + 512) / 1024 = 80,
// and (-82010 - 511) / 1024 truncates to -80.
int marginOfValue(int value) {
    const int half = kMarginScale / 2;
    return (value >= 0 ? value + half : value - half + 1) / kMarginScale;
}

}  // namespace kirra
