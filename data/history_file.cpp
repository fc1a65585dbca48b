/*
 * Writes and reads the history files. appendHistoryEntry keeps the entry lines of a valid file and
 * adds an entry line and a fresh end line. It then recomputes the totals line from the byte sums
 * of each line's first 99 bytes. checkHistoryFile accepts a file only when those recomputed totals
 * match the line after the end line, and entryLines and readHistoryRows read only the files it
 * accepts.
 */
#include "data/history_file.h"

#include <algorithm>
#include <array>

#include "data/byte_sums.h"
#include "data/file_text.h"
#include "data/fixed_width.h"

namespace kirra {

namespace {

constexpr std::size_t kLineLength = 114;
constexpr std::size_t kSummedLength = 99;  // the per-line checksum covers the bytes before it
constexpr std::size_t kLineSumWidth = 5;
constexpr std::size_t kTotalsWidth = 10;
constexpr std::size_t kTotalsLength = 3 * kTotalsWidth;
constexpr std::string_view kEndLineStart = "$\xA3}";  // "$", the game number 63 plus 100, "}"
constexpr std::string_view kEntryFiller = "#########";

constexpr std::string_view kFileStem = "Kirra_I";
constexpr std::string_view kFileExtension = ".hst";
constexpr std::size_t kFileNumberWidth = 4;

// Columns of an entry line: start and width.
struct Column {
    std::size_t start, width;
    std::string_view of(std::string_view line) const { return line.substr(start, width); }
};
constexpr Column kTimeColumn{0, 5};
constexpr Column kDateColumn{5, 10};
constexpr Column kPlayersColumn{15, 51};
constexpr Column kGamesColumn{66, 3};
constexpr Column kResultColumn{69, 10};
constexpr Column kRatingColumn{79, 10};
constexpr std::size_t kKindColumn = 89;

constexpr int kMaxGames = 999;
constexpr int kMinResult = -999'999'999;
constexpr int kRatingDecimals = 2;
constexpr double kRatingLimit = 999'999.99;  // what ten columns hold with a sign

constexpr std::array<HistoryKind, 4> kKinds{HistoryKind::Local, HistoryKind::Account, HistoryKind::Tournament,
                                            HistoryKind::Network};

std::string withLineSum(std::string body) {
    return body + byteSumsText(byteSums(body), kLineSumWidth);
}

std::string entryLine(const HistoryEntry& entry) {
    const long long rating = decimalUnits(entry.rating, kRatingDecimals, kRatingLimit);
    // Widths 5, 10, 51, 3, 10 and 10 fill columns 0 to 88, the kind letter takes 89, and nine
    // fillers bring the summed part to 99 bytes. Games are clamped to 0..999 for three columns,
    // results kept at or above -999999999, and a rating of 1e9 clamps to 999999.99, written
    // "999999,99".
    return withLineSum(alignRight(toFileText(entry.time), kTimeColumn.width) +
                       alignRight(toFileText(entry.date), kDateColumn.width) +
                       alignLeft(toFileText(entry.players), kPlayersColumn.width) +
                       alignRight(std::to_string(std::clamp(entry.games, 0, kMaxGames)), kGamesColumn.width) +
                       alignRight(std::to_string(std::max(entry.result, kMinResult)), kResultColumn.width) +
                       alignRight(commaDecimal(rating, kRatingDecimals), kRatingColumn.width) +
                       static_cast<char>(entry.kind) + std::string(kEntryFiller));
}

std::string endLine() {
    std::string body(kEndLineStart);
    // The end line is its start padded with '#' to the summed length, then its own sum.
    body.resize(kSummedLength, '#');
    return withLineSum(body);
}

ByteSums lineSums(std::string_view line) { return byteSums(line.substr(0, kSummedLength)); }

// The entry lines of a valid file; nothing for an invalid one.
std::optional<std::vector<std::string_view>> entryLines(std::string_view bytes) {
    const HistoryCheck check = checkHistoryFile(bytes);
    if (!check.valid) return std::nullopt;
    std::vector<std::string_view> lines = crLfLines(bytes);
    // Keeps the lines before the end line, dropping the end and totals lines.
    lines.resize(static_cast<std::size_t>(check.entries));
    return lines;
}

std::optional<std::string> columnText(std::string_view line, Column column) {
    std::optional<std::string> text = fromFileText(column.of(line));
    // Blanks around the text are trimmed after decoding; a control byte in the column gives no
    // text.
    if (text) *text = std::string(trimmed(*text));
    return text;
}

std::optional<HistoryRow> readRow(std::string_view line) {
    // In a valid file every entry line is at least kLineLength long, so index kKindColumn exists.
    const auto kind = std::find(kKinds.begin(), kKinds.end(), static_cast<HistoryKind>(line[kKindColumn]));
    std::array<std::optional<std::string>, 6> texts{
        columnText(line, kTimeColumn),  columnText(line, kDateColumn),   columnText(line, kPlayersColumn),
        columnText(line, kGamesColumn), columnText(line, kResultColumn), columnText(line, kRatingColumn)};
    if (kind == kKinds.end() || std::any_of(texts.begin(), texts.end(), [](const auto& text) { return !text; }))
        return std::nullopt;
    return HistoryRow{*texts[0], *texts[1], *texts[2], *texts[3], *texts[4], *texts[5], *kind};
}

}  // namespace

// Only the sums recomputed from the bytes count: the stored per-line checksums are not compared.
HistoryCheck checkHistoryFile(std::string_view bytes) {
    const std::vector<std::string_view> lines = crLfLines(bytes);
    ByteSums totals;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line up to and including the end line needs the full length; only the first 30
        // bytes of the totals line are checked.
        if (lines[i].size() < kLineLength) return {};
        totals += lineSums(lines[i]);
        // The first line starting with '$' is the end line, and its own sums are in the totals.
        // Its index is the entry count, so with two entries it sits at index 2.
        if (lines[i].front() != '$') continue;
        const bool totalsMatch = i + 1 < lines.size() && lines[i + 1].size() >= kTotalsLength &&
                                 lines[i + 1].substr(0, kTotalsLength) == byteSumsText(totals, kTotalsWidth);
        if (!totalsMatch) return {};
        return {true, static_cast<int>(i)};
    }
    return {};
}

