// What the world windows show, worked out from the service's records without a window.
#include <gtest/gtest.h>

#include "table/world_rows.h"
#include "table/world_stats_window.h"
#include "table/world_top_ten_submission.h"
#include "table/world_top_ten_window.h"
#include "world_row_print.h"

namespace kirra {

namespace {

// Fills only the fields the row builders read. r07 carries the sex letter: "W" draws FaceWoman16,
// while "M" and an empty letter draw FaceMan16.
TQivRecord record(int place, int score, const char* nick, const char* country, const char* city, const char* sex) {
    TQivRecord r;
    r.place = place;
    r.score = score;
    r.nick = nick;
    r.country = country;
    r.city = city;
    r.r07 = sex;
    return r;
}

// Three records with places 1, 2 and 7, one with a negative score and no sex letter; the other
// seven stay default.
TopTenRows sampleRecords(const char* country) {
    TopTenRows records;
    records[0] = record(1, 812, "Alex", country, "Riga", "M");
    records[1] = record(2, 640, "Mira", country, "Brno", "W");
    records[2] = record(7, -35, "Lo", country, "Paris", "");
    return records;
}

TEST(WorldRows, WindowsRowsCarryTheFlagAndTheCity) {
    // For the Windows table the country code goes as given into the flag column, and the city
    // alone into the where column.
    const WorldRows rows = recordRows(sampleRecords("1-014"), WorldCategory::WindowsScore);
    EXPECT_EQ(rows[0], (WorldRow{"1.", "1-014", "FaceMan16", "Alex", "Riga", "812"}));
    EXPECT_EQ(rows[1], (WorldRow{"2.", "1-014", "FaceWoman16", "Mira", "Brno", "640"}));
    // The place is the one the service gives, not the row's number; no sex letter is a man.
    EXPECT_EQ(rows[2], (WorldRow{"7.", "1-014", "FaceMan16", "Lo", "Paris", "-35"}));
    // Default records give empty rows; the message numbers rows from 1.
    for (std::size_t i = 3; i < rows.size(); ++i) EXPECT_TRUE(rows[i].empty()) << "row " << i + 1;
}

TEST(WorldRows, AndroidAndAccountRowsNameTheCountryAfterTheCity) {
    for (const WorldCategory category : {WorldCategory::AndroidScore, WorldCategory::AccountScore}) {
        // These two tables leave the flag empty and join the city and country with a comma.
        const WorldRows rows = recordRows(sampleRecords("Latvia"), category);
        EXPECT_EQ(rows[0], (WorldRow{"1.", "", "FaceMan16", "Alex", "Riga, Latvia", "812"}));
        EXPECT_EQ(rows[1].where, "Brno, Latvia");
        EXPECT_TRUE(rows[3].empty());
    }
}

TEST(WorldRows, ARowWithoutANickStaysEmptyWhereverItStands) {
    TopTenRows records = sampleRecords("1-014");
    // A nick of "#" empties the whole row, while the row after it still shows.
    records[1].nick = "#";
    const WorldRows rows = recordRows(records, WorldCategory::WindowsScore);
    EXPECT_FALSE(rows[0].empty());
    EXPECT_EQ(rows[1], WorldRow{});
    EXPECT_EQ(rows[2].nick, "Lo");
}

TEST(WorldRows, AccountPlayersAreNumberedInOrderWithTheirRating) {
    std::array<TQivTop10, 10> players;
    // Fields in order: nick, city, country code, sex letter, rating.
    players[0] = {"Top", "Oslo", "1-030", 'W', 12};
    players[1] = {"Next", "Kyiv", "1-002", 'M', -3.25};
    // Places come from the array order. The rating is shown with three decimals and a comma, so 12
    // gives "12,000" and -3.25 gives "-3,250".
    const WorldRows rows = accountRatingRows(players);
    EXPECT_EQ(rows[0], (WorldRow{"1.", "1-030", "FaceWoman16", "Top", "Oslo", "12,000"}));
    EXPECT_EQ(rows[1], (WorldRow{"2.", "1-002", "FaceMan16", "Next", "Kyiv", "-3,250"}));
    EXPECT_TRUE(rows[2].empty());
}

TEST(WorldRows, LocalTopTenRowsHaveNameAndScoreOnly) {
    // Uses the installation club's default table as sample data.
    const std::array<TopTenEntry, kTopTenRows> table = installationClub().topTen;
    // Each local row has its index plus one as the place, the name and the score, and nothing
    // else.
    const WorldRows rows = localTableRows(table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i], (WorldRow{QString::number(i + 1) + '.', "", "", QString::fromStdString(table[i].name), "",
                                     QString::number(table[i].score)}));
    }
}

