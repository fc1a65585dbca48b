/*
 * Finds and reorders the cards of a Hand. suitOrder picks one of four fixed suit sequences for a
 * trump, with spades and no trump sharing one. sort rebuilds the slots by walking that sequence
 * and each rank in kRanks order, which keeps the hand compacted for slotOf and holdsSuit.
 */
#include "hand.h"

namespace kirra {

const std::array<Suit, 4>& suitOrder(Suit trump) {
    using enum Suit;
    static constexpr std::array<Suit, 4> noTrumpOrSpades{Hearts, Clubs, Diamonds, Spades};
    static constexpr std::array<Suit, 4> clubsTrump{Hearts, Spades, Diamonds, Clubs};
    static constexpr std::array<Suit, 4> diamondsTrump{Clubs, Hearts, Spades, Diamonds};
    static constexpr std::array<Suit, 4> heartsTrump{Clubs, Diamonds, Spades, Hearts};
    switch (trump) {
    case Clubs: return clubsTrump;
    case Diamonds: return diamondsTrump;
    case Hearts: return heartsTrump;
    case Spades:
    case None: break;
    }
    return noTrumpOrSpades;
}

// Returns the first matching slot. n is clamped to kSlots, and an n of 0 or less finds nothing.
int Hand::slotOf(CardCode card, int n) const {
    for (int slot = 1; slot <= n && slot <= kSlots; ++slot)
        if ((*this)[slot] == card) return slot;
    return 0;
}

bool Hand::holdsSuit(Suit suit, int n) const {
    for (int slot = 1; slot <= n && slot <= kSlots; ++slot)
        if (!(*this)[slot].isEmpty() && (*this)[slot].suit() == suit) return true;
    return false;
}

void Hand::sort(Suit trump) {
    std::array<CardCode, kSlots> sorted{};
    int k = 0;
    for (Suit suit : suitOrder(trump))
        for (Rank rank : kRanks)
            for (CardCode card : slots_)
                if (card == CardCode(rank, suit)) sorted[k++] = card;
    // A slot whose card equals no CardCode(rank, suit) from the loops, such as an empty slot, is
    // left out. The unfilled tail of sorted keeps its default value, and count_ is the number of
    // cards placed.
    slots_ = sorted;
    count_ = k;
}

}  // namespace kirra
