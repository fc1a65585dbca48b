#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kirra {

// Kirra.clb (games against the computer) and Kirra.net (network games): 17 lines of
// Windows-1251 text, each ending in CR LF, guarded by a checksum over lines 1 to 16.
inline constexpr int kClubSlots = 5;
inline constexpr int kTopTenRows = 10;
inline constexpr int kCycleGames = 25;
inline constexpr std::size_t kMemberNameLength = 20;  // characters, as in the file
inline constexpr std::size_t kPasswordLength = 5;
inline constexpr double kRatingLimit = 99.99;  // ratings stay within -99.99 .. 99.99

// One member slot. Texts are UTF-8 and hold only characters Windows-1251 can encode.
struct ClubMember {
    std::string name;      // at most 20 characters, trailing blanks removed
    double rating = 0;     // -99.99 .. 99.99
    int games = 0;         // games played
    int cycleScore = 0;    // score of the current cycle of 25 games
    std::string password;  // at most 5 characters, trailing blanks removed
    friend bool operator==(const ClubMember&, const ClubMember&) = default;
};

struct TopTenEntry {
    std::string name;  // UTF-8, at most 20 characters, trailing blanks removed
    int score = 0;
    friend bool operator==(const TopTenEntry&, const TopTenEntry&) = default;
};

struct ClubFile {
    std::array<std::optional<ClubMember>, kClubSlots> members;  // best rating first; empty slots last
    std::array<TopTenEntry, kTopTenRows> topTen;                // best first
    std::string markerFree;  // bytes 3..28 of line 16, kept as read
    std::string labelFree;   // bytes 1..10 of line 17: the language flag first, the installation label at 7..9
    friend bool operator==(const ClubFile&, const ClubFile&) = default;

    // Line 17's first character "1" asks for Russian at start-up.
    bool asksForRussian() const { return !labelFree.empty() && labelFree[0] == '1'; }
    // Characters 7..9 of line 17; "qzx" marks a test installation.
    std::string installationLabel() const { return labelFree.size() < 9 ? std::string{} : labelFree.substr(6, 3); }
    int memberCount() const;
};

// The start-up check: exactly 17 lines of the lengths 59 (1-5), 26 (6-15) and 28 (16-17).
bool checkClubFile(std::string_view bytes);

// The club a file's bytes hold: the line layout, the checksum of line 17 and the marker of
// line 16 must all be right; nothing for any other bytes.
std::optional<ClubFile> loadClubFile(std::string_view bytes);

// The file's bytes, checksum included. Numbers are kept within their columns; control characters
// and characters of a name or password that Windows-1251 cannot encode are left out, and free
// texts of the wrong length are cut or padded with "#", so the bytes always load again.
std::string saveClubFile(const ClubFile& club);

// What a fresh installation holds: five empty slots, our own top ten, the marker line, the
// language flag "0".
ClubFile installationClub();

// The 15 digits of a password: each character's Windows-1251 code plus 234, three digits each,
// the password cut or padded with blanks to 5 characters; and back, trailing blanks removed
// (nothing for digits that are not the code of a printable character).
std::string passwordCode(std::string_view password);
std::optional<std::string> decodePassword(std::string_view digits);

// The rating after `games` games: the mean game margin divided by 50, to six decimals, kept
// within -99.99 .. 99.99. With no games the previous rating stays.
double localRating(int previousGames, double previousRating, int gameScore, int games);

// Takes slot 1..5 out; the later slots move up and an empty slot comes last. Any other number
// changes nothing.
void removeMember(ClubFile& club, int slot);

// Puts the member's updated line (games, rating and cycle score after the game) into the club:
// takes the old slot out (oldSlot 0 for a new member), enters a finished cycle's score into the
// top ten (ties go above) and starts the next cycle at 0, then inserts the member before the
// first slot whose rating is lower or equal, or which is empty (below five full slots it is not
// stored). Returns the top-ten place 1..10, or 0 (no cycle ended, or the score was too low).
int storeMember(ClubFile& club, ClubMember member, int oldSlot, bool cycleEnded);

// A club row of the main menu: view mode 1 name, games in the cycle and cycle score; view
// mode 2 name, games and rating; "###" for the numbers of an empty slot. UTF-8, not shortened
// to any width; any view mode but 2 reads as 1.
std::string clubRowText(const std::optional<ClubMember>& member, int viewMode);

// The logged-in club account in place of the fifth row, as the service counts its games.
struct AccountRow {
    std::string nick;
    int cycleGames = 0;  // games of the running cycle
    int cycleScore = 0;
    int games = 0;
    double rating = 0;
};
// The same columns as a member's row; view mode 2 shows the rating rounded to a whole number.
std::string accountRowText(const AccountRow& account, int viewMode);

}  // namespace kirra
