/*
 * Checks gameCount, which turns a GameCountInput into the text figures shown for one game: the
 * game totals, the place in the cycle, the scores and the ratings. PrintTo lets gtest print a
 * GameCount field by field when a row does not match.
 */
#include <gtest/gtest.h>

#include "table/game_count.h"

using namespace kirra;

namespace kirra {
// It sits in namespace kirra so gtest finds it through argument-dependent lookup on GameCount.
void PrintTo(const GameCount& c, std::ostream* out) {
    for (const QString* field : {&c.totalGames, &c.cycleGame, &c.initialScore, &c.currentScore, &c.generalScore,
                                 &c.initialRating, &c.currentRating}) {
        *out << '"' << field->toStdString() << "\" ";
    }
}
}  // namespace kirra

namespace {

TEST(GameCount, figuresOfEachKindOfGame) {
    // Each row pairs an input with the seven strings expected in field order: total games, cycle
    // game, initial, current and general score, initial and current rating.
    const struct {
        const char* what;
        GameCountInput input;
        GameCount expected;
    } rows[] = {
        {"a new player's first game", {CountKind::Club, 1, 0, 120, 0.0, 0},
         {"1", "1", "0", "120", "120", "0.00", "2.40"}},
        {"the last game of a cycle", {CountKind::Club, 25, 140, -35, 1.5, 0},
         {"25", "25", "140", "-35", "105", "1.50", "1.41"}},
        {"the first game of the next cycle", {CountKind::Club, 26, 0, 50, -0.25, 0},
         {"26", "1", "0", "50", "50", "-0.25", "-0.20"}},
        {"a rating kept within 99.99", {CountKind::Club, 1, 0, 6000, 0.0, 0},
         {"1", "1", "0", "6000", "6000", "0.00", "99.99"}},
        {"a tournament game", {CountKind::Tournament, 4, 230, 15, 3.25, 0},
         {"4", "-", "230", "15", "245", "3.25", "?"}},
        {"an account game", {CountKind::Account, 40, 300, -20, 1234.56, 14},
         {"40", "15", "300", "-20", "280", "1235", "?"}},
    };
    // Worked rows: a starting score of 140 plus -35 gives 105, and game 26 is game 1 of its cycle.
    // A rating of 6000 points is held at 99.99. Tournament and account games show "?" as the
    // current rating, a tournament shows "-" as its cycle game, and an account rating of 1234.56
    // shows rounded as "1235".
    for (const auto& row : rows) EXPECT_EQ(gameCount(row.input), row.expected) << row.what;
}

}  // namespace
