/*
 * Maintains a fixed list of 24 cards known to be outside the opponent's hand, kept in the order
 * they were learnt, and infers voids from the opponent's answers.
 */
#include "known_out_list.h"

#include "engine/game_state.h"

namespace kirra {

// Empty cards and duplicates are ignored. Once all 24 entries are filled, further cards are
// dropped.
void KnownOutList::add(CardCode card) {
    if (card.isEmpty() || contains(card)) return;
    for (CardCode& entry : entries_)
        if (entry.isEmpty()) {
            entry = card;
            return;
        }
}

void KnownOutList::addSuit(Suit suit) {
    for (Rank rank : kRanks) add(CardCode(rank, suit));
}

bool KnownOutList::contains(CardCode card) const {
    for (CardCode entry : entries_)
        if (entry == card) return true;
    return false;
}

// This depends on the seat's own ten being the first cards added after clear.
bool KnownOutList::wasDealtOwn(CardCode card) const {
    for (int i = 0; i < 10; ++i)
        if (entries_[i] == card) return true;
    return false;
}

void KnownOutList::cardPlayed(const GameState& state, int ownSeat) {
    const int position = state.cardInTrick;
    const CardCode card = state.trickCards[position - 1];
    add(card);
    // Only the opponent's answer to this seat's lead shows anything. Failing to follow proves it
    // holds none of the led suit. Not trumping when it could means it holds no trumps either.
    if (position != 2 || state.trickLeader != ownSeat) return;
    if (card.suit() == state.leadSuit) return;
    addSuit(state.leadSuit);
    if (state.trump != Suit::None && state.leadSuit != state.trump && card.suit() != state.trump)
        addSuit(state.trump);
}

}  // namespace kirra
