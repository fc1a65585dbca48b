/*
 * Replays a recorded game through an engine of its own. begin accepts only a first move that is
 * deal 0 with a complete deck. Each apply tests the move against the engine's current state with
 * fits, adopts the move's rules and hands it to make, which calls the matching Engine method.
 * Deals come from decks_, whose next deck is set just before the engine asks for it. The
 * computer's decisions come from choices_, whose bidLimit and discard are filled in before
 * startRound and discardTwo consult them.
 */
#include "move_replay.h"

#include "buttons.h"
#include "contract_dialog.h"

namespace kirra {

// Each notification is passed on only when a memory player was given; with a null memory these
// calls do nothing.
void MoveReplay::RecordedChoices::dealStarted() {
    if (memory_) memory_->dealStarted();
}

void MoveReplay::RecordedChoices::talonTaken(const PerSeat<Hand>& before, const std::array<CardCode, 2>& talon,
                                             int declarer) {
    if (memory_) memory_->talonTaken(before, talon, declarer);
}

void MoveReplay::RecordedChoices::cardPlayed(const GameState& state) {
    if (memory_) memory_->cardPlayed(state);
}

// The engine is pointed at choices_, so every question it puts to the computer gets the recorded
// answer.
MoveReplay::MoveReplay(ComputerPlayer* memory) : choices_(memory) { engine_.setComputer(&choices_); }

bool MoveReplay::begin(const GameSetup& setup, const GameMove& firstDeal) {
    // Anything other than a deal numbered 0 with a complete deck is refused before any state is
    // set up.
    if (firstDeal.kind != GameMove::Kind::Deal || firstDeal.number != 0 || !firstDeal.deck.isComplete()) return false;
    options_.adoptRules(firstDeal.rules);
    decks_.next = firstDeal.deck;
    engine_.beginGame(setup);
    return true;
}

bool MoveReplay::apply(const GameMove& move) {
    if (!fits(move)) return false;
    options_.adoptRules(move.rules);
    make(move);
    return true;
}

bool MoveReplay::fits(const GameMove& m) const {
    const GameState& s = state();
    // Only seats 1 and 2 exist, so any other seat number fails every move that needs a seat.
    const bool seated = m.seat == 1 || m.seat == 2;
    // A startPending of 2 counts as a started round for bidding; StartRound itself needs the value
    // 1.
    const bool started = s.startPending == 2;
    using Kind = GameMove::Kind;
    switch (m.kind) {
    case Kind::Deal: return m.number == 1 && s.phase == Phase::DealOver && m.deck.isComplete();
    case Kind::StartRound: return s.startPending == 1 && !s.gameOver && s.phase != Phase::NoGame;
    // A raise goes up by 5, so a bid that cannot rise by 5 without passing kHighestBid cannot be
    // raised.
    case Kind::Raise: return seated && started && s.phase == biddingPhase(m.seat) && s.bid + 5 <= kHighestBid;
    // Passing needs a bid on the table; with kNoBid no pass fits.
    case Kind::Pass: return seated && started && s.phase == biddingPhase(m.seat) && s.bid != kNoBid;
    case Kind::OpenTalon: return s.phase == Phase::AuctionOver;
    case Kind::TakeTalon: return s.phase == Phase::TalonOpen;
    case Kind::Mark:
        // Marks are replayed only while seat 2 declares, and the marked slot must lie within its
        // current card count.
        return (s.phase == Phase::TalonTaken || s.phase == Phase::DiscardMarked) && s.declarer == 2 &&
               m.number >= 1 && m.number <= s.hands[2].count();
    case Kind::Discard: {
        const Hand& hand = s.hands[s.declarer];
        // The two cards must differ, be non-empty and both be held by the declarer, and the move's
        // seat must be the declarer.
        return (s.phase == Phase::TalonTaken || s.phase == Phase::DiscardMarked) && m.seat == s.declarer &&
               m.card1 != m.card2 && !m.card1.isEmpty() && !m.card2.isEmpty() && hand.holds(m.card1) &&
               hand.holds(m.card2);
    }
    case Kind::Contract: {
        // The player names it in the dialog's range; the computer may go above.
        const ContractDialogModel range = ContractDialogModel::open(s.bid, false);
        // A contract from seat 1 is held only to the lower bound; one from seat 2 must also stay
        // within range.upper.
        return s.phase == Phase::Discarded && m.number >= range.lower && (s.declarer == 1 || m.number <= range.upper);
    }
    case Kind::StartPlay: return s.phase == Phase::ContractSet;
    case Kind::Play: {
        if (!seated || s.phase != playingPhase(m.seat) || m.card1.isEmpty()) return false;
        // The card is found by value and then put through the same legality test as live play; a
        // card not in hand gives slot 0 and fails.
        const int slot = s.hands[m.seat].slotOf(m.card1);
        return slot != 0 && !isIllegalCard(s, m.seat, slot);
    }
    case Kind::Collect: return s.phase == Phase::TrickDone;
    case Kind::SumUp: return s.phase == Phase::GameOver;
    }
    return false;
}

void MoveReplay::make(const GameMove& m) {
    using Kind = GameMove::Kind;
    switch (m.kind) {
    case Kind::Deal:
        // The recorded deck is stored before newDeal so that decks_.nextDeck() returns it when the
        // engine deals.
        decks_.next = m.deck;
        engine_.newDeal(true);
        break;
    case Kind::StartRound:
        // bidLimit is stored before startRound so that computeBidLimit answers with the recorded
        // value.
        choices_.bidLimit = m.number;
        engine_.startRound();
        break;
    case Kind::Raise: engine_.bidRaise(m.seat); break;
    case Kind::Pass: engine_.bidPass(m.seat); break;
    case Kind::OpenTalon: engine_.openTalon(); break;
    case Kind::TakeTalon: engine_.takeTalon(); break;
    case Kind::Mark: engine_.toggleDiscardMark(m.number); break;
    case Kind::Discard: {
        const Hand& hand = state().hands[m.seat];
        // The slots are read before discardTwo changes the hand; chooseDiscardAndContract returns
        // them with the recorded contract if the engine asks.
        choices_.discard = {.slots = {hand.slotOf(m.card1), hand.slotOf(m.card2)}, .contract = m.number};
        engine_.setDiscardCards(m.card1, m.card2);
        engine_.discardTwo();
        break;
    }
    case Kind::Contract: engine_.announceContract(m.number); break;
    case Kind::StartPlay: engine_.startPlay(); break;
    // The card is played from its current slot with send set to false, so the move is not passed
    // to a peer.
    case Kind::Play: engine_.playCard(m.seat, state().hands[m.seat].slotOf(m.card1), false); break;
    case Kind::Collect: engine_.collectTrick(false); break;
    case Kind::SumUp: engine_.sumUp(); break;
    }
}

}  // namespace kirra
