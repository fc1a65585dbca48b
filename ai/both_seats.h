#pragma once

#include "engine/computer_player.h"

namespace kirra {

// The engine talks to one computer seat; this lets both seats' players hear what happens,
// while seat 1's player makes seat 1's decisions.
class BothSeats : public ComputerPlayer {
public:
    BothSeats(ComputerPlayer& seat1, ComputerPlayer& seat2) : seat1_(seat1), seat2_(seat2) {}

    int computeBidLimit(const GameState& s, int seat) override { return seat1_.computeBidLimit(s, seat); }
    DiscardChoice chooseDiscardAndContract(const GameState& s, int seat, int bid) override {
        return seat1_.chooseDiscardAndContract(s, seat, bid);
    }
    int chooseCard(const GameState& s, int seat) override { return seat1_.chooseCard(s, seat); }
    void dealStarted() override {
        seat1_.dealStarted();
        seat2_.dealStarted();
    }
    void talonTaken(const PerSeat<Hand>& before, const std::array<CardCode, 2>& talon,
                    int declarer) override {
        seat1_.talonTaken(before, talon, declarer);
        seat2_.talonTaken(before, talon, declarer);
    }
    void cardPlayed(const GameState& s) override {
        seat1_.cardPlayed(s);
        seat2_.cardPlayed(s);
    }

private:
    ComputerPlayer& seat1_;
    ComputerPlayer& seat2_;
};

}  // namespace kirra
