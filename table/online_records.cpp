/*
 * Routes the records of a finished game. For the account profile slot it settles the game with the
 * online service before the club files are written; every other slot goes straight to the club
 * records.
 */
#include "online_records.h"

#include "online/usage_reports.h"

namespace kirra {

void OnlineRecords::appendHistory(const GameState& state) {
    // Account games are skipped here because recordOnline appends their line after the settlement.
    if (state.profileSlot != kAccountProfile) club_.appendHistory(state);
}

void OnlineRecords::recordOnline(const GameState& state) {
    if (state.profileSlot != kAccountProfile) return;
    const Settlement settlement = settleAccountGame(online_, account_, ui, state.result, state.total);
    // The rating is stored before the history line is appended, in the order the header asks for.
    club_.setAccountRating(account_.game.rating);
    club_.appendHistory(state);
    if (settlement != Settlement::CycleCompleted) return;
    const CycleEntry entry = finishAccountCycle(online_, account_, ui, state.total);
    // The callback fires only when the cycle entry has a place and a handler is set.
    if (entry.place && onAccountCycle) onAccountCycle(*entry.place, entry.reward);
}

void OnlineRecords::sendStatistics(const GameState& state) {
    // The last flag is true for every game number that is a multiple of kCycleLength.
    reportGame(online_, state.mode, state.result, state.gameNumber % kCycleLength == 0);
}

}  // namespace kirra
