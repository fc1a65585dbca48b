#pragma once

#include <QString>

namespace kirra {

// Where a game's figures come from: a club member or a new player, the online account, or a
// tournament table.
enum class CountKind { Club, Account, Tournament };

struct GameCountInput {
    CountKind kind = CountKind::Club;
    int gameNumber = 1;      // this game's number in the profile's history
    int cycleScore = 0;      // the profile's cycle score before this game
    int result = 0;          // this game's margin so far
    double rating = 0;       // the rating before this game
    int accountCounter = 0;  // the account's games in its current cycle
};

// TCount: the figures of the game-information window, as shown.
struct GameCount {
    QString totalGames;     // Count_KonAll
    QString cycleGame;      // Count_KonCur
    QString initialScore;   // Count_ScoBeg
    QString currentScore;   // Count_ScoCur
    QString generalScore;   // Count_ScoAll
    QString initialRating;  // Count_ReiBeg
    QString currentRating;  // Count_ReiCur
    friend bool operator==(const GameCount&, const GameCount&) = default;
};

GameCount gameCount(const GameCountInput& input);

}  // namespace kirra
