#pragma once

#include <memory>
#include <vector>

#include "card_choice.h"
#include "engine/rules.h"
#include "strong_memo.h"

namespace kirra {

// Layouts drawn per choice by the cards the seat holds (2..9); when the unseen cards allow no
// more layouts than this, every one of them is searched.
int strongSampleCount(int cardsHeld);

// The strong level's card: after the first trick, the exact values of every legal card summed
// over layouts of the unseen cards, each weighed by how well it explains the opponent's auction
// and talon; the first trick by the faithful rule.
class StrongCardChooser {
public:
    // opponentPlayed: the cards the opponent has put on the table in this deal.
    CardChoice choose(const GameState& state, int seat, const Rules& rules, const KnownOutList& known,
                      const std::vector<CardCode>& opponentPlayed, Random& random,
                      const Progress& progress = {});

private:
    // One memo per thread, kept from choice to choice so that none is allocated while thinking.
    std::vector<std::unique_ptr<StrongMemo>> memos_;
};

}  // namespace kirra
