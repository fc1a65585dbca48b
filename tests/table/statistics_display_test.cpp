/*
 * Tests the pure functions behind the statistics display, the digital clock and club-row fitting.
 * Covered are the figure chosen for a minute, counts shortened to a number plus a K/M/G letter,
 * the dynamic IQ percentage, where digits sit for a given length, and the picture names used. Also
 * covered is the face each figure gets from a server reading or from its absence. Every test feeds
 * plain values in and compares the returned values; no widget is built.
 */
#include <gtest/gtest.h>

#include "table/club_row_fit.h"
#include "table/digital_clock.h"
#include "table/statistics_display.h"

namespace kirra {
namespace {

// The cases show the cycle restarting at minute 7 (6 gives figure 7, 7 gives 1). Being logged in
// changes the result at minute 12, which gives 7 without a login and 6 with one. Minute 59 gives
// 4.
TEST(StatisticsDisplay, FigureByMinute) {
    struct Case {
        int minute;
        bool loggedIn;
        int figure;
    };
    const Case cases[] = {{0, false, 1}, {6, false, 7}, {7, false, 1}, {12, false, 7},
                          {12, true, 6}, {13, true, 7}, {59, false, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(statisticsFigure(c.minute, c.loggedIn), c.figure) << c.minute << " " << c.loggedIn;
}

// Below 1000 the count is written in full with no letter (letter 0). Above that it is divided down
// and truncated, not rounded: 1234567 gives "1" with 'M', and 12345678901 gives "12" with 'G'.
TEST(StatisticsDisplay, CountsWithTheirLetter) {
    struct Case {
        long long count;
        CountText text;
    };
    const Case cases[] = {
        {0, {"0", 0}},           {999, {"999", 0}},           {1000, {"1", 'K'}},
        {999999, {"999", 'K'}},  {1000000, {"1", 'M'}},       {1234567, {"1", 'M'}},
        {999999999, {"999", 'M'}}, {1000000000, {"1", 'G'}}, {12345678901, {"12", 'G'}},
    };
    for (const Case& c : cases) EXPECT_EQ(countText(c.count), c.text) << c.count;
}

// The cases fit the second argument's share of the sum as a percentage, rounded to nearest: 3/4
// gives 75, 1/3 gives 33.3, so 33, and 2/3 gives 66.7, so 67. An empty 0,0 gives 0.
TEST(StatisticsDisplay, DynamicIqIsTheLossesShare) {
    EXPECT_EQ(dynamicIq(0, 0), 0);
    EXPECT_EQ(dynamicIq(1, 3), 75);
    EXPECT_EQ(dynamicIq(2, 1), 33);
    EXPECT_EQ(dynamicIq(1, 2), 67);
}

// Each placement is a digit width plus the x of each digit. Up to three digits the width stays 20
// with a step of 20; from four digits the width shrinks to 15, 12 and 9, and the step shrinks with
// it. Lengths 0 and 7 get no placement.
TEST(StatisticsDisplay, DigitsNarrowWithLength) {
    const DigitPlacement expected[] = {
        {20, {50}},
        {20, {38, 58}},
        {20, {29, 49, 69}},
        {15, {27, 42, 57, 72}},
        {12, {28, 40, 52, 64, 76}},
        {9, {15, 24, 33, 42, 51, 60}},
    };
    for (std::size_t length = 1; length <= 6; ++length) {
        const auto placement = digitPlacement(length);
        ASSERT_TRUE(placement) << length;
        EXPECT_EQ(*placement, expected[length - 1]) << length;
    }
    EXPECT_FALSE(digitPlacement(0));
    EXPECT_FALSE(digitPlacement(7));
}

// The picture prefix depends on the figure ("GR" for 1, "GA" for 2, "GN" for 7), and '-' maps to
// "M" in the name.
TEST(StatisticsDisplay, PicturesByFigure) {
    EXPECT_EQ(digitPicture(1, '7'), "GRClock7");
    EXPECT_EQ(digitPicture(2, '0'), "GAClock0");
    EXPECT_EQ(digitPicture(7, '-'), "GNClockM");
    EXPECT_EQ(figureIcon(4), "Android");
    EXPECT_EQ(figureIcon(6), "GQivs128");
}

// hints is indexed by figure - 1. Figure 7's hint has two blanks before "NO CONNECT" in both
// languages, so the expected strings keep them.
TEST(StatisticsDisplay, WithoutAnswerEveryFigureShowsZerosAndNoConnect) {
    const char* hints[] = {
        "Dynamic IQ for Windows (percent): NO CONNECT",
        "Games played against the PC: NO CONNECT",
        "Best Windows player: NO CONNECT",
        "Best Android player: NO CONNECT",
        "Best account player: NO CONNECT",
        "Qivs: NO CONNECT",
        "Club members:  NO CONNECT",
    };
    for (int figure = 1; figure <= kStatisticsFigures; ++figure) {
        const StatisticsFace face = statisticsFace(figure, std::nullopt, Language::English);
        EXPECT_EQ(face.value, "00") << figure;
        EXPECT_EQ(face.letter, 0) << figure;
        EXPECT_EQ(face.hint, hints[figure - 1]) << figure;
    }
    EXPECT_EQ(statisticsFace(7, std::nullopt, Language::Russian).hint, "Членов клуба:  NO CONNECT");
}

// Only figure 2 shortens its count: 1234567 shows "1" with 'M'. The best-player figures put the
// name into the hint, and only figure 3 passes the flag on. A name of "#" with a score of 0 reads
// as no player: "00" and "No".
TEST(StatisticsDisplay, Answers) {
    const StatisticsFace games = statisticsFace(2, StatisticsReading{1234567, {}}, Language::English);
    EXPECT_EQ(games.value, "1");
    EXPECT_EQ(games.letter, 'M');
    EXPECT_EQ(games.hint, "Games played against the PC");

    const StatisticsFace best = statisticsFace(3, StatisticsReading{1520, "Ann", "1-046"}, Language::English);
    EXPECT_EQ(best.flag, "1-046") << "the best Windows player's flag";
    EXPECT_EQ(statisticsFace(5, StatisticsReading{900, "Bob", "1-001"}, Language::English).flag, "")
        << "the account's best shows no flag";
    EXPECT_EQ(best.value, "1520");
    EXPECT_EQ(best.hint, "Best Windows player: Ann");

    const StatisticsFace empty = statisticsFace(4, StatisticsReading{0, "#"}, Language::English);
    EXPECT_EQ(empty.value, "00");
    EXPECT_EQ(empty.hint, "Best Android player: No");

    // Only the games with the PC are shortened; a negative balance shows its minus sign.
    EXPECT_EQ(statisticsFace(6, StatisticsReading{-1500, {}}, Language::English).value, "-1500");
    EXPECT_EQ(statisticsFace(7, StatisticsReading{12000, {}}, Language::English).value, "12000");
}

// The tens digit of the hour is -1, a blank, below 10 o'clock. The separator stays hidden up to
// and including 500 and shows from 501.
TEST(DigitalClock, DigitsAndBlinkingSeparator) {
    EXPECT_EQ(clockDigits(9, 5), (std::array<int, 4>{-1, 9, 0, 5}));
    EXPECT_EQ(clockDigits(0, 0), (std::array<int, 4>{-1, 0, 0, 0}));
    EXPECT_EQ(clockDigits(23, 59), (std::array<int, 4>{2, 3, 5, 9}));
    EXPECT_FALSE(clockSeparatorShown(0));
    EXPECT_FALSE(clockSeparatorShown(500));
    EXPECT_TRUE(clockSeparatorShown(501));
}

// The stub measure makes each character 10 px wide, so a row of a 20-character name plus the
// 16-character rest needs 360 px. Trailing blanks and the '#' placeholder are cut with no mark:
// 340 px leaves 18 name characters and 330 leaves 17. Once a letter has to go, "..." is added: at
// 350 px "Maximilian Alexa..." is 19 + 16 = 35 characters. At 300 the five blanks go first, then
// the "x", giving "Maximilian ..." in 14 characters. The rest is never touched.
TEST(ClubRowFit, ShortensTheNameFromItsEnd) {
    const auto tenPixels = [](const QString& text) { return int(text.size()) * 10; };
    const QString rest = "     7       120";  // 16 characters after the 20 of the name
    struct Case {
        QString name;
        int maxWidth;
        QString fitted;
    };
    const auto blanks = [](int count) { return QString(count, u' '); };
    const Case cases[] = {
        {"Bob" + blanks(17), 360, "Bob" + blanks(17)},               // fits as it is
        {"Bob" + blanks(17), 340, "Bob" + blanks(15)},               // blanks go without a mark
        {QString(20, u'#'), 330, QString(17, u'#')},                 // so does the placeholder
        {"Maximilian Alexandro", 350, "Maximilian Alexa..."},        // a letter went: "..."
        {"Maximilian Alex" + blanks(5), 300, "Maximilian ..."},      // blanks, then the "x"
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitClubRow(c.name + rest, c.maxWidth, tenPixels), c.fitted + rest)
            << c.name.toStdString() << " " << c.maxWidth;
}

}  // namespace
}  // namespace kirra
