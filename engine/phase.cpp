/*
 * Names the phases for display and decides which phase changes the game flow may make. A few
 * general moves are accepted by rule in isAllowedTransition, and every other pair must appear in a
 * fixed table of twenty steps.
 */
#include "phase.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kirra {

std::string_view phaseName(Phase phase) {
    switch (phase) {
    case Phase::NoGame: return "NoGame";
    case Phase::BidSeat1: return "BidSeat1";
    case Phase::BidSeat2: return "BidSeat2";
    case Phase::AuctionOver: return "AuctionOver";
    case Phase::TalonOpen: return "TalonOpen";
    case Phase::TalonTaken: return "TalonTaken";
    case Phase::DiscardMarked: return "DiscardMarked";
    case Phase::Discarded: return "Discarded";
    case Phase::ContractSet: return "ContractSet";
    case Phase::PlaySeat1: return "PlaySeat1";
    case Phase::PlaySeat2: return "PlaySeat2";
    case Phase::TrickDone: return "TrickDone";
    case Phase::DealOver: return "DealOver";
    case Phase::GameOver: return "GameOver";
    case Phase::GameSummed: return "GameSummed";
    }
    // Reached only for a value that is none of the enumerators.
    return "?";
}

namespace {

using enum Phase;

// Moves within a game. A new deal (to 1 or 2), the tournament time-out (to 21) and leaving the
// game (to NoGame) may come from any phase and are handled in isAllowedTransition.
constexpr std::array<std::pair<Phase, Phase>, 20> kTransitions{{
    {BidSeat1, BidSeat2},
    {BidSeat1, AuctionOver},
    {BidSeat2, BidSeat1},
    {BidSeat2, AuctionOver},
    {AuctionOver, TalonOpen},
    {TalonOpen, TalonTaken},
    {TalonTaken, DiscardMarked},
    {DiscardMarked, TalonTaken},
    {TalonTaken, Discarded},
    {DiscardMarked, Discarded},
    {Discarded, ContractSet},
    {ContractSet, PlaySeat1},
    {ContractSet, PlaySeat2},
    {PlaySeat1, PlaySeat2},
    {PlaySeat2, PlaySeat1},
    {PlaySeat1, TrickDone},
    {PlaySeat2, TrickDone},
    {TrickDone, PlaySeat1},
    {TrickDone, PlaySeat2},
    {GameOver, GameSummed},
}};

}  // namespace

bool isAllowedTransition(Phase from, Phase to) {
    // A new deal starts bidding only from NoGame or DealOver; from any other phase the pair falls
    // through to the table, which lists only the bidding seats handing over to each other.
    if (to == BidSeat1 || to == BidSeat2) {
        if (from == NoGame || from == DealOver) return true;
    }
    // GameOver and NoGame can be reached from every phase, including themselves.
    if (to == GameOver || to == NoGame) return true;
    // DealOver appears in no table entry, so TrickDone is the only phase that leads to it.
    if (from == TrickDone && to == DealOver) return true;
    // Linear search of the table: TalonTaken to DiscardMarked is listed, but TalonOpen to
    // Discarded is not.
    return std::find(kTransitions.begin(), kTransitions.end(), std::pair{from, to}) !=
           kTransitions.end();
}

}  // namespace kirra
