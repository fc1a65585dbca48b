/*
 * Connects the engine's computer seat to the bidding table and the card choosers. Bids and
 * discards go to the free functions on the seat's hand. Card play goes to chooseComputerCard at
 * the faithful level and to the strong chooser otherwise. Rules fixed in the game state take
 * precedence over the options. The talon and card-play notifications fill known_ and
 * opponentPlayed_, which both choosers read.
 */
#include "computer.h"

#include "bidding.h"

namespace kirra {

int Computer::computeBidLimit(const GameState& state, int seat) {
    return kirra::computeBidLimit(state.hands[seat]);
}

DiscardChoice Computer::chooseDiscardAndContract(const GameState& state, int seat, int bid) {
    const Rules rules = state.fixedRules.value_or(options_.rules());
    return kirra::chooseDiscardAndContract(state.hands[seat], bid, rules.roundTo5);
}

int Computer::chooseCard(const GameState& state, int) { return chooseCardWithDetails(state).slot; }

CardChoice Computer::chooseCardWithDetails(const GameState& state, const Progress& progress) {
    if (level_ == ComputerLevel::Faithful) return chooseComputerCard(state, seat_, known_, random_, progress);
    const Rules rules = state.fixedRules.value_or(options_.rules());
    return strong_.choose(state, seat_, rules, known_, opponentPlayed_, random_, progress);
}

// The card just played is at index cardInTrick - 1. It joins opponentPlayed_ only when it was not
// this seat's own.
void Computer::cardPlayed(const GameState& state) {
    known_.cardPlayed(state, seat_);
    const int position = state.cardInTrick;
    if (state.trickCardSeat(position - 1) != seat_) opponentPlayed_.push_back(state.trickCards[position - 1]);
}

// The own ten are added first, after dealStarted cleared the list. That keeps them in the first
// ten entries, where wasDealtOwn looks. The talon is added only when this seat declared.
void Computer::talonTaken(const PerSeat<Hand>& handsBeforeTalon,
                          const std::array<CardCode, 2>& talon, int declarer) {
    const Hand& own = handsBeforeTalon[seat_];
    for (int slot = 1; slot <= 10; ++slot) known_.add(own[slot]);
    if (declarer == seat_)
        for (CardCode card : talon) known_.add(card);
}

}  // namespace kirra
