/*
 * Runs the declarer's talon steps in the order the phases require. openTalon shows the two talon
 * cards, takeTalon puts them into hand slots 11 and 12, and toggleDiscardMark or setDiscardCards
 * choose two slots. discardTwo then lays those cards away, announceContract fixes the contract and
 * startPlay gives the first turn to the declarer. Most steps call send when seat 2 declares and
 * record themselves with note.
 */
#include "engine.h"

#include <cassert>

namespace kirra {

void Engine::openTalon() {
    const bool localDeclarerInRemoteGame = isRemoteGame(s_.mode) && s_.declarer == 2;
    if (localDeclarerInRemoteGame) send({.kind = PeerMove::Kind::OpenTalon});
    nameBubbles();
    const SoundId sounds[2] = {SoundId::WPrik_1, SoundId::WPrik_2};
    for (int row : {1, 2}) {
        const CardCode card = s_.talon[row - 1];
        if (fly()) {
            sound(sounds[row - 1], false);
            emit(fx::Flip{card, Place::talon(row)});
            if (row == 1) emit(fx::Pause{200});
        } else {
            emit(fx::PlaceCard{card, Place::talon(row), true});
            sound(sounds[row - 1], true);
        }
    }
    s_.phase = Phase::TalonOpen;
    if (localDeclarerInRemoteGame) emit(fx::Pause{1000});
    note({.kind = GameMove::Kind::OpenTalon});
}

void Engine::takeTalon() {
    const int d = s_.declarer;
    if (d == 2) send({.kind = PeerMove::Kind::TakeTalon});
    // The hands as they were before the talon is added are kept for the computer's talonTaken
    // call.
    const PerSeat<Hand> before = s_.hands;
    Hand& hand = s_.hands[d];
    // After a ten-card hand, slots 11 and 12 are the free ones. sort then moves the talon cards
    // into order, so their new slots are looked up for the flights.
    hand[11] = s_.talon[0];
    hand[12] = s_.talon[1];
    hand.sort(s_.trump);
    if (fly()) {
        for (int row : {1, 2}) {
            emit(fx::ClearPlace{Place::talon(row)});
            emit(fx::Flight{s_.talon[row - 1], Place::talon(row),
                            Place::hand(d, hand.slotOf(s_.talon[row - 1])), false});
        }
    } else {
        emit(fx::ClearTable{});
    }
    drawHand(d);
    if (computer_) computer_->talonTaken(before, s_.talon, d);
    s_.phase = Phase::TalonTaken;
    note({.kind = GameMove::Kind::TakeTalon});
}

void Engine::toggleDiscardMark(int slot) {
    auto& marks = s_.discardSlot;
    // Marks stay packed at the front. With marks {3, 7}, toggling 3 gives {7, 0}, and toggling 5
    // then gives {7, 5}. A third slot is ignored while two are marked.
    if (marks[0] == slot) {
        marks = {marks[1], 0};
    } else if (marks[1] == slot) {
        marks[1] = 0;
    } else if (marks[0] == 0) {
        marks[0] = slot;
    } else if (marks[1] == 0) {
        marks[1] = slot;
    }
    // DiscardMarked means that exactly two slots are marked.
    s_.phase = marks[1] != 0 ? Phase::DiscardMarked : Phase::TalonTaken;
    drawHand(s_.declarer, true);
    note({.kind = GameMove::Kind::Mark, .number = slot});
}

void Engine::setDiscardCards(CardCode first, CardCode second) {
    const Hand& hand = s_.hands[s_.declarer];
    s_.discardSlot = {hand.slotOf(first), hand.slotOf(second)};
}

void Engine::discardTwo() {
    const int d = s_.declarer;
    Hand& hand = s_.hands[d];
    // The contract defaults to the winning bid unless the computer picks one.
    s_.contract = s_.bid;
    // Only a local computer seat 1 chooses here; in every other case discardSlot has to be set
    // already by marks or setDiscardCards, as the asserts require.
    if (s_.mode == GameMode::Local && d == 1 && computer_) {
        const DiscardChoice choice = computer_->chooseDiscardAndContract(s_, d, s_.bid);
        s_.discardSlot = choice.slots;
        s_.contract = choice.contract;
    }
    assert(s_.discardSlot[0] >= 1 && s_.discardSlot[0] <= hand.count());
    assert(s_.discardSlot[1] >= 1 && s_.discardSlot[1] <= hand.count());
    assert(s_.discardSlot[0] != s_.discardSlot[1]);
    const CardCode first = hand[s_.discardSlot[0]];
    const CardCode second = hand[s_.discardSlot[1]];
    if (d == 2) send({.kind = PeerMove::Kind::Discard, .card1 = first, .card2 = second});
    s_.discards = {first, second};
    for (int row : {1, 2}) {
        const CardCode card = s_.discards[row - 1];
        // The cards are found again by value because each sort moves slots. The second search
        // stops at slot 11, the last filled slot after one card has gone.
        const int slot = hand.slotOf(card, Hand::kSlots - row + 1);
        hand[slot] = CardCode::empty();
        hand.sort(s_.trump);
        drawHand(d);
        if (fly()) emit(fx::Flight{card, Place::hand(d, slot), Place::talon(row), true});
        emit(fx::PlaceCard{card, Place::talon(row), false});
        sound(SoundId::WHodsDo, true);
    }
    s_.phase = Phase::Discarded;
    if (d == 2) {
        sound(SoundId::WOpenFo, false);
        // Only a declaring seat 2 is asked for the contract through the dialog.
        emit(fx::AskContract{s_.bid, rules().roundTo5});
    }
    note({.kind = GameMove::Kind::Discard, .seat = d, .number = s_.contract, .card1 = first, .card2 = second});
}

void Engine::announceContract(int contract) {
    const int d = s_.declarer;
    s_.contract = contract;
    // The declarer becomes the leader for the first trick.
    s_.leader = d;
    board(d, true, s_.contract, kKeepField, kKeepField);
    emit(fx::RoundPanel{s_.dealNumber, s_.trump});
    emit(fx::Bubble{.seat = d, .text = fx::Bubble::Text::Bid, .bid = s_.contract,
                    .colour = BubbleColour::Blue});
    log({.fact = fx::Log::Fact::Contract, .seat = d, .number = s_.contract});
    // A contract above the winning bid plays a different sound.
    sound(s_.contract > s_.bid ? SoundId::WPlMore : SoundId::WDing_1, false);
    s_.phase = Phase::ContractSet;
    if (d == 2) send({.kind = PeerMove::Kind::Contract, .contract = s_.contract});
    note({.kind = GameMove::Kind::Contract, .number = contract});
}

void Engine::startPlay() {
    // Play begins with the declarer's turn.
    s_.phase = playingPhase(s_.declarer);
    s_.trickLeader = s_.declarer;
    if (s_.declarer == 2) send({.kind = PeerMove::Kind::StartPlay});
    note({.kind = GameMove::Kind::StartPlay});
}

}  // namespace kirra
