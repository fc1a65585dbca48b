#pragma once

#include "card_choice.h"
#include "engine/computer_player.h"
#include "engine/engine_options.h"

namespace kirra {

// The program's computer opponent: bids and lays away by the suit-holding table, plays by
// sampling the unseen cards and searching each layout. It remembers what it has seen of one
// deal from the engine's notifications.
class Computer : public ComputerPlayer {
public:
    Computer(int seat, Random& random, const EngineOptions& options)
        : seat_(seat), random_(random), options_(options) {}

    int computeBidLimit(const GameState& state, int seat) override;
    DiscardChoice chooseDiscardAndContract(const GameState& state, int seat, int bid) override;
    int chooseCard(const GameState& state, int seat) override;
    // The full choice, with its statistics and the predicted margin of an exact layout.
    CardChoice chooseCardWithDetails(const GameState& state, const Progress& progress = {});

    void dealStarted() override { known_.clear(); }
    void talonTaken(const PerSeat<Hand>& handsBeforeTalon, const std::array<CardCode, 2>& talon,
                    int declarer) override;
    void cardPlayed(const GameState& state) override { known_.cardPlayed(state, seat_); }

    const KnownOutList& known() const { return known_; }

private:
    int seat_;
    Random& random_;
    const EngineOptions& options_;
    KnownOutList known_;
};

}  // namespace kirra
