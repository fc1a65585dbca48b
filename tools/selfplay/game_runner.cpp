/*
 * Plays one game. It builds both seat players from their kinds and seeds, gives them to the engine
 * as the computer for both seats, and lets the autopilot advance the engine until step returns
 * false. After each step the recorder is shown the phase from before the step, the pending effects
 * and the new state. When it returns a deal record, the outcome gains that deal's points per seat,
 * a made or failed contract for the declarer, and the final result once the record marks the game
 * over.
 */
#include "game_runner.h"

#include "ai/autopilot.h"

namespace kirra::selfplay {

GameOutcome playGame(int recordNumber, int gameNumber, const Rules& rules, DeckSource& decks,
                     const PerSeat<SeatPlayer>& players, std::vector<MoveCost>& costs,
                     const std::function<void(const DealRecord&)>& onDeal) {
    FixedOptions options(rules, false);
    Random random1(players[1].seed), random2(players[2].seed);
    auto seat1 = makePlayer(players[1].kind, 1, random1, options, costs);
    auto seat2 = makePlayer(players[2].kind, 2, random2, options, costs);
    BothSeats both(*seat1, *seat2);

    Engine engine(decks, options);
    engine.setComputer(&both);
    FlowController flow(engine);
    Autopilot autopilot(engine, flow, *seat2);
    DealRecorder recorder(recordNumber);

    GameOutcome outcome;
    engine.beginGame({.gameNumber = gameNumber, .playerName = "Seat 2"});
    Phase before = Phase::NoGame;
    do {
        const GameState& s = engine.state();
        const auto record = recorder.observe(before, engine.takeEffects(), s, engine.rules());
        if (record) {
            ++outcome.deals;
            for (int seat : {1, 2}) outcome.seats[seat].dealPoints.push_back(record->dealPoints[seat]);
            SeatOutcome& declarer = outcome.seats[record->declarer];
            (record->dealPoints[record->declarer] >= record->contract ? declarer.contractsMade
                                                                      : declarer.contractsFailed)++;
            if (record->gameOver) outcome.result = record->result;
            if (onDeal) onDeal(*record);
        }
        // The phase is kept only after observing, so the next observation sees which phase this
        // step left, starting from NoGame.
        before = s.phase;
    } while (autopilot.step());
    return outcome;
}

}  // namespace kirra::selfplay
