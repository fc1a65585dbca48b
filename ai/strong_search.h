#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "deal_stakes.h"
#include "engine/card.h"

namespace kirra {

class StrongMemo;

// A position of the play with both hands known, seen from the side to move.
struct StrongPosition {
    std::array<CardCode, 10> mover{};  // hand slots 1..10 as [0..9]; empty where played
    std::array<CardCode, 10> other{};
    CardCode led{};  // the card on the table when the mover answers; empty when it leads
    bool moverIsDeclarer = true;
    int moverPoints = 0;  // everything counted so far, the declarer's credited cards included
    int otherPoints = 0;
    Suit trump = Suit::None;
    DealStakes stakes;
};

// Below every value a deal's end can have.
inline constexpr int kStrongNotTried = std::numeric_limits<int>::min();

// Values as declarerValue gives them, seen from the mover's side.
struct StrongResult {
    int slot = 0;   // a best slot 1..10 of the mover (the first on ties)
    int value = 0;  // its value for the mover
    std::array<int, 10> slotValues{};  // the mover's exact value per slot, kStrongNotTried where illegal
    std::int64_t nodes = 0;
};

// Plays the rest of the deal out with perfect play by both sides, every legal card tried, and
// values every legal card of the mover exactly. The memo must hold values of these stakes only.
StrongResult strongSearch(const StrongPosition& position, StrongMemo& memo);

}  // namespace kirra
