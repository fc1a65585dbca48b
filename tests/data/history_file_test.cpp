/*
 * Tests the history file format in memory. appendHistoryEntry takes a file's bytes, or nullopt for
 * none, plus one entry and returns the new bytes. checkHistoryFile validates a file and counts its
 * entries, and readHistoryRows turns a valid file into rows oldest first. historyFileName and
 * historyFileNumber map between a number and a file name. Entry lines are 114 fixed-width
 * characters plus CRLF, followed by an end line and a totals line. Input that fails the check is
 * begun anew as a first file instead of being appended to.
 */
#include "data/history_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/data/history_fixtures.h"

namespace kirra {
namespace {

using namespace history_fixtures;

// The text before the first CRLF, that is, the first entry's line without its line end.
std::string firstLine(const std::string& bytes) { return bytes.substr(0, bytes.find("\r\n")); }

TEST(HistoryFile, TheFirstEntryBeginsAFileWithEndAndTotalsLines) {
    const std::string bytes = appendHistoryEntry(std::nullopt, networkEntry());
    EXPECT_EQ(bytes, firstFile());
    // 114 characters plus CRLF make a 116-byte stride per line, the stride the offsets in these
    // tests use.
    EXPECT_EQ(firstLine(bytes).size(), 114u);
    const HistoryCheck check = checkHistoryFile(bytes);
    EXPECT_TRUE(check.valid);
    EXPECT_EQ(check.entries, 1);
}

TEST(HistoryFile, RowsShowTheColumnsOldestFirst) {
    HistoryEntry second{"9:05", "1.1.25", "Пётр", 1, -120, -0.5, HistoryKind::Local};
    const std::string bytes = appendHistoryEntry(firstFile(), second);
    // Appending leaves the first entry's whole 116 bytes untouched.
    EXPECT_EQ(bytes.substr(0, 116), firstFile().substr(0, 116)) << "the first line stays as it was";
    EXPECT_EQ(checkHistoryFile(bytes).entries, 2);
    const auto rows = readHistoryRows(bytes);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    const HistoryRow& first = (*rows)[0];
    // Columns come back as trimmed text: the rating keeps two decimals with a decimal comma (1.5
    // gives 1,50), and games and result have no padding.
    EXPECT_EQ(std::vector<std::string>({first.time, first.date, first.players, first.games, first.result, first.rating}),
              std::vector<std::string>({"21:07", "05.03.2024", "Ivan/Пётр", "1", "245", "1,50"}));
    EXPECT_EQ(first.kind, HistoryKind::Network);
    const HistoryRow& last = (*rows)[1];
    EXPECT_EQ(std::vector<std::string>({last.time, last.date, last.players, last.games, last.result, last.rating}),
              std::vector<std::string>({"9:05", "1.1.25", "Пётр", "1", "-120", "-0,50"}));
    EXPECT_EQ(last.kind, HistoryKind::Local);
}

TEST(HistoryFile, TheRatingColumnHasTwoDecimalsAndALeadingZero) {
    struct Case {
        double rating;
        const char* column;
    };
    // The rating is right-aligned in 10 characters at offset 79 and rounded to two decimals
    // (12.346 gives 12,35). A value that rounds to zero loses its sign (-0.004 gives 0,00), and
    // NaN also gives 0,00. Magnitudes beyond the width are held at 999999,99 with the sign kept.
    const std::vector<Case> cases{
        {-0.5, "     -0,50"}, {0, "      0,00"},      {0.05, "      0,05"},      {-0.004, "      0,00"},
        {12.346, "     12,35"}, {-99.99, "    -99,99"}, {1e12, " 999999,99"},      {-1e12, "-999999,99"},
        {std::nan(""), "      0,00"},
    };
    for (const Case& c : cases) {
        HistoryEntry entry = networkEntry();
        entry.rating = c.rating;
        EXPECT_EQ(firstLine(appendHistoryEntry(std::nullopt, entry)).substr(79, 10), c.column) << c.rating;
    }
}

TEST(HistoryFile, LongTextsAreCutToTheirColumns) {
    HistoryEntry entry = networkEntry();
    // The offsets give the column widths: date 10 at 5, players 51 at 15, games 3 at 66, result 10
    // at 69. Texts are cut: 60 player characters keep the first 51, and the date keeps its first
    // 10. Numbers are held at the widest value that fits instead: 1000 games gives 999, not 100,
    // and -2e9 gives -999999999.
    entry.players = std::string(30, 'x') + std::string(30, 'y');
    entry.date = "2024-03-05 Tue";
    entry.games = 1000;
    entry.result = -2'000'000'000;
    const std::string line = firstLine(appendHistoryEntry(std::nullopt, entry));
    ASSERT_EQ(line.size(), 114u);
    EXPECT_EQ(line.substr(5, 10), "2024-03-05");
    EXPECT_EQ(line.substr(15, 51), std::string(30, 'x') + std::string(21, 'y'));
    EXPECT_EQ(line.substr(66, 3), "999");
    EXPECT_EQ(line.substr(69, 10), "-999999999");
}

TEST(HistoryFile, EveryKindHasItsLetter) {
    for (const auto& [kind, letter] : std::vector<std::pair<HistoryKind, char>>{
             {HistoryKind::Local, 'L'}, {HistoryKind::Account, 'A'}, {HistoryKind::Tournament, 'T'}, {HistoryKind::Network, 'N'}}) {
        HistoryEntry entry = networkEntry();
        entry.kind = kind;
        const std::string bytes = appendHistoryEntry(std::nullopt, entry);
        // The kind letter sits at byte 89, right after the rating column (79 + 10).
        EXPECT_EQ(bytes[89], letter);
        EXPECT_EQ(readHistoryRows(bytes)->front().kind, kind);
    }
}

TEST(HistoryFile, AFileHolds840Entries) {
    const std::string full = fileOf(840);
    EXPECT_EQ(checkHistoryFile(full).entries, 840);
    // fileOf gives entry i the result i, so the 840th and last shows 839.
    EXPECT_EQ(readHistoryRows(full)->back().result, "839");
}

TEST(HistoryFile, DamagedFilesAreInvalid) {
    const std::string good = fileOf(2);
    // Returns a copy of the good file with the given bytes written over it at the given offset.
    const auto changed = [&](std::size_t at, std::string bytes) {
        std::string damaged = good;
        return damaged.replace(at, bytes.size(), bytes);
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string lfOnly = good;
    // Drops the CR of each CRLF; the next search starts at the LF left behind, so none is skipped.
    for (std::size_t at = lfOnly.find("\r\n"); at != std::string::npos; at = lfOnly.find("\r\n", at)) lfOnly.erase(at, 1);
    const std::vector<Case> cases{
        {"empty", ""},
        {"a character of the first entry", changed(20, "J")},
        {"a line of 113", good.substr(1)},
        {"no end line", good.substr(0, 2 * 116)},
        {"no totals line", good.substr(0, 3 * 116)},
        {"a short totals line", good.substr(0, 3 * 116 + 29)},
        {"a total one higher", changed(3 * 116 + 29, std::string(1, static_cast<char>(good[3 * 116 + 29] + 1)))},
        {"LF line ends", lfOnly},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(checkHistoryFile(c.bytes).valid) << c.what;
        EXPECT_FALSE(readHistoryRows(c.bytes)) << c.what;
        // Whatever invalid bytes are given, the append yields exactly a new first file.
        EXPECT_EQ(appendHistoryEntry(c.bytes, networkEntry()), firstFile()) << c.what << " is begun anew";
    }
}

// The totals are summed again from the first 99 bytes of each line; the stored line checksums
// and anything after the totals line are not looked at.
TEST(HistoryFile, TheCheckSumsTheBytesNotTheStoredChecksums) {
    std::string bytes = fileOf(1);
    // Byte 112 lies past the first 99 bytes, within the stored checksum text, so changing it keeps
    // the file valid. Dropping the final CRLF or adding trailing bytes is equally unseen.
    bytes[112] = bytes[112] == '9' ? '8' : '9';
    EXPECT_TRUE(checkHistoryFile(bytes).valid);
    EXPECT_TRUE(checkHistoryFile(bytes.substr(0, bytes.size() - 2)).valid);
    EXPECT_TRUE(checkHistoryFile(bytes + "trailing bytes").valid);
}

TEST(HistoryFile, RowsOfAnUnknownKindLetterAreNotShown) {
    HistoryEntry entry = networkEntry();
    // A kind outside the four known letters is written as it is and passes the check, yet
    // readHistoryRows then gives no rows for the whole file.
    entry.kind = static_cast<HistoryKind>('X');
    const std::string bytes = appendHistoryEntry(std::nullopt, entry);
    EXPECT_TRUE(checkHistoryFile(bytes).valid);
    EXPECT_FALSE(readHistoryRows(bytes));
}

TEST(HistoryFile, FileNamesCarryAFourDigitNumber) {
    EXPECT_EQ(historyFileName(1), "Kirra_I0001.hst");
    EXPECT_EQ(historyFileName(9999), "Kirra_I9999.hst");
    for (const int number : {1, 42, 9999}) EXPECT_EQ(historyFileNumber(historyFileName(number)), number);
    // Refused: number 0, anything but exactly four digits, wrong case, an added suffix, a sign or
    // a space, and names with no number at all.
    for (const char* name : {"Kirra_I0000.hst", "Kirra_I001.hst", "Kirra_I00001.hst", "kirra_i0001.hst",
                             "Kirra_I0001.hst.damaged", "Kirra_I-001.hst", "Kirra_I 001.hst", "", "x"})
        EXPECT_FALSE(historyFileNumber(name)) << name;
}

}  // namespace
}  // namespace kirra
