#pragma once

namespace kirra {

// The five rule options of a game. Defaults are those of a fresh installation.
struct Rules {
    bool start500 = false;  // both scores start at 500 instead of 1000
    bool roundTo5 = true;   // defender's points rounded to 5; no ±1 contract steps
    bool bolts = true;      // deals without a point are counted and punished
    int boltPenalty = 1;    // 1: three in a row, 2: every third, 3: every fifth
    bool barrel = true;     // a seat with 120 or less left writes nothing off as defender

    friend bool operator==(const Rules&, const Rules&) = default;
};

inline constexpr int kBoltPenaltyPoints = 120;
inline constexpr int kBarrelThreshold = 120;

inline int startingScore(const Rules& rules) { return rules.start500 ? 500 : 1000; }

}  // namespace kirra
