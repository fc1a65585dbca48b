#pragma once

#include <optional>

#include "engine.h"

namespace kirra {

// The one entry point for everything that can move the game: the two action buttons, clicks on
// the local hand, the main timer, the peer's moves and deals, the contract dialog's answer and
// the requests to leave. It tests the phase and the game mode, then calls the engine.
class FlowController {
public:
    explicit FlowController(Engine& engine) : engine_(engine) {}

    void pressAction();  // Button7
    void pressPass();    // Button8: pass, or exit after a finished game
    void clickHandSlot(int slot);
    void timerTick();  // the computer's bid or card in a local game
    // The window searches the computer's card off the UI thread and plays it here.
    bool computerCardDue() const;
    void playComputerCard(int slot);
    void contractChosen(int contract);

    // Moves and deals of the peer are its seat-1 moves. Returns false for a move that does not
    // fit the game (wrong phase, unknown cards, a slot out of range), which is dropped.
    bool peerMove(const PeerMove& move);
    bool peerDeal(const Deck& deck, const std::optional<Rules>& rules);

    void tournamentTimeOut();
    // The game server's notices during a tournament game. The opponent left or ran out of time:
    // the game goes to its summing up. The server was lost: only the exit is left. The server
    // ended the link: seat 2, waiting after the last deal, sums its game up (seat 1 already did);
    // a game still running is cut like a lost one. False when there was nothing to end.
    bool tournamentOpponentGone();
    bool tournamentLinkLost();
    bool tournamentLinkEnded();
    // The peer of a running network game went away; after the game's end it is no news.
    bool peerLost();
    void requestLeave() { engine_.requestLeave(); }
    void confirmLeave();
    void requestClose() { engine_.requestClose(); }
    void confirmClose() { engine_.abandonForExit(); }

private:
    const GameState& s() const { return engine_.state(); }
    bool isOccupiedSlot(int seat, int slot) const;

    Engine& engine_;
};

}  // namespace kirra
