/*
 * Chooses without judgement: a bid limit of 0, two random slots laid away with the bid kept as
 * contract, and a uniformly random card the engine does not call illegal.
 */
#include "random_player.h"

#include <vector>

#include "engine/engine.h"

namespace kirra {

int RandomPlayer::computeBidLimit(const GameState&, int) { return 0; }

DiscardChoice RandomPlayer::chooseDiscardAndContract(const GameState& state, int seat, int bid) {
    const int count = state.hands[seat].count();
    const int first = random_.below(count) + 1;
    int second = random_.below(count - 1) + 1;
    // Drawing from count-1 values and stepping over first keeps the two slots distinct.
    if (second >= first) ++second;
    return {{first, second}, bid};
}

int RandomPlayer::chooseCard(const GameState& state, int seat) {
    std::vector<int> legal;
    for (int slot = 1; slot <= state.hands[seat].count(); ++slot)
        if (!isIllegalCard(state, seat, slot)) legal.push_back(slot);
    return legal[random_.below(static_cast<int>(legal.size()))];
}

}  // namespace kirra
