/*
 * Settles a finished deal. scoreDealPoints is a pure function from the rules, contract, deal
 * points, remaining scores and bolt counts to the new scores. Engine::scoreDeal first reveals the
 * hidden cards and credits their points to the declarer. It then applies the result to the state,
 * logs it, draws the board, and moves to GameOver or DealOver.
 */
#include "scoring.h"

#include "engine.h"

namespace kirra {

int roundedTo5(int points) {
    // The table is indexed by remainder: 43 has remainder 3 and gets +2, giving 45, while 41 gets
    // -1, giving 40.
    static constexpr int adjust[5] = {0, -1, -2, +2, +1};
    return points + adjust[points % 5];
}

PerSeat<int> finalMargins(const PerSeat<int>& remaining) {
    // For example, remaining scores of 200 and 350 give seat 1 a margin of 150 and seat 2 a margin
    // of -150, since the lower score is ahead.
    return {{remaining[2] - remaining[1], remaining[1] - remaining[2]}};
}

// Penalty rules 1 and 2 fall at three bolts, and rule 3 at five.
int boltLimit(int penaltyRule) { return penaltyRule == 3 ? 5 : 3; }

DealScore scoreDealPoints(const Rules& rules, int declarer, int contract,
                          const PerSeat<int>& dealPoints, PerSeat<int> remaining,
                          PerSeat<int> bolts) {
    DealScore score;
    const int defender = otherSeat(declarer);
    score.contractMade = dealPoints[declarer] >= contract;
    // Scores count down: a made contract of 120 subtracts 120, and a failed one adds 120.
    remaining[declarer] += score.contractMade ? -contract : contract;

    const int p = rules.roundTo5 ? roundedTo5(dealPoints[defender]) : dealPoints[defender];
    const bool onBarrel = rules.barrel && remaining[defender] <= kBarrelThreshold;
    // With the barrel rule on, a defender with 120 or less left keeps the score unchanged.
    if (!onBarrel) remaining[defender] -= p;

    if (rules.bolts) {
        // Under rule 1 a scoring deal resets the count, so only consecutive bolts add up; rules 2
        // and 3 keep counting, and each time the limit is reached 120 points are added and the
        // count restarts.
        for (int seat : {defender, declarer}) {
            if (dealPoints[seat] == 0) ++bolts[seat];
            else if (rules.boltPenalty == 1) bolts[seat] = 0;
            if (bolts[seat] >= boltLimit(rules.boltPenalty)) {
                remaining[seat] += kBoltPenaltyPoints;
                bolts[seat] = 0;
                ++score.boltPenalties;
            }
        }
    }
    score.remaining = remaining;
    score.bolts = bolts;
    // The game ends as soon as either score drops below 1.
    score.gameOver = remaining[1] < 1 || remaining[2] < 1;
    return score;
}

void Engine::showHiddenCards() {
    const std::array<std::pair<CardCode, Place>, 4> hidden{{
        {s_.secondTalon[0], Place::secondTalon(1)},
        {s_.secondTalon[1], Place::secondTalon(2)},
        {s_.discards[0], Place::talon(1)},
        {s_.discards[1], Place::talon(2)},
    }};
    // With flights each card flips in turn with a 200 pause; without them all four are placed at
    // once and a sound follows each pair.
    if (fly()) {
        for (std::size_t i = 0; i < hidden.size(); ++i) {
            sound(i % 2 == 0 ? SoundId::WPrik_1 : SoundId::WPrik_2, false);
            emit(fx::Flip{hidden[i].first, hidden[i].second});
            emit(fx::Pause{200});
        }
        return;
    }
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        emit(fx::PlaceCard{hidden[i].first, hidden[i].second, true});
        if (i % 2 == 1) sound(i == 1 ? SoundId::WPrik_1 : SoundId::WPrik_2, true);
    }
}

void Engine::scoreDeal() {
    const int d = s_.declarer;
    const int def = s_.defender();
    showHiddenCards();
    // Laid-away and second-talon points are credited to the declarer before the deal is scored.
    for (CardCode card : {s_.discards[0], s_.discards[1], s_.secondTalon[0], s_.secondTalon[1]})
        s_.dealPoints[d] += card.points();

    const DealScore score =
        scoreDealPoints(rules(), d, s_.contract, s_.dealPoints, s_.remaining, s_.bolts);
    using Fact = fx::Log::Fact;
    log({.fact = score.contractMade ? Fact::Made : Fact::Failed, .seat = d, .number = s_.contract,
         .points = s_.dealPoints[d]});
    for (int seat : {d, def})
        log({.fact = Fact::WrittenOff, .seat = seat, .number = score.remaining[seat] - s_.remaining[seat]});
    s_.remaining = score.remaining;
    s_.bolts = score.bolts;
    sound(score.contractMade ? SoundId::WKoGutX : SoundId::WKoBadX, false);
    for (int i = 0; i < score.boltPenalties; ++i) sound(SoundId::WKoloNo, true);

    board(d, false, s_.contract, s_.remaining[d], s_.dealPoints[d]);
    board(def, false, kEraseField, s_.remaining[def], s_.dealPoints[def]);

    if (score.gameOver) {
        s_.gameOver = true;
        s_.phase = Phase::GameOver;
        return;
    }
    s_.phase = Phase::DealOver;
    // Only the network server and the tournament seat 1 pause here.
    if (s_.mode == GameMode::NetworkServer || s_.mode == GameMode::TournamentSeat1)
        emit(fx::Pause{3000});
}

}  // namespace kirra
