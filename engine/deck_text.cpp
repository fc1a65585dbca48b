/*
 * Writes and reads the fixed-size text form of a deck: 48 card bytes, then 24 rank-value digits,
 * then 48 point digits, two per card. readDeckText accepts a text only if every card parses, every
 * digit matches its card and the deck is complete.
 */
#include "deck_text.h"

namespace kirra {

namespace {

// Offsets 48 and 72; the static_assert ties 72 + 48 = 120 to kDeckTextSize.
constexpr std::size_t kRankValuesAt = 2 * Deck::kSize;
constexpr std::size_t kPointsAt = kRankValuesAt + Deck::kSize;
static_assert(kPointsAt + 2 * Deck::kSize == kDeckTextSize);

std::optional<int> digit(char c) {
    if (c < '0' || c > '9') return std::nullopt;
    return c - '0';
}

}  // namespace

std::string deckText(const Deck& deck) {
    std::string cards, values, points;
    for (int slot = 1; slot <= Deck::kSize; ++slot) {
        cards += deck[slot].bytes();
        // The modulo keeps each field to its width; an empty slot's kEmptyMarker becomes "9" here
        // and "99" below.
        values += std::to_string(deck[slot].rankValue() % 10);
        const int p = deck[slot].points() % 100;
        // Points are written as two digits. Example: a ten gives "10" and a nine gives "00".
        points += {static_cast<char>('0' + p / 10), static_cast<char>('0' + p % 10)};
    }
    return cards + values + points;
}

std::optional<Deck> readDeckText(std::string_view text) {
    if (text.size() != kDeckTextSize) return std::nullopt;
    Deck deck;
    for (int slot = 1; slot <= Deck::kSize; ++slot) {
        const auto card = CardCode::fromBytes(text.substr(2 * (slot - 1), 2));
        if (!card) return std::nullopt;
        deck[slot] = *card;
        const auto value = digit(text[kRankValuesAt + slot - 1]);
        const auto tens = digit(text[kPointsAt + 2 * (slot - 1)]);
        const auto ones = digit(text[kPointsAt + 2 * (slot - 1) + 1]);
        if (!value || !tens || !ones) return std::nullopt;
        // Example: an ace must carry value digit 6 and points "11".
        if (*value != card->rankValue() || *tens * 10 + *ones != card->points()) return std::nullopt;
    }
    // Twenty-four valid cards can still repeat a card or include "##", which this check rejects.
    if (!deck.isComplete()) return std::nullopt;
    return deck;
}

}  // namespace kirra
