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

// Texts longer than their columns are cut (time 5, date 10, players 51 characters); characters
// Windows-1251 cannot encode are left out; numbers are kept within their columns.
struct HistoryEntry {
    std::string time;     // "hh:mm" at the end of the game
    std::string date;     // the short date, as the caller's locale writes it
    std::string players;  // UTF-8; the local player, or "local/remote" for network games
    int games = 1;
    int result = 0;       // the local player's margin
    double rating = 0;    // written with two decimals
    HistoryKind kind = HistoryKind::Local;
};

// One line as a history window shows it: the UTF-8 text of its columns, blanks around removed.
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
// a new file (invalid bytes begin one as well).
std::string appendHistoryEntry(std::optional<std::string_view> existing, const HistoryEntry& entry);

// The entry rows of a valid file, oldest first; nothing for an invalid one, or for a line with
// an unknown kind letter or a byte Windows-1251 has no character for.
std::optional<std::vector<HistoryRow>> readHistoryRows(std::string_view bytes);

// "Kirra_I0001.hst" for number 1; and back, nothing for any other name.
std::string historyFileName(int number);
std::optional<int> historyFileNumber(std::string_view fileName);

}  // namespace kirra