std::string appendHistoryEntry(std::optional<std::string_view> existing, const HistoryEntry& entry) {
    std::vector<std::string> lines;
    if (existing)
        if (const auto kept = entryLines(*existing)) lines.assign(kept->begin(), kept->end());
    lines.push_back(entryLine(entry));
    lines.push_back(endLine());

    std::string bytes;
    ByteSums totals;
    for (const std::string& line : lines) {
        totals += lineSums(line);
        bytes += line + "\r\n";
    }
    return bytes + byteSumsText(totals, kTotalsWidth) + "\r\n";
}

std::optional<std::vector<HistoryRow>> readHistoryRows(std::string_view bytes) {
    const std::optional<std::vector<std::string_view>> lines = entryLines(bytes);
    if (!lines) return std::nullopt;
    std::vector<HistoryRow> rows;
    for (const std::string_view line : *lines) {
        std::optional<HistoryRow> row = readRow(line);
        if (!row) return std::nullopt;
        rows.push_back(std::move(*row));
    }
    return rows;
}

std::string historyFileName(int number) {
    return std::string(kFileStem) + zeroPadded(number, kFileNumberWidth) + std::string(kFileExtension);
}

std::optional<int> historyFileNumber(std::string_view fileName) {
    // The min keeps the subtraction from wrapping on short names; for "Kirra_I0001.hst", 15 - 11
    // leaves 4 digits.
    const std::size_t digitsLength = fileName.size() - std::min(fileName.size(), kFileStem.size() + kFileExtension.size());
    const std::optional<long long> number =
        digitsLength == kFileNumberWidth ? parseAlignedInteger(fileName.substr(kFileStem.size(), kFileNumberWidth))
                                         : std::nullopt;
    // Formatting the number again and comparing it rejects names that parse but are not written
    // that way, such as blanks or a minus sign among the digits.
    if (!number || *number < 1 || *number > kHistoryFileCount || historyFileName(static_cast<int>(*number)) != fileName)
        return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace kirra
