/*
 * Changes a club in memory: ratings, removing and inserting members in rating order, and entering
 * a finished cycle into the top ten. storeMember takes the old slot out first, so the member does
 * not compete with its own old line, then updates the top ten and resets the cycle, then inserts.
 */
#include <algorithm>
#include <cmath>

#include "data/club_file.h"

namespace kirra {

namespace {

using MemberSlot = std::optional<ClubMember>;

double clampedRating(double rating) {
    // NaN becomes 0, because clamp gives no defined ordering for it.
    return std::isnan(rating) ? 0 : std::clamp(rating, -kRatingLimit, kRatingLimit);
}

// Ties go above the entry already there; the tenth line drops out.
int enterTopTen(std::array<TopTenEntry, kTopTenRows>& topTen, const ClubMember& member) {
    // The first entry whose score is lower or equal is the place, so a tie goes above; if all ten
    // are higher the result is 0 and nothing changes.
    const auto at = std::find_if(topTen.begin(), topTen.end(),
                                 [&](const TopTenEntry& entry) { return entry.score <= member.cycleScore; });
    if (at == topTen.end()) return 0;
    // Entries from the place down move one row lower and the tenth is overwritten.
    std::move_backward(at, topTen.end() - 1, topTen.end());
    *at = TopTenEntry{member.name, member.cycleScore};
    return static_cast<int>(at - topTen.begin()) + 1;
}

void insertMember(std::array<MemberSlot, kClubSlots>& members, ClubMember member) {
    const auto at = std::find_if(members.begin(), members.end(),
                                 [&](const MemberSlot& slot) { return !slot || slot->rating <= member.rating; });
    if (at == members.end()) return;
    std::move_backward(at, members.end() - 1, members.end());
    *at = std::move(member);
}

}  // namespace

double localRating(int previousGames, double previousRating, int gameScore, int games) {
    if (games <= 0) return clampedRating(previousRating);
    // The old mean times the old games gives the total, plus the new margin over 50: 4 games at
    // 1.0 and a score of 100 give 6, divided by 5 games gives 1.2.
    const double total = previousGames * previousRating + gameScore / 50.0;
    // Rounded to whole millionths, the six decimals the file holds.
    return clampedRating(std::round(total * 1'000'000 / games) / 1'000'000);
}

void removeMember(ClubFile& club, int slot) {
    if (slot < 1 || slot > kClubSlots) return;
    // Removing slot 2 moves slots 3..5 up to 2..4 and empties slot 5.
    std::move(club.members.begin() + slot, club.members.end(), club.members.begin() + slot - 1);
    club.members.back().reset();
}

int storeMember(ClubFile& club, ClubMember member, int oldSlot, bool cycleEnded) {
    removeMember(club, oldSlot);
    int place = 0;
    if (cycleEnded) {
        place = enterTopTen(club.topTen, member);
        member.cycleScore = 0;
    }
    insertMember(club.members, std::move(member));
    return place;
}

}  // namespace kirra
