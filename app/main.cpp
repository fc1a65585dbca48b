// Until the game window exists, Kirra plays one seeded game headless and prints its deals.
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "ai/autopilot.h"
#include "ai/random_player.h"
#include "engine/flow_controller.h"

namespace {

using namespace kirra;

std::string cards(const Hand& hand) {
    std::string out;
    for (int slot = 1; slot <= hand.count(); ++slot) out += hand[slot].utf8() + " ";
    return out;
}

void printDealStart(const GameState& s) {
    std::cout << "Deal " << s.dealNumber << " (first hand: seat " << s.firstHand << ")\n"
              << "  seat 1: " << cards(s.hands[1]) << "\n"
              << "  seat 2: " << cards(s.hands[2]) << "\n"
              << "  talon: " << s.talon[0].utf8() << " " << s.talon[1].utf8()
              << "   second talon: " << s.secondTalon[0].utf8() << " " << s.secondTalon[1].utf8()
              << "\n";
}

void printDealEnd(const GameState& s) {
    std::cout << "  declarer: seat " << s.declarer << ", contract " << s.contract
              << ", deal points " << s.dealPoints[1] << " / " << s.dealPoints[2]
              << ", remaining " << s.remaining[1] << " / " << s.remaining[2] << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);

    Random dealing(seed);
    Random playing(seed + 1);
    ShuffledDecks decks(dealing);
    FixedOptions options;
    Engine engine(decks, options);
    RandomPlayer computer(playing);
    RandomPlayer local(playing);
    engine.setComputer(&computer);
    FlowController flow(engine);
    Autopilot autopilot(engine, flow, local);

    engine.beginGame({.playerName = "Mr.X"});
    int shownDeal = 0;
    Phase last = Phase::NoGame;
    do {
        const GameState& s = engine.state();
        if (s.dealNumber != shownDeal && s.startPending == 1) {
            printDealStart(s);
            shownDeal = s.dealNumber;
        }
        if (last == Phase::TrickDone && (s.phase == Phase::DealOver || s.phase == Phase::GameOver))
            printDealEnd(s);
        if (s.phase == Phase::GameSummed && last != Phase::GameSummed)
            std::cout << "Game over after " << s.dealNumber << " deals; result for Mr.X: "
                      << s.result << "\n";
        last = s.phase;
        engine.takeEffects();
    } while (autopilot.step());
    return 0;
}
