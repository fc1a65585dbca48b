/*
 * Tests the member rules of a club: five rated slots kept in falling order by storeMember and
 * removeMember, the top ten filled when a cycle ends, the local rating formula, the password code
 * and the text rows for members and for the account. storeMember takes the member, its old slot (0
 * for a new member) and a flag that, when true, lets the cycle score enter the top ten; it returns
 * the place won or 0. Slots are numbered 1 to 5 in these calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/club_file.h"

namespace kirra {
namespace {

// Every helper member has the password "pw"; most tests vary only the name and rating.
ClubMember member(std::string name, double rating, int games = 10, int cycleScore = 0) {
    return ClubMember{std::move(name), rating, games, cycleScore, "pw"};
}

// Slots named A..E with falling ratings 5..1.
ClubFile fullClub() {
    ClubFile club;
    for (int i = 0; i < kClubSlots; ++i)
        club.members[static_cast<std::size_t>(i)] = member(std::string(1, static_cast<char>('A' + i)), 5 - i);
    return club;
}

std::string slotNames(const ClubFile& club) {
    std::string names;
    // An empty slot shows as '-', giving strings like "ACDE-".
    for (const auto& slot : club.members) names += slot ? slot->name : "-";
    return names;
}

ClubFile clubWithTopTen(std::vector<int> scores) {
    ClubFile club;
    // Entries are named T1 to T10 in order, so scores must hold at least ten values.
    for (std::size_t i = 0; i < club.topTen.size(); ++i) club.topTen[i] = {"T" + std::to_string(i + 1), scores[i]};
    return club;
}

TEST(ClubMembers, RemovingSlot2MovesTheLaterSlotsUp) {
    ClubFile club = fullClub();
    // Removing slot 2 (B) shifts C, D and E up and empties slot 5; removing the empty slot 5
    // changes nothing, and 0, 6 and -1 lie outside 1 to 5 and leave the club as it was.
    removeMember(club, 2);
    EXPECT_EQ(slotNames(club), "ACDE-");
    removeMember(club, 5);
    EXPECT_EQ(slotNames(club), "ACDE-");
    removeMember(club, 1);
    EXPECT_EQ(slotNames(club), "CDE--");
    for (const int slot : {0, 6, -1}) {
        ClubFile unchanged = fullClub();
        removeMember(unchanged, slot);
        EXPECT_EQ(slotNames(unchanged), "ABCDE") << slot;
    }
}

TEST(ClubMembers, AMemberGoesAboveTheFirstSlotRatedLowerOrEqual) {
    struct Case {
        double rating;
        const char* slots;
    };
    // After slots 5 and 4 go the club holds A 5, B 4, C 3: rating 4 ties B and goes above it, 3.5
    // and 3 go above C, and -50 is below all three and takes slot 4, the first empty one.
    for (const Case& c : std::vector<Case>{{6, "NABC-"}, {4, "ANBC-"}, {3.5, "ABNC-"}, {3, "ABNC-"}, {-50, "ABCN-"}}) {
        ClubFile club = fullClub();
        removeMember(club, 5);
        removeMember(club, 4);
        EXPECT_EQ(storeMember(club, member("N", c.rating), 0, false), 0);
        EXPECT_EQ(slotNames(club), c.slots) << c.rating;
    }
}

TEST(ClubMembers, ANewMemberBelowFiveFullSlotsIsNotStored) {
    ClubFile club = fullClub();
    // E is rated 1, so 0.5 finds no place in a full club, while 1 ties E, goes above it and pushes
    // E out of the last slot.
    EXPECT_EQ(storeMember(club, member("N", 0.5), 0, false), 0);
    EXPECT_EQ(slotNames(club), "ABCDE");
    EXPECT_EQ(storeMember(club, member("N", 1), 0, false), 0) << "an equal rating goes above";
    EXPECT_EQ(slotNames(club), "ABCDN");
}

TEST(ClubMembers, AStoredMemberLeavesItsOldSlot) {
    ClubFile club = fullClub();
    // C leaves slot 3 first, so a rating of 9 puts it on top; rated 0 from slot 1 it falls below
    // A, B, D and E into the slot its move freed.
    storeMember(club, member("C", 9), 3, false);
    EXPECT_EQ(slotNames(club), "CABDE");
    storeMember(club, member("C", 0), 1, false);
    EXPECT_EQ(slotNames(club), "ABDEC") << "below the four others it takes the slot its move freed";
}

TEST(ClubMembers, The25thGameAgainstATopTenOfZerosTakesPlace1) {
    ClubFile club = clubWithTopTen({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // With the flag set, score 0 enters above ten tied zeros, T1 to T9 move down a place, T10
    // drops out, and the member's cycle score is reset to 0.
    EXPECT_EQ(storeMember(club, member("N", 0, 25, 0), 0, true), 1);
    EXPECT_EQ(club.topTen[0], (TopTenEntry{"N", 0}));
    EXPECT_EQ(club.topTen[1].name, "T1");
    EXPECT_EQ(club.topTen[9].name, "T9") << "T10 dropped out";
    ASSERT_TRUE(club.members[0]);
    EXPECT_EQ(club.members[0]->cycleScore, 0);
}

TEST(ClubMembers, ACycleScoreEntersTheTopTenAboveTiesAndTheCycleRestarts) {
    struct Case {
        int score;
        int place;
    };
    const std::vector<int> scores{500, 400, 300, 300, 200, 100, 50, 20, 10, 5};
    // Against 500, 400, 300, 300, 200, 100, 50, 20, 10, 5: 300 lands at place 3 above both 300s,
    // 250 at 5, 5 ties the last and takes place 10, while 4 and -10 return 0 with the table
    // unchanged; the cycle score resets in every case.
    for (const Case& c : std::vector<Case>{{900, 1}, {300, 3}, {250, 5}, {5, 10}, {4, 0}, {-10, 0}}) {
        ClubFile club = clubWithTopTen(scores);
        EXPECT_EQ(storeMember(club, member("N", 1, 50, c.score), 0, true), c.place) << c.score;
        if (c.place > 0) EXPECT_EQ(club.topTen[static_cast<std::size_t>(c.place - 1)], (TopTenEntry{"N", c.score}));
        else EXPECT_EQ(club.topTen, clubWithTopTen(scores).topTen);
        ASSERT_TRUE(club.members[0]);
        EXPECT_EQ(club.members[0]->cycleScore, 0) << c.score;
    }
}

TEST(ClubMembers, WithoutACycleEndTheTopTenAndCycleScoreStay) {
    ClubFile club = clubWithTopTen({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // With the flag false, 700 enters no place and stays as the member's cycle score.
    EXPECT_EQ(storeMember(club, member("N", 1, 24, 700), 0, false), 0);
    EXPECT_EQ(club.topTen, clubWithTopTen({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).topTen);
    ASSERT_TRUE(club.members[0]);
    EXPECT_EQ(club.members[0]->cycleScore, 700);
}

TEST(ClubMembers, TheRatingIsTheMeanMarginOver50KeptWithinItsRange) {
    struct Case {
        int previousGames;
        double previousRating;
        int gameScore;
        int games;
        double rating;
    };
    // The rating is (previousGames * previousRating + gameScore / 50) / games, rounded to six
    // decimals and held within ±99.99: (1 * 2 - 50 / 50) / 2 = 0.5, 1 / 50 / 3 = 0.006667, 10000 /
    // 50 = 200 clamps to 99.99, and 0 games keeps the previous rating.
    const std::vector<Case> cases{
        {0, 0, 100, 1, 2},
        {1, 2, -50, 2, 0.5},
        {0, 0, 1, 3, 0.006667},
        {2, 0, -1, 3, -0.006667},
        {0, 0, 10'000, 1, 99.99},
        {0, 0, -10'000, 1, -99.99},
        {1, 99.99, 5000, 2, 99.99},
        {5, 1.25, 0, 0, 1.25},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(localRating(c.previousGames, c.previousRating, c.gameScore, c.games), c.rating)
            << c.previousGames << " " << c.previousRating << " " << c.gameScore << " " << c.games;
}

TEST(ClubMembers, PasswordCodesAreTheCharacterCodesPlus234) {
    struct Case {
        const char* password;
        const char* code;
    };
    // Each of up to five characters becomes its CP1251 code plus 234 in three digits, and shorter
    // passwords are padded with 266, the code of a blank: 'a' (97) gives 331 and Ё (168) gives
    // 402; decoding drops the padding but keeps the inner blank of "Ёж 1z".
    for (const Case& c : std::vector<Case>{{"ab", "331332266266266"},
                                          {"", "266266266266266"},
                                          {"Ёж 1z", "402464266283356"},
                                          {"Щ9z", "451291356266266"}}) {
        EXPECT_EQ(passwordCode(c.password), c.code) << c.password;
        EXPECT_EQ(decodePassword(c.code), c.password) << c.code;
    }
    // Only "longe" is coded: l 108 + 234 = 342, through e 101 + 234 = 335.
    EXPECT_EQ(passwordCode("longer"), "342345344337335") << "cut to five characters";
}

TEST(ClubMembers, DigitsThatAreNotACodeDecodeToNothing) {
    // Each is refused: 14 or 16 digits instead of 15, a letter, 265 (31, a control code), 490
    // (256, beyond a byte), groups " 99" and "-99" that are not three digits, and 386 (152, the
    // byte 0x98 the name parse test also rejects).
    for (const char* digits : {"", "33133226626626", "3313322662662666", "33a332266266266", "265266266266266",
                               "490266266266266", " 99266266266266", "-99266266266266", "386266266266266"})
        EXPECT_FALSE(decodePassword(digits)) << digits;
}

TEST(ClubMembers, ClubRowsInBothViewModes) {
    struct Case {
        std::optional<ClubMember> member;
        int viewMode;
        const char* row;
    };
    // Mode 1 shows the games within the cycle and the cycle score, mode 2 all games and the rating
    // to two decimals with a comma: 57 games show as 7 and 25 as 0, 1.236 rounds to 1,24, and
    // -0.004 shows as 0,00 without a sign; empty slots put '#' in each mode's columns.
    const std::vector<Case> cases{
        {ClubMember{"Anna", 1.234, 57, -35, ""}, 1, "Anna                      7       -35"},
        {ClubMember{"Anna", 1.236, 57, -35, ""}, 2, "Anna                       57    1,24"},
        {ClubMember{"Пётр", -12.5, 25, 0, ""}, 1, "Пётр                      0         0"},
        {ClubMember{"Пётр", -12.5, 1234567, 0, ""}, 2, "Пётр                  1234567  -12,50"},
        {ClubMember{"Z", -0.004, 3, 0, ""}, 2, "Z                           3    0,00"},
        {std::nullopt, 1, "####################    ###       ###"},
        {std::nullopt, 2, "####################      ###     ###"},
    };
    for (const Case& c : cases) EXPECT_EQ(clubRowText(c.member, c.viewMode), c.row) << c.row;
}

TEST(ClubMembers, TheAccountRowInBothViewModes) {
    const AccountRow account{.nick = "Qiv", .cycleGames = 24, .cycleScore = -1035, .games = 1249, .rating = 12.5};
    EXPECT_EQ(accountRowText(account, 1), "Qiv                      24     -1035");
    // Mode 2 rounds the account's rating to a whole number, 12.5 to 13 and -0.4 to 0 without a
    // sign; the omitted fields show as 0 games.
    EXPECT_EQ(accountRowText(account, 2), "Qiv                      1249      13") << "the rating as a whole number";
    EXPECT_EQ(accountRowText({.nick = "Ёж", .rating = -0.4}, 2), "Ёж                          0       0");
}

}  // namespace
}  // namespace kirra
