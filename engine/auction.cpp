/*
 * Runs the two-seat auction. A raise adds 5 to the bid and hands the turn to the other seat. A
 * pass ends the auction and makes the other seat the declarer. Seat 2's moves are also sent to the
 * peer, and both paths show a bubble, log, update the boards, play a sound and note the move.
 * computerBidStep makes seat 1's decision from the bid limit.
 */
#include "engine.h"

namespace kirra {

// Seat 1 must raise when no bid exists and it holds the first hand; otherwise it raises only while
// the bid is below bidLimit. Example: with a limit of 120 it raises from 115 to 120, then passes
// at 120.
void Engine::computerBidStep() {
    const bool mustOpen = s_.bid == kNoBid && s_.firstHand == 1;
    if (mustOpen || s_.bid < s_.bidLimit) bidRaise(1);
    else bidPass(1);
}

void Engine::bidRaise(int seat) {
    if (seat == 2) send({.kind = PeerMove::Kind::Raise});
    s_.bid += 5;
    emit(fx::Bubble{.seat = seat, .text = fx::Bubble::Text::Bid, .bid = s_.bid,
                    .colour = BubbleColour::Blue});
    log({.fact = fx::Log::Fact::Bid, .seat = seat, .number = s_.bid});
    board(seat, false, s_.bid, kKeepField, kKeepField);
    board(otherSeat(seat), true, kKeepField, kKeepField, kKeepField);
    sound(SoundId::WDiPlay, true);
    s_.phase = biddingPhase(otherSeat(seat));
    note({.kind = GameMove::Kind::Raise, .seat = seat});
}

void Engine::bidPass(int seat) {
    if (seat == 2) send({.kind = PeerMove::Kind::Pass});
    emit(fx::Bubble{.seat = seat, .text = fx::Bubble::Text::Pass, .colour = BubbleColour::Green});
    log({.fact = fx::Log::Fact::Pass, .seat = seat});
    sound(SoundId::WDiPass, true);
    s_.phase = Phase::AuctionOver;
    // The declarer is set before the board calls below, which use it.
    s_.declarer = otherSeat(seat);
    board(s_.declarer, true, s_.bid, kKeepField, kKeepField);
    board(seat, false, kEraseField, kKeepField, kKeepField);
    note({.kind = GameMove::Kind::Pass, .seat = seat});
}

}  // namespace kirra
