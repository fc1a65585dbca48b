#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/game_state.h"
#include "engine/random.h"
#include "known_out_list.h"
#include "search.h"

namespace kirra {

struct CardChoice {
    int slot = 0;
    // Set when the opponent's hand was fully known: the chosen card's margin from the opponent's
    // side, for the result box (only when not 0).
    std::optional<int> predictedMargin;
    int samples = 0;
    std::int64_t nodes = 0;
};

// Reports the sampling progress in percent; may be called from several threads.
using Progress = std::function<void(int percent)>;

// The card a computer seat plays: fixed rules in the first trick, otherwise the sum of the
// search's values over random layouts of the unseen cards.
CardChoice chooseComputerCard(const GameState& state, int seat, const KnownOutList& known,
                              Random& random, const Progress& progress = {});

// The first-trick card (the seat still holds ten cards).
int firstTrickCard(const GameState& state, int seat);

// The slot played without a search: the first trick's rule with ten cards, the last card.
std::optional<int> cardWithoutSearch(const GameState& state, int seat);

// The slot with the largest summed value among those searched (the first on ties); when leading,
// the first equal one whose higher cards this seat was dealt (an ace always) goes before it.
int pickSlot(const std::array<int, 10>& sums, const std::array<bool, 10>& searched, bool leading,
             const Hand& own, const KnownOutList& known);

// The search's root for the seat to move: its hand, the led card, its role, contract, trump and
// the early-trick flags; the opponent's hand and the points are the caller's.
SearchPosition searchRoot(const GameState& state, int seat);

// Samples per choice by the number of cards the seat holds (2..9).
int sampleCount(int cardsHeld);

}  // namespace kirra
