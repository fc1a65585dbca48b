#pragma once

#include "engine/computer_player.h"
#include "engine/flow_controller.h"

namespace kirra {

// Plays a whole game headless: the local seat's moves come from a ComputerPlayer and go through
// the flow controller exactly as the window's buttons and clicks would; seat 1 moves on the
// main timer's ticks. Effects are left to the caller.
class Autopilot {
public:
    Autopilot(Engine& engine, FlowController& flow, ComputerPlayer& localPlayer)
        : engine_(engine), flow_(flow), player_(localPlayer) {}

    // Makes the next move of whoever is to act. Returns false once the game has returned to the
    // menu (or none is running).
    bool step();
    // Whether the local seat (or, against the computer, seat 1 on the timer) can act now; in a
    // network game the peer's moves are awaited instead.
    bool hasMove() const;

private:
    void chooseDiscard();
    void bid();

    Engine& engine_;
    FlowController& flow_;
    ComputerPlayer& player_;
    int bidLimit_ = 0;
    int limitDeal_ = 0;  // the deal the bid limit was computed for
    int contract_ = 0;
};

}  // namespace kirra
