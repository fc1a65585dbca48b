#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/effects.h"
#include "engine/game_move.h"
#include "engine/game_state.h"

namespace kirra {

struct TrickRecord {
    std::array<std::pair<int, CardCode>, 2> cards;  // [seat, card] in play order
    int marriage = 0;                                // declared by the leading card
    int winner = 0;
};

// Everything that happened in one deal: enough to replay and check it.
struct DealRecord {
    int game = 0;
    int deal = 0;
    Rules rules;
    int firstHand = 0;
    Deck deck;
    std::vector<std::pair<int, int>> auction{};  // [seat, bid], bid 0 for a pass
    int declarer = 0;
    int contract = 0;
    std::array<CardCode, 2> discards{};
    std::vector<TrickRecord> tricks{};
    PerSeat<int> dealPoints{}, remaining{}, bolts{};
    bool gameOver = false;
    int result = 0;  // seat 2's margin, when the game is over
};

// One JSON object on one line.
std::string toJsonLine(const DealRecord& record);
// The record of such a line; none when a field is missing or out of its range.
std::optional<DealRecord> dealRecordFromJson(std::string_view line);

// The moves that play the recorded deal again, its deal first (number 1: the game goes on).
std::vector<GameMove> dealMoves(const DealRecord& record);

// Builds deal records from what each step of a game did.
class DealRecorder {
public:
    explicit DealRecorder(int game) : game_(game) {}

    // After every step: the phase before it, its effects and the state after it. Returns the
    // record of a deal that this step scored.
    std::optional<DealRecord> observe(Phase before, const Effects& effects, const GameState& state,
                                      const Rules& rules);

private:
    int game_;
    DealRecord current_;
    int pendingMarriage_ = 0;
};

}  // namespace kirra
