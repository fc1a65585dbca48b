#pragma once

namespace kirra {

struct GameState;

// Where a finished or abandoned game is written down: club file, history, online records and
// usage statistics. Filled in by the layers that own those files and services.
class GameRecords {
public:
    virtual ~GameRecords() = default;
    virtual void storeMember(const GameState& state) = 0;    // club file, after a finished game
    virtual void appendHistory(const GameState& state) = 0;  // history file of the profile
    virtual void recordOnline(const GameState& state) = 0;   // account and tournament games
    virtual void sendStatistics(const GameState& state) = 0;
    virtual void removeMember(const GameState& state) = 0;   // a running game was abandoned
};

}  // namespace kirra
