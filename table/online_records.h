#pragma once

#include <functional>

#include "data/club_records.h"
#include "online/account_games.h"

namespace kirra {

// The game records of the whole program: the club files and the history, plus what a finished
// game tells the club's service (the settlement of an account game, its cycle entry, the usage
// statistics).
class OnlineRecords : public GameRecords {
public:
    OnlineRecords(ClubRecords& club, OnlineClub& online, OnlineAccount& account)
        : club_(club), online_(online), account_(account) {}

    // The player's side of the account game steps (questions, waits, sounds).
    AccountGameUi ui;
    // A finished account cycle entered the account table at `place`, earning `reward` Qivs.
    std::function<void(int place, int reward)> onAccountCycle;

    void storeMember(const GameState& state) override { club_.storeMember(state); }
    // An account game's line waits for the settled rating (recordOnline).
    void appendHistory(const GameState& state) override;
    void recordOnline(const GameState& state) override;
    void sendStatistics(const GameState& state) override;
    void removeMember(const GameState& state) override { club_.removeMember(state); }

private:
    ClubRecords& club_;
    OnlineClub& online_;
    OnlineAccount& account_;
};

}  // namespace kirra
