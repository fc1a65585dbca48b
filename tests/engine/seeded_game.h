#pragma once

#include <cstdint>

#include "ai/autopilot.h"
#include "ai/random_player.h"
#include "engine/flow_controller.h"

namespace kirra::test {

// A whole game between two random players, driven through the flow controller as the program
// drives it; the same seed plays the same game.
struct SeededGame {
    SeededGame(std::uint64_t seed, FixedOptions rules, int gameNumber)
        : options(rules), random(seed) {
        engine.setComputer(&computer);
        engine.beginGame({.gameNumber = gameNumber, .playerName = "Mr.X"});
    }

    FixedOptions options;
    Random random;
    ShuffledDecks decks{random};
    Engine engine{decks, options};
    RandomPlayer computer{random}, local{random};
    FlowController flow{engine};
    Autopilot pilot{engine, flow, local};
};

}  // namespace kirra::test
