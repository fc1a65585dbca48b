#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/club_file.h"
#include "engine/engine.h"
#include "engine/game_move.h"
#include "engine/move_replay.h"

namespace kirra {

// The journal of a running game against the computer: a start line with the member it is played
// for, then one line per move. Each line carries a checksum of its own, so a line torn by a crash
// is seen and dropped.
struct JournalStart {
    ClubMember member;  // as before the game
    int slot = kNewPlayerProfile;
    friend bool operator==(const JournalStart&, const JournalStart&) = default;
};

struct GameJournal {
    JournalStart start;
    std::vector<GameMove> moves;
};

// The game that a member's start sets up, as the menu would begin it.
GameSetup memberGameSetup(const ClubMember& member, int slot);

std::string journalStartLine(const JournalStart& start);
std::string journalMoveLine(const GameMove& move);

struct JournalReading {
    // None when the start line is damaged or a damaged line has whole lines after it.
    std::optional<GameJournal> journal;
    // The bytes of the lines read; a torn last line lies beyond.
    std::size_t wholeLength = 0;
};
JournalReading readJournal(std::string_view text);

// The game of a journal played again: the state it reached, what the table shows of it and the
// rules in force. None when a move does not fit the game. The computer player given is told what
// it saw of the deal.
struct RebuiltGame {
    GameState state;
    Effects picture;
    Rules rules;
};
std::optional<RebuiltGame> rebuildGame(const GameJournal& journal, ComputerPlayer* memory);

}  // namespace kirra
