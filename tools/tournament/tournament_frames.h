#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/deck.h"

namespace kirra::tournament {

// The game server's own notices to a player: "e" the game link ends, "a" the opponent left,
// "T" the opponent's time ran out.
enum class Notice : char { End = 'e', Abandoned = 'a', TimeUp = 'T' };

// The notice's letter padded with "#" to 20 characters, the last one "0" (the game server's digit).
std::string noticeFrame(Notice notice);

// "b" and the 120 characters of the deal: cards, rank values and points as the peer deal lays them out.
std::string dealFrame(const Deck& deck);

// Whether a player's frame is 20 characters a line of text can hold (no control bytes).
bool isPrintableFrame(std::string_view frame);

// The seat that a "connect1" or "connect2" frame asks for.
std::optional<int> connectSeat(std::string_view frame);

// Seat 1's margin from its "o" report: two numbers right-aligned in five characters each, the
// second minus the first. nullopt for anything else.
std::optional<int> reportedMargin(std::string_view frame);

}  // namespace kirra::tournament
