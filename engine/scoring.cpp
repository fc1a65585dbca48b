#include "engine.h"

namespace kirra {

namespace {

int roundedTo5(int points) {
    static constexpr int adjust[5] = {0, -1, -2, +2, +1};
    return points + adjust[points % 5];
}

// The bolt count at which a penalty falls, by penalty rule.
int boltLimit(int penaltyRule) { return penaltyRule == 3 ? 5 : 3; }

}  // namespace

void Engine::showHiddenCards() {
    const std::array<std::pair<CardCode, Place>, 4> hidden{{
        {s_.secondTalon[0], Place::secondTalon(1)},
        {s_.secondTalon[1], Place::secondTalon(2)},
        {s_.discards[0], Place::talon(1)},
        {s_.discards[1], Place::talon(2)},
    }};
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

void Engine::applyBolts(int seat) {
    const Rules r = rules();
    if (s_.dealPoints[seat] == 0) ++s_.bolts[seat];
    else if (r.boltPenalty == 1) s_.bolts[seat] = 0;
    if (s_.bolts[seat] >= boltLimit(r.boltPenalty)) {
        s_.remaining[seat] += kBoltPenaltyPoints;
        s_.bolts[seat] = 0;
        sound(SoundId::WKoloNo, true);
    }
}

void Engine::scoreDeal() {
    const Rules r = rules();
    const int d = s_.declarer;
    const int def = s_.defender();
    showHiddenCards();

    for (CardCode card : {s_.discards[0], s_.discards[1], s_.secondTalon[0], s_.secondTalon[1]})
        s_.dealPoints[d] += card.points();

    if (s_.dealPoints[d] >= s_.contract) {
        s_.remaining[d] -= s_.contract;
        sound(SoundId::WKoGutX, false);
    } else {
        s_.remaining[d] += s_.contract;
        sound(SoundId::WKoBadX, false);
    }

    const int p = r.roundTo5 ? roundedTo5(s_.dealPoints[def]) : s_.dealPoints[def];
    const bool onBarrel = r.barrel && s_.remaining[def] <= kBarrelThreshold;
    if (!onBarrel) s_.remaining[def] -= p;

    if (r.bolts) {
        applyBolts(def);
        applyBolts(d);
    }

    board(d, false, s_.contract, s_.remaining[d], s_.dealPoints[d]);
    board(def, false, kEraseField, s_.remaining[def], s_.dealPoints[def]);

    if (s_.remaining[1] < 1 || s_.remaining[2] < 1) {
        s_.gameOver = true;
        s_.phase = Phase::GameOver;
        return;
    }
    s_.phase = Phase::DealOver;
    if (s_.mode == GameMode::NetworkServer || s_.mode == GameMode::TournamentSeat1)
        emit(fx::Pause{3000});
}

}  // namespace kirra
