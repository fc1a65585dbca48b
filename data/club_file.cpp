#include "data/club_file.h"

#include <algorithm>
#include <vector>

#include "data/byte_sums.h"
#include "data/file_text.h"
#include "data/fixed_width.h"

namespace kirra {

namespace {

using MemberSlot = std::optional<ClubMember>;

constexpr std::size_t kLineCount = 17;
constexpr std::size_t kMemberLineLength = 59;
constexpr std::size_t kTopTenLineLength = 26;
constexpr std::size_t kTrailerLineLength = 28;
constexpr std::size_t kMarkerFreeLength = 26;
constexpr std::size_t kLabelFreeLength = 10;
constexpr std::size_t kChecksumWidth = 6;
constexpr std::string_view kMarker = "\xA3}";  // the game number 63 plus 100, then "}"
constexpr char kFiller = '#';

constexpr int kMaxGames = 9'999'999;
constexpr int kMinScore = -99'999;
constexpr int kMaxScore = 999'999;
constexpr int kRatingDecimals = 6;

// Columns of a member line and a top-ten line: start and width.
struct Column {
    std::size_t start, width;
    std::string_view of(std::string_view line) const { return line.substr(start, width); }
};
constexpr Column kNameColumn{0, kMemberNameLength};
constexpr Column kRatingColumn{20, 10};
constexpr Column kGamesColumn{30, 7};
constexpr std::size_t kGapColumn = 37;
constexpr Column kCycleColumn{38, 6};
constexpr Column kPasswordColumn{44, 15};
constexpr Column kTopTenScoreColumn{20, 6};

// An empty slot is recognised only when the whole line matches this text byte for byte.
constexpr std::string_view kEmptySlotLine = "##################################### #####################";
static_assert(kEmptySlotLine.size() == kMemberLineLength);

// Indexes 0..4 are member lines, 5..14 top-ten lines, and 15 and 16 the marker line and the
// trailer.
std::size_t expectedLength(std::size_t lineIndex) {
    if (lineIndex < kClubSlots) return kMemberLineLength;
    if (lineIndex < kClubSlots + kTopTenRows) return kTopTenLineLength;
    return kTrailerLineLength;
}

std::optional<std::string> readName(std::string_view field) {
    std::optional<std::string> name = fromFileText(field);
    // Trailing blanks come from the left-aligned padding and are dropped, so a name survives a
    // save and a load unchanged.
    if (name) *name = std::string(trimRight(*name));
    return name;
}

// Numbers are read only as the writer writes them (right-aligned with blanks, no leading zero,
// no "-0"): the checksum guards the file, so any other form comes from a damaged writer.
std::optional<int> readNumber(std::string_view field, int min, int max) {
    const std::optional<long long> value = parseAlignedInteger(field);
    // The value is written back right-aligned and compared with the field, so a padded field such
    // as "042" is rejected because 42 is written with blanks in front.
    if (!value || *value < min || *value > max || alignRight(std::to_string(*value), field.size()) != field)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<double> readRating(std::string_view field) {
    const std::optional<long long> units = parseCommaDecimal(field, kRatingDecimals);
    // The limit is converted to the same millionth units as the parsed value, so the bounds check
    // needs no floating-point comparison.
    const long long limit = decimalUnits(kRatingLimit, kRatingDecimals, kRatingLimit);
    if (!units || *units < -limit || *units > limit ||
        alignRight(commaDecimal(*units, kRatingDecimals), field.size()) != field)
        return std::nullopt;
    return static_cast<double>(*units) / 1e6;
}

// Nothing when the line is neither a member nor an empty slot.
std::optional<MemberSlot> readMemberLine(std::string_view line) {
    // Checked before any column is parsed, so the filler bytes never reach the number readers.
    if (line == kEmptySlotLine) return MemberSlot{};
    std::optional<std::string> name = readName(kNameColumn.of(line));
    const std::optional<double> rating = readRating(kRatingColumn.of(line));
    const std::optional<int> games = readNumber(kGamesColumn.of(line), 0, kMaxGames);
    const std::optional<int> cycle = readNumber(kCycleColumn.of(line), kMinScore, kMaxScore);
    std::optional<std::string> password = decodePassword(kPasswordColumn.of(line));
    // Every field is parsed before this test, and any single failure, including a non-blank gap
    // byte, rejects the line.
    if (!name || !rating || !games || line[kGapColumn] != ' ' || !cycle || !password) return std::nullopt;
    return MemberSlot{ClubMember{std::move(*name), *rating, *games, *cycle, std::move(*password)}};
}

std::optional<TopTenEntry> readTopTenLine(std::string_view line) {
    std::optional<std::string> name = readName(kNameColumn.of(line));
    const std::optional<int> score = readNumber(kTopTenScoreColumn.of(line), kMinScore, kMaxScore);
    if (!name || !score) return std::nullopt;
    return TopTenEntry{std::move(*name), *score};
}

std::string nameField(std::string_view name) { return alignLeft(toFileText(name), kMemberNameLength); }

std::string numberField(int value, int min, int max, std::size_t width) {
    // Clamping keeps the text within the column: 12,000,000 games are written as 9999999.
    return alignRight(std::to_string(std::clamp(value, min, max)), width);
}

std::string memberLine(const MemberSlot& slot) {
    if (!slot) return std::string(kEmptySlotLine);
    // The rating becomes whole millionths, held within the rating limit, before it is written.
    const long long rating = decimalUnits(slot->rating, kRatingDecimals, kRatingLimit);
    return nameField(slot->name) + alignRight(commaDecimal(rating, kRatingDecimals), kRatingColumn.width) +
           numberField(slot->games, 0, kMaxGames, kGamesColumn.width) + " " +
           numberField(slot->cycleScore, kMinScore, kMaxScore, kCycleColumn.width) + passwordCode(slot->password);
}

std::string topTenLine(const TopTenEntry& entry) {
    return nameField(entry.name) + numberField(entry.score, kMinScore, kMaxScore, kTopTenScoreColumn.width);
}

// A free text in its exact width; a line break inside would split the line.
std::string freeField(std::string_view text, std::size_t width) {
    // Cuts longer text and pads shorter text with '#', then replaces CR and LF, which
    // checkClubFile rejects inside a line.
    std::string field(text.substr(0, width));
    field.resize(width, kFiller);
    std::replace_if(field.begin(), field.end(), [](char c) { return c == '\r' || c == '\n'; }, kFiller);
    return field;
}

// Lines 1 to 16 joined without line ends: what the checksum covers.
std::string checkedPart(const std::vector<std::string_view>& lines) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < kLineCount; ++i) bytes += lines[i];
    return bytes;
}

}  // namespace

