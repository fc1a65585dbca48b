/*
 * Checks the club file format in memory: checkClubFile is a start-up test of line count and line
 * lengths, loadClubFile also verifies the checksum and parses every field, and saveClubFile writes
 * a ClubFile back so that the fixture's bytes round-trip exactly. The format is 17 lines ended by
 * CR LF: five member lines of 59 bytes, ten top-ten lines of 26, a marker line of 28 and a closing
 * line of 28 that holds a ten-byte label field and the checksum. Damage tests call resigned to
 * recompute the checksum, so the intended fault is the only one left.
 */
#include "data/club_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "tests/data/club_fixtures.h"

namespace kirra {
namespace {

using namespace club_fixtures;

TEST(ClubFile, LoadsTheFileAndSavesTheSameBytes) {
    ASSERT_EQ(resigned(clubLines()), clubBytes()) << "the test's own checksum agrees with the fixture";
    ASSERT_TRUE(checkClubFile(clubBytes()));
    const std::optional<ClubFile> club = loadClubFile(clubBytes());
    ASSERT_TRUE(club);
    EXPECT_EQ(*club, fixtureClub());
    EXPECT_EQ(club->memberCount(), 3);
    // The fixture's closing line starts with 1, which asksForRussian reports, and its label field
    // "1-----abc!" yields the installation label abc.
    EXPECT_TRUE(club->asksForRussian());
    EXPECT_EQ(club->installationLabel(), "abc");
    EXPECT_EQ(saveClubFile(*club), clubBytes());
}

TEST(ClubFile, TheInstallationContentIsAValidFileWithAnOrderedTopTen) {
    const ClubFile club = installationClub();
    const std::string bytes = saveClubFile(club);
    ASSERT_TRUE(checkClubFile(bytes));
    EXPECT_EQ(loadClubFile(bytes), club);
    EXPECT_EQ(club.memberCount(), 0);
    EXPECT_FALSE(club.asksForRussian());
    EXPECT_EQ(bytes.substr(bytes.size() - 30, 2), "0#") << "language flag 0 opens line 17";
    EXPECT_EQ(club.installationLabel().size(), 3u);
    EXPECT_NE(club.installationLabel(), "qzx");
    // Each adjacent pair must fall strictly, so the installation top ten holds no ties and no
    // blank names.
    for (std::size_t i = 0; i + 1 < club.topTen.size(); ++i) {
        EXPECT_FALSE(club.topTen[i].name.empty());
        EXPECT_GT(club.topTen[i].score, club.topTen[i + 1].score);
    }
}

struct Damage {
    const char* what;
    std::function<void(std::vector<std::string>&)> change;
};

std::string joinedWithout(const std::vector<std::string>& lines, std::size_t endBytes) {
    const std::string bytes = join(lines);
    return bytes.substr(0, bytes.size() - endBytes);
}

TEST(ClubFile, TheStartUpCheckWantsSeventeenLinesOfTheirLengths) {
    const std::vector<Damage> damages{
        {"16 lines", [](auto& lines) { lines.pop_back(); }},
        {"18 lines", [](auto& lines) { lines.push_back(lines.back()); }},
        {"member line of 58", [](auto& lines) { lines[2].pop_back(); }},
        {"member line of 60", [](auto& lines) { lines[4] += "#"; }},
        {"top-ten line of 27", [](auto& lines) { lines[5] += " "; }},
        {"marker line of 27", [](auto& lines) { lines[15].pop_back(); }},
        {"line 17 of 29", [](auto& lines) { lines[16] += "0"; }},
        {"a lone LF ends line 1", [](auto& lines) { lines[0] = lines[0].substr(0, 30) + "\n" + lines[0].substr(30); }},
    };
    for (const Damage& damage : damages) {
        std::vector<std::string> lines = clubLines();
        damage.change(lines);
        EXPECT_FALSE(checkClubFile(join(lines))) << damage.what;
        EXPECT_FALSE(loadClubFile(join(lines))) << damage.what;
    }
    // Other readers end a line at a lone CR or LF, so a file holding one has more than 17 lines,
    // even with the line lengths and the checksum right.
    for (const auto& [line, column, byte] : {std::tuple{16, 5, '\r'}, {15, 10, '\n'}, {0, 3, '\r'}}) {
        // Replacing a byte in place keeps every length, and resigned makes the checksum fit, so
        // the stray CR or LF is the only fault.
        std::vector<std::string> lines = clubLines();
        lines[line][column] = byte;
        EXPECT_FALSE(checkClubFile(resigned(lines))) << "line " << line + 1;
        EXPECT_FALSE(loadClubFile(resigned(lines))) << "line " << line + 1;
    }
    EXPECT_FALSE(checkClubFile(joinedWithout(clubLines(), 2))) << "no CR LF after line 17";
    EXPECT_FALSE(checkClubFile(""));
    // Only CR LF counts as a line end, so the same 17 lines each ended by LF alone must fail.
    std::string lfOnly;
    for (const std::string& line : clubLines()) lfOnly += line + "\n";
    EXPECT_FALSE(checkClubFile(lfOnly));
}

TEST(ClubFile, OneChangedByteFailsTheChecksum) {
    std::vector<std::string> lines = clubLines();
    lines[2][1] = 'X';
    EXPECT_TRUE(checkClubFile(join(lines))) << "the start-up check only counts lengths";
    EXPECT_FALSE(loadClubFile(join(lines)));

    lines = clubLines();
    lines[16][27] = lines[16][27] == '0' ? '1' : '0';
    EXPECT_FALSE(loadClubFile(join(lines)));
}

// Fields that do not parse fail even when the checksum covers them.
TEST(ClubFile, RejectsFieldsThatDoNotParse) {
    // Columns count from 0 in the line's CP1251 bytes: a member's name fills 0 to 19, the rating
    // 20 to 29 with a comma and six decimals, games 30 to 36, a blank at 37, the cycle score 38 to
    // 43 and the password code from 44; a top-ten score fills 20 to 25.
    struct Field {
        const char* what;
        std::size_t line, column;
        std::string bytes;
    };
    const std::vector<Field> fields{
        {"name byte without a character", 0, 0, "\x98"},
        {"name with a tab", 0, 3, "\t"},
        {"rating with a point", 1, 20, "  0.500000"},
        {"rating with five decimals", 1, 20, "   0,50000"},
        {"rating beyond 99.99", 1, 20, " 99,990001"},
        {"rating below -99.99", 1, 20, "-99,990001"},
        {"negative games", 1, 30, "     -1"},
        {"blank games", 1, 30, "       "},
        {"no space before the cycle score", 1, 37, "0"},
        {"letter in the cycle score", 1, 38, "  12a4"},
        {"letter in the password code", 1, 44, "2x6"},
        {"password code of a control character", 1, 44, "265"},
        {"password code beyond a byte", 1, 44, "490"},
        {"half an empty slot", 3, 0, "X"},
        {"blank top-ten score", 5, 20, "      "},
        {"top-ten score with a comma", 6, 20, "  5,00"},
        // only the writer's forms of the numbers
        {"top-ten score with a leading zero", 7, 20, "   024"},
        {"games with a leading zero", 1, 30, "     07"},
        {"cycle score minus zero", 1, 38, "    -0"},
        {"rating minus zero", 1, 20, " -0,000000"},
        {"rating without its zero", 1, 20, "   ,500000"},
        {"marker byte", 15, 0, "\xA4"},
        {"marker brace", 15, 1, "{"},
    };
    for (const Field& field : fields) {
        std::vector<std::string> lines = clubLines();
        lines[field.line].replace(field.column, field.bytes.size(), field.bytes);
        // resigned makes the checksum fit the altered bytes and the lengths stay, so the start-up
        // check passes and any load failure comes from parsing the field alone.
        ASSERT_TRUE(checkClubFile(resigned(lines))) << field.what;
        EXPECT_FALSE(loadClubFile(resigned(lines))) << field.what;
    }
}

TEST(ClubFile, SavingKeepsEveryFieldInItsColumns) {
    // Every value set here is outside its field's range or width, and the save must still produce
    // lines that pass the start-up check and load.
    ClubFile club = fixtureClub();
    club.members[0] = ClubMember{"Jo\xF0\x9F\x98\x80" "e\tLong name beyond twenty", 1000, -5, 12345678, "\xE2\x82\xACpassword"};
    club.members[1] = ClubMember{"Minus", -1e9, 10'000'000, -123456, ""};
    club.topTen[0].score = 1'000'000;
    club.markerFree = "short";
    club.labelFree = "1\r\n";
    const std::string bytes = saveClubFile(club);
    ASSERT_TRUE(checkClubFile(bytes));
    const std::optional<ClubFile> loaded = loadClubFile(bytes);
    ASSERT_TRUE(loaded);
    // The emoji, which CP1251 lacks, and the tab are dropped, the name is cut to twenty characters
    // with the trailing blank gone, 1000 clamps to 99.99, -5 games to 0, the cycle score to
    // 999999, and the password keeps five characters, € included.
    EXPECT_EQ(loaded->members[0], (ClubMember{"JoeLong name beyond", 99.99, 0, 999'999, "€pass"}));
    // The other ends of the ranges: rating -99.99, seven-digit games 9999999, and a cycle score of
    // -99999 that fits six columns with its sign.
    EXPECT_EQ(loaded->members[1], (ClubMember{"Minus", -99.99, 9'999'999, -99'999, ""}));
    EXPECT_EQ(loaded->topTen[0].score, 999'999);
    // Free text is padded with '#' to its width, 26 bytes for the marker and 10 for the label, and
    // the label's CR LF does not survive.
    EXPECT_EQ(loaded->markerFree, "short#####################");
    EXPECT_EQ(loaded->labelFree, "1#########");
}

}  // namespace
}  // namespace kirra
