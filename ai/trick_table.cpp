/*
 * Numbers the 24 cards for searches and precomputes, once at static initialization, whether an
 * answering card beats a led card under each of the four trumps or no trump. It asks the engine's
 * trickWinnerIndex for every one of the 24 × 24 × 5 combinations.
 */
#include "trick_table.h"

#include "engine/engine.h"

namespace kirra {

int searchSuit(Suit suit) {
    for (int s = 0; s < 4; ++s)
        if (kSuits[s] == suit) return s;
    return kNoTrumpSuit;
}

int searchNumber(CardCode card) { return searchSuit(card.suit()) * 6 + card.rankValue() - 1; }

CardCode searchCard(int number) { return CardCode(kRanks[number % 6], kSuits[number / 6]); }

TrickTable::TrickTable() {
    for (int led = 0; led < 24; ++led)
        for (int answer = 0; answer < 24; ++answer)
            for (int trump = 0; trump <= kNoTrumpSuit; ++trump)
                answerWins[led][answer][trump] =
                    trickWinnerIndex({searchCard(led), searchCard(answer)}, searchCard(led).suit(),
                                     trump == kNoTrumpSuit ? Suit::None : kSuits[trump]) == 1;
}

const TrickTable kTrickTable;

}  // namespace kirra
