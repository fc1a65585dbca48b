#pragma once

#include <array>

#include "card.h"
#include "random.h"

namespace kirra {

// The 24 cards of one deal in dealt order, slots 1..24: 1-10 to seat 1, 11-20 to seat 2,
// 21-22 the talon, 23-24 the second talon (as the dealer sees it).
class Deck {
public:
    static constexpr int kSize = 24;

    CardCode& operator[](int slot) { return slots_[slot - 1]; }
    CardCode operator[](int slot) const { return slots_[slot - 1]; }

    // Whether the deck holds each of the 24 cards exactly once.
    bool isComplete() const;

    friend bool operator==(const Deck&, const Deck&) = default;

private:
    std::array<CardCode, kSize> slots_{};
};

// The fixed card of a drawn number 1..24: nines, tens, jacks, queens, kings, aces, each group in
// the suit order hearts, diamonds, clubs, spades.
CardCode cardForNumber(int number);

// A fresh random order: 24 uniform draws of 1..24, a repeated number drawn again.
Deck shuffleDeck(Random& random);

// Where the dealing program's decks come from: shuffled in play, replayed in tools and tests.
class DeckSource {
public:
    virtual ~DeckSource() = default;
    virtual Deck nextDeck() = 0;
};

class ShuffledDecks : public DeckSource {
public:
    explicit ShuffledDecks(Random& random) : random_(random) {}
    Deck nextDeck() override { return shuffleDeck(random_); }

private:
    Random& random_;
};

}  // namespace kirra
