#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kirra {

// The enumerator values are the Windows-1251 suit letters used on the wire and in files.
enum class Suit : std::uint8_t {
    None = 0x23,  // '#': no suit, no trump
    Hearts = 0xF7,
    Diamonds = 0xE1,
    Clubs = 0xEA,
    Spades = 0xEF,
};

// The four real suits in the order hearts, diamonds, clubs, spades.
inline constexpr std::array<Suit, 4> kSuits{Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};

// The enumerator values are the Windows-1251 rank letters.
enum class Rank : std::uint8_t {
    None = 0x23,
    Nine = 0x39,
    Jack = 0xC2,
    Queen = 0xC4,
    King = 0xCA,
    Ten = 0x31,
    Ace = 0xD2,
};

// Ranks in ascending RankValue: nine, jack, queen, king, ten, ace.
inline constexpr std::array<Rank, 6> kRanks{Rank::Nine, Rank::Jack, Rank::Queen,
                                            Rank::King, Rank::Ten,  Rank::Ace};

// Value of empty-slot fields that no rule reads.
inline constexpr int kEmptyMarker = 99;

int marriageValue(Suit suit);
int rankValue(Rank rank);   // 1..6, kEmptyMarker for Rank::None
int cardPoints(Rank rank);  // 0,2,3,4,10,11, kEmptyMarker for Rank::None

// A card as two Windows-1251 bytes, rank letter then suit letter; "##" is the empty slot.
class CardCode {
public:
    constexpr CardCode() = default;
    constexpr CardCode(Rank rank, Suit suit) : rank_(rank), suit_(suit) {}

    static constexpr CardCode empty() { return {}; }
    // Only the 24 cards and "##" are accepted.
    static std::optional<CardCode> fromBytes(std::string_view twoBytes);
    static std::optional<CardCode> fromUtf8(std::string_view text);

    constexpr Rank rank() const { return rank_; }
    constexpr Suit suit() const { return suit_; }
    constexpr bool isEmpty() const { return rank_ == Rank::None; }
    int rankValue() const { return kirra::rankValue(rank_); }
    int points() const { return cardPoints(rank_); }

    std::string bytes() const;  // two Windows-1251 bytes
    std::string utf8() const;   // for display and text records: "Дч"

    friend constexpr bool operator==(CardCode, CardCode) = default;

private:
    Rank rank_ = Rank::None;
    Suit suit_ = Suit::None;
};

// Four-character picture and voice name: suit prefix then rank suffix ("Ch3Q").
std::string cardResourceCode(CardCode card);

}  // namespace kirra
