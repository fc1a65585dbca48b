#include "deal_replay.h"

#include "effect_player.h"
#include "engine/move_replay.h"

namespace kirra {

namespace {

// Every card of the deal face up: both hands, the talon and the second talon.
TableScene openView(TableScene scene, const GameState& s) {
    scene.openOpponent = true;
    for (auto& [key, card] : scene.centre) card.faceUp = true;
    for (int row : {1, 2}) scene.centre[TableScene::centreKey(Place::secondTalon(row))] = {s.secondTalon[row - 1], true};
    return scene;
}

bool continuesGame(const DealRecord* previous, const DealRecord& r, const std::optional<MoveReplay>& replay) {
    return previous && replay && previous->game == r.game && previous->deal + 1 == r.deal &&
           replay->state().phase == Phase::DealOver;
}

}  // namespace

std::optional<DealReplay> DealReplay::build(const std::vector<DealRecord>& records, const Texts& texts,
                                            const std::string& playerName) {
    DealReplay replayed;
    std::optional<MoveReplay> replay;
    const DealRecord* previous = nullptr;
    for (const DealRecord& r : records) {
        std::vector<GameMove> moves = dealMoves(r);
        if (continuesGame(previous, r, replay)) {
            if (!replay->apply(moves.front())) return std::nullopt;
        } else {
            // A game begun afresh: its number makes the recorded seat bid first.
            replay.emplace();
            moves.front().number = 0;
            if (!replay->begin({.gameNumber = r.firstHand, .playerName = playerName}, moves.front())) return std::nullopt;
        }
        TableScene scene;
        EffectPlayer player(scene, [](const Effect&) {}, [](SoundId) {}, [](SoundId) { return 0; });
        player.setTexts(texts);
        player.setNames(replay->state().seatName);
        std::vector<TableScene> frames;
        const auto show = [&] {
            player.showAtOnce(replay->takeEffects());
            frames.push_back(openView(scene, replay->state()));
        };
        show();
        for (auto move = moves.begin() + 1; move != moves.end(); ++move) {
            if (!replay->apply(*move)) return std::nullopt;
            // Starting the round or the play changes nothing on the table.
            if (move->kind == GameMove::Kind::StartRound || move->kind == GameMove::Kind::StartPlay) continue;
            show();
        }
        // The record's own figures under the table's: points won, then the scores left.
        TableScene& end = frames.back();
        end.addLogLine(kLogNote, "!" + texts(Word::ReplayRecorded).toStdString());
        for (const PerSeat<int>& pair : {r.dealPoints, r.remaining})
            end.addLogLine(kLogNote, "!" + std::to_string(pair[1]) + " : " + std::to_string(pair[2]));
        replayed.frames_.push_back(std::move(frames));
        previous = &r;
    }
    if (replayed.frames_.empty()) return std::nullopt;
    return replayed;
}

}  // namespace kirra