int ClubFile::memberCount() const {
    return static_cast<int>(std::count_if(members.begin(), members.end(), [](const MemberSlot& slot) { return slot.has_value(); }));
}

bool checkClubFile(std::string_view bytes) {
    const std::vector<std::string_view> lines = crLfLines(bytes);
    // The last line must end in CR LF as well as the others.
    if (lines.size() != kLineCount || !bytes.ends_with("\r\n")) return false;
    // A lone CR or LF ends a line as well to other readers of the file, so none may stand inside.
    for (std::size_t i = 0; i < kLineCount; ++i)
        if (lines[i].size() != expectedLength(i) || lines[i].find_first_of("\r\n") != std::string_view::npos)
            return false;
    return true;
}

std::optional<ClubFile> loadClubFile(std::string_view bytes) {
    if (!checkClubFile(bytes)) return std::nullopt;
    const std::vector<std::string_view> lines = crLfLines(bytes);
    const std::string_view marker = lines[kLineCount - 2];
    const std::string_view trailer = lines[kLineCount - 1];
    if (!marker.starts_with(kMarker) ||
        trailer.substr(kLabelFreeLength) != byteSumsText(byteSums(checkedPart(lines)), kChecksumWidth))
        return std::nullopt;

    ClubFile club;
    for (std::size_t i = 0; i < kClubSlots; ++i) {
        std::optional<MemberSlot> slot = readMemberLine(lines[i]);
        if (!slot) return std::nullopt;
        club.members[i] = std::move(*slot);
    }
    for (std::size_t i = 0; i < kTopTenRows; ++i) {
        std::optional<TopTenEntry> entry = readTopTenLine(lines[kClubSlots + i]);
        if (!entry) return std::nullopt;
        club.topTen[i] = std::move(*entry);
    }
    // Stored without the marker bytes; saveClubFile puts kMarker back in front.
    club.markerFree = marker.substr(kMarker.size());
    club.labelFree = trailer.substr(0, kLabelFreeLength);
    return club;
}

std::string saveClubFile(const ClubFile& club) {
    std::string checked;
    std::string bytes;
    // Each line goes into checked without a line end, the same bytes checkedPart takes, and into
    // bytes with CR LF.
    const auto add = [&](const std::string& line) {
        checked += line;
        bytes += line + "\r\n";
    };
    for (const MemberSlot& slot : club.members) add(memberLine(slot));
    for (const TopTenEntry& entry : club.topTen) add(topTenLine(entry));
    add(std::string(kMarker) + freeField(club.markerFree, kMarkerFreeLength));
    // The trailer is not passed through add, so it stays outside the checksum, as loadClubFile
    // expects.
    return bytes + freeField(club.labelFree, kLabelFreeLength) + byteSumsText(byteSums(checked), kChecksumWidth) + "\r\n";
}

}  // namespace kirra
