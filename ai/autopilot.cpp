#include "autopilot.h"

#include <algorithm>

#include "engine/buttons.h"
#include "engine/contract_dialog.h"

namespace kirra {

bool Autopilot::step() {
    const GameState& s = engine_.state();
    if (!s.tableActive || s.phase == Phase::NoGame) return false;
    if (s.startPending == 1) {
        flow_.pressAction();
        return true;
    }
    switch (s.phase) {
    case Phase::BidSeat1:
    case Phase::PlaySeat1: flow_.timerTick(); break;
    case Phase::BidSeat2: bid(); break;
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

bool Autopilot::hasMove() const {
    const GameState& s = engine_.state();
    if (!s.tableActive || s.phase == Phase::NoGame) return false;
    const ActionButtons buttons = actionButtons(s);
    if (s.startPending == 1) return buttons.action.enabled;
    switch (s.phase) {
    case Phase::BidSeat1:
    case Phase::PlaySeat1: return s.mode == GameMode::Local;
    case Phase::BidSeat2:
    case Phase::PlaySeat2: return true;
    case Phase::TalonTaken: return s.declarer == 2 || buttons.action.enabled;
    case Phase::Discarded: return s.declarer == 2;
    case Phase::GameSummed: return buttons.pass.enabled;
    default: return buttons.action.enabled;
    }
}

// The limit is computed once a deal, when the local seat first bids: a client's start button is
// the server's, so the deal's start is not seen here.
void Autopilot::bid() {
    const GameState& s = engine_.state();
    if (limitDeal_ != s.dealNumber) {
        bidLimit_ = player_.computeBidLimit(s, 2);
        limitDeal_ = s.dealNumber;
    }
    if (s.bid == kNoBid || s.bid < bidLimit_) flow_.pressAction();
    else flow_.pressPass();
}

void Autopilot::chooseDiscard() {
    const GameState& s = engine_.state();
    const DiscardChoice choice = player_.chooseDiscardAndContract(s, 2, s.bid);
    // A person announces through the contract dialog, which offers nothing above its range; the
    // computer's own reckoning can go higher (big marriages), and the flow would refuse it.
    const ContractDialogModel dialog = ContractDialogModel::open(s.bid, false);
    contract_ = std::clamp(choice.contract, dialog.lower, dialog.upper);
    flow_.clickHandSlot(choice.slots[0]);
    flow_.clickHandSlot(choice.slots[1]);
    flow_.pressAction();
}

}  // namespace kirra
