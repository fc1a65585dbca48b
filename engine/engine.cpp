/*
 * The engine's shared helpers. Operations queue effects through emit, and takeEffects swaps the
 * whole list out so each effect is handed over once. The rules come from the game's fixed
 * tournament rules when it has them, otherwise from the options, read at each use.
 */
#include "engine.h"

namespace kirra {

Engine::Engine(DeckSource& decks, EngineOptions& options) : decks_(decks), options_(options) {}

Effects Engine::takeEffects() {
    Effects out;
    out.swap(effects_);
    return out;
}

Rules Engine::rules() const { return s_.fixedRules.value_or(options_.rules()); }

// The barrel badge shows only under barrel rules when the seat's remaining score is at or below
// kBarrelThreshold. The bolt count shows only under bolt rules.
void Engine::board(int seat, bool isTurn, int third, int second, int first) {
    const Rules r = rules();
    emit(fx::ScoreBoard{
        .seat = seat,
        .isTurn = isTurn,
        .third = third,
        .second = second,
        .first = first,
        .finalDisplay = s_.finalShown,
        .barrel = r.barrel && s_.remaining[seat] <= kBarrelThreshold,
        .bolts = r.bolts ? s_.bolts[seat] : 0,
    });
}

void Engine::drawHand(int seat, bool withMarks) {
    emit(fx::DrawHand{seat, s_.hands[seat], withMarks ? s_.discardSlot : std::array<int, 2>{}});
}

void Engine::nameBubbles() {
    for (int seat : {1, 2})
        emit(fx::Bubble{.seat = seat, .text = fx::Bubble::Text::Name, .colour = BubbleColour::Yellow});
}

void Engine::send(const PeerMove& move) {
    // Only remote games send; in a local game seat 1 is the computer.
    if (isRemoteGame(s_.mode)) emit(fx::SendMove{move});
}

void Engine::note(GameMove move) {
    // Each recorded move carries the rules in force now, so a replay of the moves runs under the
    // same rules.
    move.rules = rules();
    if (observer_) observer_->moveMade(move);
}

}  // namespace kirra
