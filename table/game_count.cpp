/*
 * Turns a game's raw counters into the seven display strings of the game-information window. Only
 * club games get a locally computed current rating; the other kinds show placeholders or the
 * account's own counter.
 */
#include "game_count.h"

#include <cmath>

#include "data/club_file.h"

namespace kirra {

namespace {

QString number(int value) { return QString::number(value); }
QString twoDecimals(double value) { return QString::number(value, 'f', 2); }

QString cycleGame(const GameCountInput& in) {
    switch (in.kind) {
    case CountKind::Tournament: return QStringLiteral("-");
    case CountKind::Account: return number(in.accountCounter + 1);
    case CountKind::Club: break;
    }
    // A game number that is an exact multiple of kCycleGames shows kCycleGames, the last game of
    // its cycle, rather than 0.
    const int inCycle = in.gameNumber % kCycleGames;
    return number(inCycle == 0 ? kCycleGames : inCycle);
}

QString initialRating(const GameCountInput& in) {
    // An account rating is shown rounded to a whole number; the other kinds show two decimals.
    if (in.kind == CountKind::Account) return number(static_cast<int>(std::lround(in.rating)));
    return twoDecimals(in.rating);
}

// The club rating this game would give if it ended now; the services rate the others.
QString currentRating(const GameCountInput& in) {
    if (in.kind != CountKind::Club) return QStringLiteral("?");
    return twoDecimals(localRating(in.gameNumber - 1, in.rating, in.result, in.gameNumber));
}

}  // namespace

GameCount gameCount(const GameCountInput& in) {
    return {number(in.gameNumber),       cycleGame(in),     number(in.cycleScore),
            number(in.result),           number(in.cycleScore + in.result),
            initialRating(in),           currentRating(in)};
}

}  // namespace kirra
