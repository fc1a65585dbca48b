#pragma once

#include <cstdint>
#include <string_view>

namespace kirra {

// The number that drives the game flow. Playing phases are seat + 10.
enum class Phase : std::uint8_t {
    NoGame = 0,  // no game table yet, or a game was left
    BidSeat1 = 1,
    BidSeat2 = 2,
    AuctionOver = 4,
    TalonOpen = 5,
    TalonTaken = 6,
    DiscardMarked = 7,
    Discarded = 8,
    ContractSet = 9,
    PlaySeat1 = 11,
    PlaySeat2 = 12,
    TrickDone = 14,
    DealOver = 20,
    GameOver = 21,
    GameSummed = 22,
};

inline constexpr Phase biddingPhase(int seat) { return static_cast<Phase>(seat); }
inline constexpr Phase playingPhase(int seat) { return static_cast<Phase>(seat + 10); }

std::string_view phaseName(Phase phase);

// Whether the game flow may move from one phase straight to the other.
bool isAllowedTransition(Phase from, Phase to);

}  // namespace kirra
