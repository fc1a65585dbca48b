#pragma once

#include <array>

#include "card.h"

namespace kirra {

// One seat's cards: ten dealt plus room for the two talon cards. Slots are numbered 1..12 and
// kept sorted and compacted: slots beyond count hold the empty card.
class Hand {
public:
    static constexpr int kSlots = 12;

    CardCode& operator[](int slot) { return slots_[slot - 1]; }
    CardCode operator[](int slot) const { return slots_[slot - 1]; }
    int count() const { return count_; }

    // Whether the card stands among slots 1..n, and at which slot (0 when absent).
    bool holds(CardCode card, int n = kSlots) const { return slotOf(card, n) != 0; }
    int slotOf(CardCode card, int n = kSlots) const;
    // Whether any of slots 1..n holds a card of the suit.
    bool holdsSuit(Suit suit, int n = kSlots) const;

    // Reorders the slots for the given trump and recounts: suit by suit in the trump's order, each
    // suit from nine up to ace, empty slots last.
    void sort(Suit trump);

    friend bool operator==(const Hand&, const Hand&) = default;

private:
    std::array<CardCode, kSlots> slots_{};
    int count_ = 0;
};

// The left-to-right suit order of a hand for a trump: the trump always last, colours alternating.
const std::array<Suit, 4>& suitOrder(Suit trump);

}  // namespace kirra
