#pragma once

#include <array>

#include "engine/card.h"

namespace kirra {

struct GameState;

// The cards a computer seat knows are not in its opponent's hand, in the order it learnt them:
// its own ten dealt cards first, then the talon when it declared, then every card played and
// the suits the opponent showed out of.
class KnownOutList {
public:
    static constexpr int kSize = 24;

    void clear() { entries_ = {}; }
    void add(CardCode card);
    void addSuit(Suit suit);
    bool contains(CardCode card) const;
    // Among the first ten entries: the seat's own dealt cards.
    bool wasDealtOwn(CardCode card) const;
    CardCode operator[](int entry) const { return entries_[entry - 1]; }

    // The card just put on the table by either seat, and what the opponent's answer to this
    // seat's lead shows.
    void cardPlayed(const GameState& state, int ownSeat);

private:
    std::array<CardCode, kSize> entries_{};
};

}  // namespace kirra
