#include "deal_stakes.h"

namespace kirra {

namespace {

int boltsPunishedAt(int rule) { return rule == 3 ? 5 : 3; }

bool boltCosts(const GameState& state, const Rules& rules, int seat) {
    return rules.bolts && state.bolts[seat] + 1 >= boltsPunishedAt(rules.boltPenalty);
}

int roundedTo5(int points) {
    static constexpr int shift[] = {0, -1, -2, 2, 1};
    return points + shift[points % 5];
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

int declarerMargin(const DealStakes& stakes, int declarerPoints, int defenderPoints) {
    int margin = declarerPoints >= stakes.contract ? stakes.contract : -stakes.contract;
    if (!stakes.defenderOnBarrel) margin -= stakes.roundTo5 ? roundedTo5(defenderPoints) : defenderPoints;
    if (stakes.declarerBoltCosts && declarerPoints == 0) margin -= kBoltPenaltyPoints;
    if (stakes.defenderBoltCosts && defenderPoints == 0) margin += kBoltPenaltyPoints;
    return margin;
}

}  // namespace kirra
