#pragma once

#include "engine/computer_player.h"
#include "engine/random.h"

namespace kirra {

// The weakest sensible player: passes at once unless it must open, lays away two random cards
// and keeps the bid as contract, plays a uniformly random legal card. A baseline for measuring
// the computer player, and a legal-move driver for headless games.
class RandomPlayer : public ComputerPlayer {
public:
    explicit RandomPlayer(Random& random) : random_(random) {}

    int computeBidLimit(const GameState& state, int seat) override;
    DiscardChoice chooseDiscardAndContract(const GameState& state, int seat, int bid) override;
    int chooseCard(const GameState& state, int seat) override;

private:
    Random& random_;
};

}  // namespace kirra
