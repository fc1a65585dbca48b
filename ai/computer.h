#pragma once

#include <vector>

#include "card_choice.h"
#include "computer_level.h"
#include "engine/computer_player.h"
#include "engine/engine_options.h"
#include "strong_card_choice.h"

namespace kirra {

// The program's computer opponent: bids and lays away by the suit-holding table, plays by
// sampling the unseen cards and searching each layout, at the faithful or the strong level. It
// remembers what it has seen of one deal from the engine's notifications.
class Computer : public ComputerPlayer {
public:
    Computer(int seat, Random& random, const EngineOptions& options)
        : seat_(seat), random_(random), options_(options) {}

    int computeBidLimit(const GameState& state, int seat) override;
    DiscardChoice chooseDiscardAndContract(const GameState& state, int seat, int bid) override;
    int chooseCard(const GameState& state, int seat) override;
    // The full choice, with its statistics and the predicted margin of an exact layout.
    CardChoice chooseCardWithDetails(const GameState& state, const Progress& progress = {});

    void setLevel(ComputerLevel level) { level_ = level; }
    ComputerLevel level() const { return level_; }

    void dealStarted() override {
        known_.clear();
        opponentPlayed_.clear();
    }
    void talonTaken(const PerSeat<Hand>& handsBeforeTalon, const std::array<CardCode, 2>& talon,
                    int declarer) override;
    void cardPlayed(const GameState& state) override;

    const KnownOutList& known() const { return known_; }

private:
    int seat_;
    Random& random_;
    const EngineOptions& options_;
    KnownOutList known_;
    ComputerLevel level_ = ComputerLevel::Faithful;
    std::vector<CardCode> opponentPlayed_;
    StrongCardChooser strong_;
};

}  // namespace kirra
