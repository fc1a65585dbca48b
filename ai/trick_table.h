#pragma once

#include <array>

#include "engine/card.h"

namespace kirra {

// The searches number cards suit * 6 + strength - 1, suits in the order of kSuits; suit 4
// stands for no trump.
inline constexpr int kNoTrumpSuit = 4;

int searchSuit(Suit suit);  // kNoTrumpSuit for none
int searchNumber(CardCode card);
CardCode searchCard(int number);

// Whether an answer wins the trick, by led card, answer and trump: the engine's rule as a table,
// so that no search writes the rule again.
struct TrickTable {
    TrickTable();
    std::array<std::array<std::array<bool, 5>, 24>, 24> answerWins{};
};

extern const TrickTable kTrickTable;

inline bool answerWins(int led, int answer, int trump) { return kTrickTable.answerWins[led][answer][trump]; }

}  // namespace kirra
