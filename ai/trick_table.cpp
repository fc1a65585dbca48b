#include "trick_table.h"

#include "engine/engine.h"

namespace kirra {

namespace {

CardCode codeOf(int number) { return CardCode(kRanks[number % 6], kSuits[number / 6]); }

}  // namespace

TrickTable::TrickTable() {
    for (int led = 0; led < 24; ++led)
        for (int answer = 0; answer < 24; ++answer)
            for (int trump = 0; trump <= kNoTrumpSuit; ++trump)
                answerWins[led][answer][trump] =
                    trickWinnerIndex({codeOf(led), codeOf(answer)}, codeOf(led).suit(),
                                     trump == kNoTrumpSuit ? Suit::None : kSuits[trump]) == 1;
}

const TrickTable kTrickTable;

}  // namespace kirra
