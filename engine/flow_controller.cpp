/*
 * Gates every input that can move the game. Each handler first needs an active table. It then
 * checks the phase, the game mode and, for the local player, that the button is enabled or the
 * clicked slot holds a card. Only then does it call one or more engine operations. Input that
 * doesn't fit is dropped, and the peer and notice handlers report this by returning false. The
 * state is only read, through the engine.
 */
#include "flow_controller.h"

#include "buttons.h"
#include "contract_dialog.h"

namespace kirra {

// Slots count from 1 up to the hand's card count, so 0 and anything past the count are empty.
bool FlowController::isOccupiedSlot(int seat, int slot) const {
    return slot >= 1 && slot <= s().hands[seat].count();
}

void FlowController::pressAction() {
    if (!s().tableActive || !actionButtons(s()).action.enabled) return;
    // While startPending is 1 the action button starts the round, whatever the phase.
    if (s().startPending == 1 && !s().gameOver) {
        engine_.startRound();
        return;
    }
    switch (s().phase) {
    case Phase::BidSeat2: engine_.bidRaise(2); break;
    case Phase::AuctionOver: engine_.openTalon(); break;
    case Phase::TalonOpen: engine_.takeTalon(); break;
    case Phase::TalonTaken:  // the computer declarer lays away and announces at once
        engine_.discardTwo();
        engine_.announceContract(s().contract);
        break;
    case Phase::DiscardMarked: engine_.discardTwo(); break;
    case Phase::ContractSet: engine_.startPlay(); break;
    case Phase::TrickDone: engine_.collectTrick(true); break;
    case Phase::DealOver:
        if (s().mode == GameMode::TournamentSeat1) engine_.requestNextDeal();
        else engine_.newDeal(true);
        break;
    case Phase::GameOver: engine_.sumUp(); break;
    default: break;
    }
}

void FlowController::pressPass() {
    if (!s().tableActive || !actionButtons(s()).pass.enabled) return;
    if (s().phase == Phase::BidSeat2) engine_.bidPass(2);
    else engine_.finishGame();
}

void FlowController::clickHandSlot(int slot) {
    // Clicks on the local hand count only after the round has started (startPending 2).
    if (!s().tableActive || s().startPending != 2 || !isOccupiedSlot(2, slot)) return;
    switch (s().phase) {
    case Phase::TalonTaken:
    case Phase::DiscardMarked:
        // Marking cards to lay away is open only when seat 2 declares.
        if (s().declarer == 2) engine_.toggleDiscardMark(slot);
        break;
    case Phase::PlaySeat2:
        // An illegal card is shaken with the reason instead of being played.
        if (isIllegalCard(s(), 2, slot)) engine_.refuseCard(2, slot);
        else engine_.playCard(2, slot, true);
        break;
    default: break;
    }
}

void FlowController::timerTick() {
    // The timer drives seat 1 only in a local game that has started.
    if (!s().tableActive || s().mode != GameMode::Local || s().startPending != 2) return;
    if (s().phase == Phase::BidSeat1) engine_.computerBidStep();
    else if (computerCardDue()) playComputerCard(engine_.computer()->chooseCard(s(), 1));
}

bool FlowController::computerCardDue() const {
    // It also needs a computer player to be set; without one, seat 1 never plays.
    return s().tableActive && s().mode == GameMode::Local && s().startPending == 2 &&
           s().phase == Phase::PlaySeat1 && engine_.computer();
}

void FlowController::playComputerCard(int slot) {
    // The checks run again because the slot was chosen off the UI thread, and the game may have
    // moved on since then.
    if (computerCardDue() && isOccupiedSlot(1, slot)) engine_.playCard(1, slot, false);
}

void FlowController::contractChosen(int contract) {
    if (s().phase != Phase::Discarded || s().declarer != 2) return;
    // The allowed range is rebuilt from the current bid; a contract outside it is ignored.
    ContractDialogModel range = ContractDialogModel::open(s().bid, false);
    if (contract < range.lower || contract > range.upper) return;
    engine_.announceContract(contract);
}

bool FlowController::peerMove(const PeerMove& move) {
    const GameState& st = s();
    if (!st.tableActive || !isRemoteGame(st.mode) || st.phase == Phase::NoGame) return false;
    // The peer always sits at seat 1, so the peer declares when the declarer is seat 1.
    const bool peerDeclares = st.declarer == 1;
    using Kind = PeerMove::Kind;
    switch (move.kind) {
    case Kind::Begin:
        // Only the receiving side takes a peer's start, and only while its own start is still
        // pending.
        if (actsAsServer(st.mode) || st.startPending != 1) return false;
        engine_.startRound();
        return true;
    case Kind::Raise:
        // A raise is refused when bid + 5 would pass kHighestBid.
        if (st.phase != Phase::BidSeat1 || st.bid + 5 > kHighestBid) return false;
        engine_.bidRaise(1);
        return true;
    case Kind::Pass:
        // The peer may not pass while the bid is still kNoBid, that is, before anybody has bid.
        if (st.phase != Phase::BidSeat1 || st.bid == kNoBid) return false;
        engine_.bidPass(1);
        return true;
    case Kind::OpenTalon:
        if (st.phase != Phase::AuctionOver || !peerDeclares) return false;
        engine_.openTalon();
        return true;
    case Kind::TakeTalon:
        if (st.phase != Phase::TalonOpen || !peerDeclares) return false;
        engine_.takeTalon();
        return true;
    case Kind::Discard: {
        const Hand& hand = st.hands[1];
        // Both cards must differ, be non-empty and be held by seat 1. The engine gets the cards
        // first, and discardTwo then lays them away.
        if (st.phase != Phase::TalonTaken || !peerDeclares || move.card1 == move.card2 ||
            move.card1.isEmpty() || !hand.holds(move.card1) || !hand.holds(move.card2))
            return false;
        engine_.setDiscardCards(move.card1, move.card2);
        engine_.discardTwo();
        return true;
    }
    case Kind::Contract: {
        const ContractDialogModel range = ContractDialogModel::open(st.bid, false);
        if (st.phase != Phase::Discarded || !peerDeclares || move.contract < range.lower ||
            move.contract > range.upper)
            return false;
        engine_.announceContract(move.contract);
        return true;
    }
    case Kind::StartPlay:
        if (st.phase != Phase::ContractSet || !peerDeclares) return false;
        engine_.startPlay();
        return true;
    case Kind::Play:
        if (st.phase != Phase::PlaySeat1 || !isOccupiedSlot(1, move.slot)) return false;
        engine_.playCard(1, move.slot, false);
        return true;
    case Kind::Collect:
        // The serving side collects tricks itself, so a peer's collect counts only on the
        // receiving side.
        if (st.phase != Phase::TrickDone || actsAsServer(st.mode)) return false;
        engine_.collectTrick(false);
        return true;
    }
    return false;
}

bool FlowController::peerDeal(const Deck& deck, const std::optional<Rules>& rules) {
    const GameState& st = s();
    // A deal is expected before a received-deal game's first deck, or after a deal has ended. An
    // incomplete deck is refused.
    const bool awaited = st.clientAwaitingDeck || st.phase == Phase::DealOver;
    if (!st.tableActive || !receivesDeals(st.mode) || !awaited || !deck.isComplete()) return false;
    engine_.receiveDeal(deck, rules);
    return true;
}

void FlowController::tournamentTimeOut() {
    const GameState& st = s();
    if (!st.tableActive || !isTournamentGame(st.mode) || st.gameOver) return;
    engine_.tournamentTimeOut();
}

bool FlowController::tournamentOpponentGone() {
    const GameState& st = s();
    if (!st.tableActive || !isTournamentGame(st.mode) || st.gameOver) return false;
    engine_.cutTournamentGame(true);
    return true;
}

bool FlowController::tournamentLinkLost() {
    const GameState& st = s();
    if (!st.tableActive || !isTournamentGame(st.mode) || st.gameOver) return false;
    engine_.cutTournamentGame(false);
    return true;
}

bool FlowController::tournamentLinkEnded() {
    const GameState& st = s();
    if (!st.tableActive || !isTournamentGame(st.mode)) return false;
    // A game still running is cut as if the link were lost.
    if (!st.gameOver) return tournamentLinkLost();
    // Only seat 2 sums up here, and only if it reached GameOver by itself; a game cut by a lost
    // link or a time-out stays as it is.
    if (st.mode != GameMode::TournamentSeat2 || st.phase != Phase::GameOver || st.timedOut) return false;
    engine_.sumUp();
    return true;
}

bool FlowController::peerLost() {
    const GameState& st = s();
    if (!st.tableActive || !isNetworkGame(st.mode) || st.gameOver) return false;
    engine_.peerLost();
    return true;
}

void FlowController::confirmLeave() {
    if (s().tableActive) engine_.leaveGame();
}

}  // namespace kirra
