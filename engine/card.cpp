/*
 * Value tables for suits and ranks, conversion of CardCode to and from its two Windows-1251 bytes
 * and UTF-8, and the card's picture and voice name. Every table maps Suit::None or Rank::None to a
 * fixed fallback: 0, kEmptyMarker or "##".
 */
#include "card.h"

#include "cp1251.h"

namespace kirra {

int marriageValue(Suit suit) {
    switch (suit) {
    case Suit::Hearts: return 100;
    case Suit::Diamonds: return 80;
    case Suit::Clubs: return 60;
    case Suit::Spades: return 40;
    case Suit::None: break;
    }
    return 0;
}

// The order is nine < jack < queen < king < ten < ace, matching kRanks. Rank::None gives
// kEmptyMarker.
int rankValue(Rank rank) {
    switch (rank) {
    case Rank::Nine: return 1;
    case Rank::Jack: return 2;
    case Rank::Queen: return 3;
    case Rank::King: return 4;
    case Rank::Ten: return 5;
    case Rank::Ace: return 6;
    case Rank::None: break;
    }
    return kEmptyMarker;
}

int cardPoints(Rank rank) {
    switch (rank) {
    case Rank::Nine: return 0;
    case Rank::Jack: return 2;
    case Rank::Queen: return 3;
    case Rank::King: return 4;
    case Rank::Ten: return 10;
    case Rank::Ace: return 11;
    case Rank::None: break;
    }
    return kEmptyMarker;
}

namespace {

// Only the six real ranks are searched, so a lone '#' byte is not accepted as a rank.
std::optional<Rank> rankFromByte(std::uint8_t b) {
    for (Rank r : kRanks)
        if (static_cast<std::uint8_t>(r) == b) return r;
    return std::nullopt;
}

std::optional<Suit> suitFromByte(std::uint8_t b) {
    for (Suit s : kSuits)
        if (static_cast<std::uint8_t>(s) == b) return s;
    return std::nullopt;
}

const char* suitPrefix(Suit suit) {
    switch (suit) {
    case Suit::Hearts: return "Ch";
    case Suit::Diamonds: return "Bu";
    case Suit::Clubs: return "Kr";
    case Suit::Spades: return "Pi";
    case Suit::None: break;
    }
    return "##";
}

const char* rankSuffix(Rank rank) {
    switch (rank) {
    case Rank::Nine: return "09";
    case Rank::Ten: return "10";
    case Rank::Jack: return "2J";
    case Rank::Queen: return "3Q";
    case Rank::King: return "4K";
    case Rank::Ace: return "5A";
    case Rank::None: break;
    }
    return "##";
}

}  // namespace

// "##" is matched before the size check. A '#' paired with a real letter is rejected. Example:
// bytes 0xC4 0xF7 give the queen of hearts.
std::optional<CardCode> CardCode::fromBytes(std::string_view twoBytes) {
    if (twoBytes == "##") return empty();
    if (twoBytes.size() != 2) return std::nullopt;
    auto rank = rankFromByte(static_cast<std::uint8_t>(twoBytes[0]));
    auto suit = suitFromByte(static_cast<std::uint8_t>(twoBytes[1]));
    if (!rank || !suit) return std::nullopt;
    return CardCode(*rank, *suit);
}

// Any character without a Windows-1251 byte makes the conversion, and so the parse, fail.
std::optional<CardCode> CardCode::fromUtf8(std::string_view text) {
    auto bytes = utf8ToCp1251(text);
    if (!bytes) return std::nullopt;
    return fromBytes(*bytes);
}

std::string CardCode::bytes() const {
    return {static_cast<char>(rank_), static_cast<char>(suit_)};
}

// Falls back to "##" when the bytes cannot be converted.
std::string CardCode::utf8() const { return cp1251ToUtf8(bytes()).value_or("##"); }

// Example: the queen of hearts gives "Ch" + "3Q" = "Ch3Q", and the empty slot gives "####".
std::string cardResourceCode(CardCode card) {
    return std::string(suitPrefix(card.suit())) + rankSuffix(card.rank());
}

}  // namespace kirra
