#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirra {

// History files History/Kirra_I0001.hst …: entry lines of 114 characters, an end line and a
// totals line, Windows-1251 with CR LF, at most 840 entries a file.
inline constexpr int kHistoryEntriesPerFile = 840;
inline constexpr int kHistoryFileCount = 9999;

enum class HistoryKind : char { Local = 'L', Account = 'A', Tournament = 'T', Network = 'N' };

struct HistoryEntry {
    std::string time;     // "hh:mm" at the end of the game
    std::string date;     // the short date, as the caller's locale writes it
    std::string players;  // UTF-8; the local player, or "local/remote" for network games
    int games = 1;
    int result = 0;       // the local player's margin
    double rating = 0;
    HistoryKind kind = HistoryKind::Local;
};

// One line as a history window shows it: the text of its columns, trailing blanks removed.
struct HistoryRow {
    std::string time, date, players, games, result, rating;
    HistoryKind kind = HistoryKind::Local;
};

// Whether the bytes are a valid history file, and how many entries it holds.
struct HistoryCheck {
    bool valid = false;
    int entries = 0;
};
HistoryCheck checkHistoryFile(std::string_view bytes);

// The file's bytes with one more entry: `existing` is a valid file's bytes, or nothing to begin
// a new file.
std::string appendHistoryEntry(std::optional<std::string_view> existing, const HistoryEntry& entry);

// The entry rows of a valid file, oldest first; nothing for an invalid one.
std::optional<std::vector<HistoryRow>> readHistoryRows(std::string_view bytes);

// "Kirra_I0001.hst" for number 1.
std::string historyFileName(int number);

}  // namespace kirra
