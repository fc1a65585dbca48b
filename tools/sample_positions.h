#pragma once

#include <cstdint>
#include <vector>

#include "ai/search.h"
#include "ai/strong_search.h"

namespace kirra {

// A search position from a random deal replayed from the seed: the deck shuffled and dealt, a
// random declarer who takes the talon and lays two random cards away, a contract of 100..160,
// and random legal play with marriages up to the given trick (1..10), where the side to play
// leads or, by chance, answers a random lead. Points are those the card chooser passes: tricks
// and marriages, and for the declarer the laid-away cards, the second talon and, while the mover
// answers, the led card. The mover's hand is sorted as the engine keeps it, the other's as the
// chooser sorts a sampled hand; earlyA and earlyB are set as the chooser sets them.
SearchPosition samplePosition(std::uint64_t seed, int trick);

// Positions of the trick from the seeds firstSeed, firstSeed + 1, ...
std::vector<SearchPosition> samplePositions(std::uint64_t firstSeed, int trick, int count);

// The same position for the strong search, staked on the contract alone.
StrongPosition strongPositionOf(const SearchPosition& position);

}  // namespace kirra