TEST(WorldCategories, TitlesGameNumbersAndTheOpeningChoice) {
    const struct {
        WorldCategory category;
        const char* title;
        bool scores;
        WorldCategory opening;  // when it was chosen last
    } cases[] = {
        {WorldCategory::AccountRating, "ACCOUNT. RATING. ALL GAMES", false, WorldCategory::WindowsScore},
        {WorldCategory::AccountScore, "ACCOUNT. SCORE. GAMES IN CYCLE", true, WorldCategory::AccountScore},
        {WorldCategory::WindowsScore, "WINDOWS. SCORE. GAMES IN CYCLE", true, WorldCategory::WindowsScore},
        {WorldCategory::AndroidScore, "ANDROID. SCORE. GAMES IN CYCLE", true, WorldCategory::AndroidScore},
        {WorldCategory::Tournament, "WINDOWS. ONLINE TOURNAMENT", false, WorldCategory::WindowsScore},
        {WorldCategory::LocalGames, "WINDOWS. LOCAL GAMES WITH PC", false, WorldCategory::WindowsScore},
        {WorldCategory::NetGames, "WINDOWS. NET GAMES", false, WorldCategory::WindowsScore},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(worldCategoryTitle(c.category), c.title);
        EXPECT_EQ(isScoreCategory(c.category), c.scores) << c.title;
        // Only the three score tables reopen themselves; the other categories and no earlier
        // choice open the Windows score table.
        EXPECT_EQ(openingCategory(c.category), c.opening) << c.title;
    }
    EXPECT_EQ(openingCategory(std::nullopt), WorldCategory::WindowsScore);
    // Each score table reads its records under its own game number, 63, 163 or 363.
    EXPECT_EQ(categoryGame(WorldCategory::WindowsScore), 63);
    EXPECT_EQ(categoryGame(WorldCategory::AndroidScore), 163);
    EXPECT_EQ(categoryGame(WorldCategory::AccountScore), 363);
}

TEST(WorldStatRows, TheTenFiguresOfTheRecordOrTheFailureInTheFirst) {
    TQivStat stat;
    stat.stat1 = 901;
    stat.stat2 = 77;
    stat.stat3 = 15;
    stat.stat4 = "Mira";
    // Twelve figures are given, but only the first six fill rows 5 to 10; the rest are not shown.
    stat.statX = {400, 16, 230, 170, 12, 9, 99, 99, 99, 99, 99, 99};
    const auto rows = worldStatRows(stat, "No connection");
    const std::pair<Word, const char*> expected[] = {
        {Word::NumberOfStarts, "901"},       {Word::NumberOfUniqueStarts, "77"},
        {Word::Likes, "15"},                 {Word::LastLike, "Mira"},
        {Word::GamesPlayedWithPc, "400"},    {Word::CyclesPlayedWithPc, "16"},
        {Word::WinningPeopleGameWithPc, "230"}, {Word::LossOfPeopleGameWithPc, "170"},
        {Word::GamesPlayedNet, "12"},        {Word::GamesPlayedOnline, "9"},
    };
    for (std::size_t i = 0; i < kWorldStatRows; ++i) {
        EXPECT_EQ(rows[i].label, expected[i].first) << "row " << i + 1;
        EXPECT_EQ(rows[i].value, expected[i].second) << "row " << i + 1;
    }
    stat.stat4 = "Thirteen_char";
    // The last like keeps at most 12 characters, and a 13-character nick is cut to 12 plus an
    // ellipsis.
    EXPECT_EQ(worldStatRows(stat, {})[3].value, "Thirteen_cha…");
    stat.stat4 = "Twelve_chars";
    EXPECT_EQ(worldStatRows(stat, {})[3].value, "Twelve_chars");
    // Without a record the failure text goes into the first row and the other nine stay empty.
    const auto failed = worldStatRows(std::nullopt, "No connection");
    EXPECT_EQ(failed[0].value, "No connection");
    for (std::size_t i = 1; i < kWorldStatRows; ++i) EXPECT_TRUE(failed[i].value.isEmpty()) << "row " << i + 1;
}

TEST(SeriesSubmission, OnlyALatinNickWithAValidCityMaySendAndOnlyOnce) {
    const struct {
        const char* nick;
        const char* city;
        bool sent;
        bool allowed;
    } cases[] = {
        {"Alex_77", "Riga", false, true},
        {"Alex_77", "Москва", false, true},     // a Cyrillic city is still a city
        {"Пётр", "Riga", false, false},         // the passport takes it, the world top ten does not
        {"Alex77", "Riga", true, false},        // sent already
        {"Alex 77", "Riga", false, false},      // a blank is no nick character
        {"Alex77", "", false, false},
        {"Alex77", "New York", false, false},
        {"ThirteenChars", "Riga", false, false},
        {"Incognito", "Moscow", false, true},
    };
    // Each case builds a fresh passport. Nicks made of Latin letters, digits and underscores pass;
    // Cyrillic nicks, blanks, 13 characters, an empty city, a city with a blank, and a series
    // already sent are refused.
    for (const auto& c : cases) {
        Settings passport;
        passport.nick = c.nick;
        passport.city = c.city;
        EXPECT_EQ(canSendSeries(passport, c.sent), c.allowed) << c.nick << " / " << c.city << " / " << c.sent;
    }
}

TEST(SeriesSubmission, TheRecordCarriesThePassportAndTheScore) {
    Settings passport;
    passport.nick = "Mira";
    passport.city = "Brno";
    passport.countryCode = "1-016";
    passport.sex = 'W';
    // The record is filed under game 63, the Windows score table, with r09 and r10 set to "#".
    const TQivRecord r = seriesRecord(passport, 733);
    EXPECT_EQ(r.gid, 63);
    EXPECT_EQ(r.score, 733);
    EXPECT_EQ(r.nick, "Mira");
    EXPECT_EQ(r.city, "Brno");
    EXPECT_EQ(r.country, "1-016");
    EXPECT_EQ(r.r07, "W");
    EXPECT_EQ(r.r09, "#");
    EXPECT_EQ(r.r10, "#");
}

}  // namespace
}  // namespace kirra
