/*
 * A fixed numbering of the 24 cards, a check that a deck holds each card exactly once, and a
 * rejection-sampling shuffle built on that numbering.
 */
#include "deck.h"

namespace kirra {

// number must be 1..24. Example: 6 gives index 5, so groups[1] and kSuits[1] make the ten of
// diamonds; 24 gives the ace of spades.
CardCode cardForNumber(int number) {
    static constexpr std::array<Rank, 6> groups{Rank::Nine,  Rank::Ten,  Rank::Jack,
                                                Rank::Queen, Rank::King, Rank::Ace};
    const int index = number - 1;
    return CardCode(groups[index / 4], kSuits[index % 4]);
}

bool Deck::isComplete() const {
    for (int number = 1; number <= kSize; ++number) {
        int copies = 0;
        // The bool comparison adds 0 or 1.
        for (CardCode card : slots_) copies += card == cardForNumber(number);
        if (copies != 1) return false;
    }
    return true;
}

Deck shuffleDeck(Random& random) {
    std::array<bool, Deck::kSize + 1> drawn{};
    Deck deck;
    for (int slot = 1; slot <= Deck::kSize; ++slot) {
        int number;
        // A number already drawn is redrawn, so the 24 slots receive a permutation of 1..24.
        // drawn[0] is never used.
        do {
            number = random.below(Deck::kSize) + 1;
        } while (drawn[number]);
        drawn[number] = true;
        deck[slot] = cardForNumber(number);
    }
    return deck;
}

}  // namespace kirra
