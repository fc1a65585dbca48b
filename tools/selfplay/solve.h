#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "ai/search.h"

namespace kirra::selfplay {

// One position as a JSON line: mover, other (ten codes each, "##" for empty), table, moverRole,
// moverPoints, otherPoints, contract, trump ("#" or the suit letter), earlyA, earlyB.
std::optional<SearchPosition> parsePosition(std::string_view jsonLine, std::string& error);

// {"values": [...], "slot": k, "nodes": n}
std::string resultJson(const SearchResult& result);

// Searches every position of the input, one result line each, then the total search time.
// Returns the number of lines that could not be read.
int solvePositions(std::istream& in, std::ostream& out, std::ostream& errors);

}  // namespace kirra::selfplay
