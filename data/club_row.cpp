/*
 * Formats one fixed-width row of the club table for a club member, an empty slot or an online
 * account. Every row passes through rowText: a name padded by paddedName, then two right-aligned
 * numbers. View mode 2 shows total games and the rating, and any other mode shows the games of the
 * current cycle and the cycle score. Member rows and account rows share this layout, so they line
 * up column for column.
 */
#include "data/club_file.h"
#include "data/file_text.h"
#include "data/fixed_width.h"

#include <cmath>

namespace kirra {

namespace {

constexpr std::string_view kEmptyName = "####################";
constexpr std::string_view kEmptyNumber = "###";
constexpr std::size_t kCycleGamesWidth = 3;
constexpr std::size_t kScoreWidth = 6;
constexpr std::size_t kGamesWidth = 7;
constexpr std::size_t kRatingWidth = 6;
constexpr int kRowRatingDecimals = 2;

// The numbers of a row, or "###" in their place for an empty slot.
struct RowFields {
    std::string name, first, second;
};

// Padding counts Windows-1251 characters, so a Cyrillic name lines up like a Latin one.
std::string paddedName(const std::string& name) {
    // The name is converted to file text before padding, so alignLeft counts one byte per
    // character. If converting back fails, value_or returns the unpadded name, and that row comes
    // out narrower than the others.
    return fromFileText(alignLeft(toFileText(name), kMemberNameLength)).value_or(name);
}

RowFields memberFields(const ClubMember& member, int viewMode) {
    const std::string name = paddedName(member.name);
    // In mode 2 the rating is written with two decimals through decimalUnits and commaDecimal,
    // with kRatingLimit passed along.
    if (viewMode == 2)
        return {name, std::to_string(member.games),
                commaDecimal(decimalUnits(member.rating, kRowRatingDecimals, kRatingLimit), kRowRatingDecimals)};
    // games % kCycleGames is the number of games played in the unfinished cycle, so a member who
    // has just completed a cycle shows 0.
    return {name, std::to_string(member.games % kCycleGames), std::to_string(member.cycleScore)};
}

std::string rowText(const RowFields& fields, int viewMode) {
    if (viewMode == 2)
        return fields.name + "  " + alignRight(fields.first, kGamesWidth) + "  " + alignRight(fields.second, kRatingWidth);
    // Both layouts add the same 17 characters after the name: 2+7+2+6 in mode 2 and 4+3+4+6
    // otherwise. So switching modes keeps the row width.
    return fields.name + "    " + alignRight(fields.first, kCycleGamesWidth) + "    " + alignRight(fields.second, kScoreWidth);
}

}  // namespace

std::string clubRowText(const std::optional<ClubMember>& member, int viewMode) {
    return rowText(member ? memberFields(*member, viewMode)
                          : RowFields{std::string(kEmptyName), std::string(kEmptyNumber), std::string(kEmptyNumber)},
                   viewMode);
}

std::string accountRowText(const AccountRow& account, int viewMode) {
    const std::string name = paddedName(account.nick);
    if (viewMode == 2)
        return rowText({name, std::to_string(account.games), std::to_string(std::lround(account.rating))}, viewMode);
    // Account rows round the rating to a whole number with lround, where member rows show two
    // decimals.
    return rowText({name, std::to_string(account.cycleGames), std::to_string(account.cycleScore)}, viewMode);
}

}  // namespace kirra
