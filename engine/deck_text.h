#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "deck.h"

namespace kirra {

// A deck as the deal messages carry it: the 24 two-character card codes (Windows-1251), their
// rank values as one digit each, their card points as two digits each, all in deck order.
inline constexpr std::size_t kDeckTextSize = 5 * Deck::kSize;

std::string deckText(const Deck& deck);
// Exactly that layout for a complete deck whose values and points are the cards' own.
std::optional<Deck> readDeckText(std::string_view text);

}  // namespace kirra
