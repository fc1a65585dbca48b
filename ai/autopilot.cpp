#include "autopilot.h"

namespace kirra {

bool Autopilot::step() {
    const GameState& s = engine_.state();
    if (!s.tableActive || s.phase == Phase::NoGame) return false;
    if (s.startPending == 1) {
        bidLimit_ = player_.computeBidLimit(s, 2);
        flow_.pressAction();
        return true;
    }
    switch (s.phase) {
    case Phase::BidSeat1:
    case Phase::PlaySeat1: flow_.timerTick(); break;
    case Phase::BidSeat2:
        if (s.bid == kNoBid || s.bid < bidLimit_) flow_.pressAction();
        else flow_.pressPass();
        break;
    case Phase::TalonTaken:
        if (s.declarer == 2) chooseDiscard();
        else flow_.pressAction();
        break;
    case Phase::Discarded: flow_.contractChosen(contract_); break;
    case Phase::PlaySeat2: flow_.clickHandSlot(player_.chooseCard(s, 2)); break;
    case Phase::GameSummed: flow_.pressPass(); break;
    default: flow_.pressAction(); break;
    }
    return true;
}

void Autopilot::chooseDiscard() {
    const GameState& s = engine_.state();
    const DiscardChoice choice = player_.chooseDiscardAndContract(s, 2, s.bid);
    contract_ = choice.contract;
    flow_.clickHandSlot(choice.slots[0]);
    flow_.clickHandSlot(choice.slots[1]);
    flow_.pressAction();
}

}  // namespace kirra
