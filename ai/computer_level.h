#pragma once

#include "engine/game_state.h"

namespace kirra {

// How the computer plays its cards: as the faithful player, or with the strong search.
enum class ComputerLevel { Faithful, Strong };

// The level of the computer opponent in a game: the chosen one only in a game against the
// computer of the local club; account and tournament games and games against a person keep the
// faithful player, so that their results compare with everybody's.
inline ComputerLevel levelForGame(ComputerLevel chosen, GameMode mode, int profileSlot) {
    const bool againstComputer = mode == GameMode::Local && profileSlot != kAccountProfile &&
                                 profileSlot != kTournamentProfile;
    return againstComputer ? chosen : ComputerLevel::Faithful;
}

}  // namespace kirra
