/*
 * Tests actionButtons, which maps a game state to the caption, number and enabled flag of the
 * action and pass buttons, traced as Button7 and Button8. Each table row sets a phase, start
 * counter, declarer, bid and move-clock flag. Each row is checked in every game mode where that
 * state can arise, against the modes in which each button must be enabled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/buttons.h"

namespace kirra {
namespace {

using enum GameMode;

using Modes = std::vector<GameMode>;
// These lists name the modes in which a button must be enabled; an empty list means disabled
// everywhere.
const Modes kAllModes{Local, NetworkServer, NetworkClient, TournamentSeat1, TournamentSeat2};
const Modes kNoMode{};
const Modes kLocalOnly{Local};
const Modes kDealingModes{Local, NetworkServer, TournamentSeat1};
const Modes kAllButSeat2{Local, NetworkServer, NetworkClient, TournamentSeat1};
const Modes kTournament{TournamentSeat1, TournamentSeat2};

const char* modeName(GameMode mode) {
    static constexpr const char* names[] = {"local", "server", "client", "tournament seat 1",
                                            "tournament seat 2"};
    // The names are indexed by enum value, so their order must follow GameMode from Local to
    // TournamentSeat2.
    return names[static_cast<int>(mode)];
}

// What one button should show; an empty caption or a zero number is not checked.
struct Expected {
    std::optional<Caption> caption;
    int number;
    Modes enabledIn;
};

struct Row {
    const char* what;
    Phase phase;
    int startPending;
    int declarer;
    int bid;
    bool timedOut;
    Expected action;
    Expected pass;
    Modes modes = kAllModes;  // the game modes in which the state can arise
};

// Enabled is always checked: the button must be on exactly in the modes of want.enabledIn and off
// in every other mode the row runs in.
void expectButton(const ButtonState& got, const Expected& want, GameMode mode) {
    if (want.caption) {
        EXPECT_EQ(got.caption, *want.caption);
    }
    if (want.number != 0) {
        EXPECT_EQ(got.number, want.number);
    }
    const bool enabled =
        std::find(want.enabledIn.begin(), want.enabledIn.end(), mode) != want.enabledIn.end();
    EXPECT_EQ(got.enabled, enabled);
}

TEST(ActionButtons, CaptionsAndEnabledStatesInEveryPhaseAndMode) {
    using enum Phase;
    using enum Caption;
    const Expected passOff{Pass, 0, kNoMode};
    // The PlayOn number is 100 when no bid stands and 115, five above, when answering 110; rows
    // with startPending 1 expect StartRound, enabled only in the dealing modes.
    const Row rows[] = {
        {"start pending, seat 1 bids first", BidSeat1, 1, 0, kNoBid, false,
         {StartRound, 0, kDealingModes}, passOff},
        {"start pending, the local player bids first", BidSeat2, 1, 0, kNoBid, false,
         {StartRound, 0, kDealingModes}, passOff},
        {"started, seat 1 to open", BidSeat1, 2, 0, kNoBid, false, {Ok, 0, kNoMode}, passOff,
         kDealingModes},
        {"seat 1 to answer the local bid", BidSeat1, 2, 0, 105, false, {{}, 0, kNoMode}, passOff},
        {"the local player opens: no pass", BidSeat2, 2, 0, kNoBid, false, {PlayOn, 100, kAllModes},
         passOff},
        {"the local player answers 110", BidSeat2, 2, 0, 110, false, {PlayOn, 115, kAllModes},
         {Pass, 0, kAllModes}},

        {"auction over, seat 1 declares", AuctionOver, 2, 1, 110, false,
         {OpenTalon, 0, kLocalOnly}, passOff},
        {"auction over, the local player declares", AuctionOver, 2, 2, 110, false,
         {OpenTalon, 0, kAllModes}, passOff},
        {"talon up, seat 1 declares", TalonOpen, 2, 1, 110, false, {Ok, 0, kLocalOnly}, passOff},
        {"talon up, the local player declares", TalonOpen, 2, 2, 110, false, {Ok, 0, kAllModes},
         passOff},
        {"talon taken by seat 1", TalonTaken, 2, 1, 110, false, {Ok, 0, kLocalOnly}, passOff},
        {"talon taken by the local player", TalonTaken, 2, 2, 110, false, {Discard, 0, kNoMode},
         passOff},
        {"two cards marked", DiscardMarked, 2, 2, 110, false, {Discard, 0, kAllModes}, passOff},
        {"laid away, contract being fixed", Discarded, 2, 2, 110, false, {Ok, 0, kNoMode}, passOff},
        {"contract of seat 1 announced", ContractSet, 2, 1, 110, false, {Ok, 0, kLocalOnly},
         passOff},
        {"contract of the local player announced", ContractSet, 2, 2, 110, false,
         {Ok, 0, kAllModes}, passOff},

        {"seat 1 to play", PlaySeat1, 2, 2, 110, false, {{}, 0, kNoMode}, passOff},
        {"the local player to play", PlaySeat2, 2, 1, 110, false, {{}, 0, kNoMode}, passOff},
        {"trick done", TrickDone, 2, 1, 110, false, {Ok, 0, kDealingModes}, {{}, 0, kNoMode}},
        {"deal over", DealOver, 2, 1, 110, false, {NextRound, 0, kDealingModes}, {{}, 0, kNoMode}},
        {"game over", GameOver, 2, 1, 110, false, {SumUp, 0, kAllButSeat2},
         {ExitToMenu, 0, kNoMode}},
        {"game over by the move clock", GameOver, 2, 1, 110, true, {{}, 0, kNoMode},
         {ExitToMenu, 0, kTournament}, kTournament},
        {"game summed", GameSummed, 2, 1, 110, false, {{}, 0, kNoMode},
         {ExitToMenu, 0, kAllModes}},
    };
    // Each row runs only in its own modes, so the move-clock row is checked just in the two
    // tournament modes, each with a fresh GameState.
    for (const Row& r : rows) {
        for (GameMode mode : r.modes) {
            SCOPED_TRACE(std::string(r.what) + ", " + modeName(mode));
            GameState s;
            s.tableActive = true;
            s.mode = mode;
            s.phase = r.phase;
            s.startPending = r.startPending;
            s.declarer = r.declarer;
            s.bid = r.bid;
            s.timedOut = r.timedOut;
            // gameOver follows from the phase, so no row can set it against its phase.
            s.gameOver = r.phase == GameOver || r.phase == GameSummed;
            const ActionButtons buttons = actionButtons(s);
            {
                SCOPED_TRACE("Button7");
                expectButton(buttons.action, r.action, mode);
            }
            {
                SCOPED_TRACE("Button8");
                expectButton(buttons.pass, r.pass, mode);
            }
        }
    }
}

}  // namespace
}  // namespace kirra
