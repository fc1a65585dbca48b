#pragma once

#include <string>

#include "engine/deck.h"

namespace kirra::test {

// Slot n holds card number n: the nines, tens, jacks, queens, kings and aces in suit order.
inline Deck orderedDeck() {
    Deck deck;
    for (int slot = 1; slot <= Deck::kSize; ++slot) deck[slot] = cardForNumber(slot);
    return deck;
}

inline std::string blanks(std::size_t n) { return std::string(n, ' '); }

}  // namespace kirra::test
