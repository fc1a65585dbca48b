#pragma once

#include <array>

#include "card.h"
#include "hand.h"
#include "per_seat.h"

namespace kirra {

struct GameState;

struct DiscardChoice {
    std::array<int, 2> slots{};  // hand slots 1..12 to lay away, in the order laid away
    int contract = 0;
};

// The decisions of a computer-played seat. The engine asks it for seat 1 in a local game; the
// seat is passed so that one implementation can play either side.
class ComputerPlayer {
public:
    virtual ~ComputerPlayer() = default;

    // Highest bid the seat's ten cards justify; asked once per deal at the start button.
    virtual int computeBidLimit(const GameState& state, int seat) = 0;
    // Two cards of the declarer's twelve to lay away and the contract (at least the bid).
    virtual DiscardChoice chooseDiscardAndContract(const GameState& state, int seat, int bid) = 0;
    // Hand slot of the card to play now.
    virtual int chooseCard(const GameState& state, int seat) = 0;

    // What the player may remember of the deal.
    virtual void dealStarted() {}
    virtual void talonTaken(const PerSeat<Hand>& handsBeforeTalon,
                            const std::array<CardCode, 2>& talon, int declarer) {
        (void)handsBeforeTalon, (void)talon, (void)declarer;
    }
    // Called once the card lies on the table; state.cardInTrick is its position in the trick.
    virtual void cardPlayed(const GameState& state) { (void)state; }
};

}  // namespace kirra
