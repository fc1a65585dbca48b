// Kirra.clb and Kirra.net: a club that loads is written back byte for byte, and the member
// changes of a game keep it a club that loads.
#include "data/club_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const bool laidOut = checkClubFile(bytes);
    auto club = loadClubFile(bytes);
    if (!club) return 0;
    fuzz::require(laidOut);
    fuzz::require(saveClubFile(*club) == bytes);

    for (int slot = 1; slot <= kClubSlots; ++slot) {
        if (!club->members[slot - 1]) break;
        ClubMember member = *club->members[slot - 1];
        ++member.games;
        member.rating = localRating(member.games - 1, member.rating, member.cycleScore % 1000, member.games);
        ClubFile changed = *club;
        const int place = storeMember(changed, member, slot, member.games % kCycleGames == 0);
        fuzz::require(place >= 0 && place <= kTopTenRows);
        fuzz::require(loadClubFile(saveClubFile(changed)) == changed);
        removeMember(changed, slot);
        fuzz::require(loadClubFile(saveClubFile(changed)) == changed);
    }
    for (const auto& member : club->members)
        if (member) fuzz::require(decodePassword(passwordCode(member->password)) == member->password);
    return 0;
}
