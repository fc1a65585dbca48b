/*
 * Derives the captions and enabled flags of the two action buttons from GameState alone, without
 * changing it. The action button is chosen by phase and then gated by game mode, declarer and
 * timeout. The pass button is live only while seat 2 bids after the round has started and a bid
 * exists, and it turns into the exit button once the game is over.
 */
#include "buttons.h"

namespace kirra {

namespace {

ButtonState button(Caption caption, bool enabled, int number = 0) {
    return {caption, number, enabled};
}

// startPending 1 during bidding means the round has not been started yet. Only the side that deals
// may press Start then.
ButtonState actionButton(const GameState& s) {
    const bool dealsAndCollects = actsAsServer(s.mode);
    const bool localOrDeclarer = s.mode == GameMode::Local || s.declarer == 2;
    if (s.phase == Phase::NoGame) return button(Caption::StartRound, false);
    const bool beforeStart =
        s.startPending == 1 && (s.phase == Phase::BidSeat1 || s.phase == Phase::BidSeat2);
    if (beforeStart) return button(Caption::StartRound, dealsAndCollects);
    switch (s.phase) {
    case Phase::BidSeat1:
        return s.bid == kNoBid ? button(Caption::Ok, false) : button(Caption::PlayOn, false, s.bid);
    case Phase::BidSeat2:
        // Offers the next bid. Example: at 990 the button shows 995 and is enabled; at 995 it
        // would show 1000 and is disabled.
        return button(Caption::PlayOn, s.bid + 5 <= kHighestBid, s.bid + 5);
    case Phase::AuctionOver: return button(Caption::OpenTalon, localOrDeclarer);
    case Phase::TalonOpen: return button(Caption::Ok, localOrDeclarer);
    case Phase::TalonTaken:
        // When seat 2 declares, Discard stays disabled until two cards are marked (DiscardMarked).
        return s.declarer == 2 ? button(Caption::Discard, false)
                               : button(Caption::Ok, s.mode == GameMode::Local);
    case Phase::DiscardMarked: return button(Caption::Discard, true);
    case Phase::ContractSet: return button(Caption::Ok, localOrDeclarer);
    case Phase::TrickDone: return button(Caption::Ok, dealsAndCollects);
    case Phase::DealOver: return button(Caption::NextRound, dealsAndCollects);
    case Phase::GameOver:
        // A timed-out game cannot be summed up; the exit button is enabled in that case instead.
        return button(Caption::SumUp, !s.timedOut && s.mode != GameMode::TournamentSeat2);
    case Phase::GameSummed: return button(Caption::SumUp, false);
    default: return button(Caption::Ok, false);
    }
}

ButtonState passButton(const GameState& s) {
    switch (s.phase) {
    // startPending reaches 2 only when the round is started, and passing is allowed only once a
    // bid exists.
    case Phase::BidSeat2: return button(Caption::Pass, s.startPending == 2 && s.bid != kNoBid);
    case Phase::GameOver: return button(Caption::ExitToMenu, s.timedOut);
    case Phase::GameSummed: return button(Caption::ExitToMenu, true);
    default: return button(Caption::Pass, false);
    }
}

}  // namespace

ActionButtons actionButtons(const GameState& state) {
    return {actionButton(state), passButton(state)};
}

}  // namespace kirra
