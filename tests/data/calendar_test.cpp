/*
 * Tests the calendar: the dates of both Easters, which rows of the built-in holiday table fall on
 * a day, the model built for the calendar page, zodiac signs, year animals, and the reader of the
 * holiday table text. Rows are matched through their date form, the first field of a table row:
 * dd.mm.yyyy for fixed days, pasha. with p for the orthodox or k for the western Easter plus a day
 * offset for movable feasts, and **** with a week, a weekday and a month for weekday rules.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/calendar.h"
#include "data/holiday_text.h"
#include "data/words.h"

namespace kirra {
namespace {

// The English anniversary suffix, which the expected hints append straight after the count.
std::string englishSuffix() { return std::string(word(Word::ThAnniversary, Language::English)); }

// The date forms of the built-in table's rows on a day.
std::vector<std::string> formsOn(CalendarDate date) {
    std::vector<std::string> forms;
    // Keeps the rows in the order holidaysOn returns them; only their date forms are compared.
    for (const HolidayRow* row : holidaysOn(date, builtInHolidays())) forms.push_back(row->dateForm);
    return forms;
}

bool has(const std::vector<std::string>& forms, const std::string& form) {
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// The years cover both Easters on one day (2011, 2025, 2038) and the orthodox one up to five weeks
// later, as in 2008: 23 March against 27 April.
TEST(Calendar, EasterDates) {
    struct Case {
        int year;
        CalendarDate orthodox, western;
    };
    const Case cases[] = {
        {2024, {2024, 5, 5}, {2024, 3, 31}},  {2025, {2025, 4, 20}, {2025, 4, 20}},
        {2029, {2029, 4, 8}, {2029, 4, 1}},   {2019, {2019, 4, 28}, {2019, 4, 21}},
        {2000, {2000, 4, 30}, {2000, 4, 23}}, {2038, {2038, 4, 25}, {2038, 4, 25}},
        {2011, {2011, 4, 24}, {2011, 4, 24}}, {2008, {2008, 4, 27}, {2008, 3, 23}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orthodoxEaster(c.year), c.orthodox) << c.year;
        EXPECT_EQ(westernEaster(c.year), c.western) << c.year;
    }
}

// Offsets count days from the matching Easter: pasha.k+49 is 31 March 2024 plus 49 days, 19 May,
// and pasha.k-47 falls back through the leap day to 13 February.
TEST(Calendar, MovableFeastsFollowTheirEaster) {
    EXPECT_TRUE(has(formsOn({2024, 5, 5}), "pasha.p000"));
    EXPECT_TRUE(has(formsOn({2024, 4, 28}), "pasha.p-07"));
    EXPECT_TRUE(has(formsOn({2024, 3, 31}), "pasha.k000"));
    EXPECT_TRUE(has(formsOn({2024, 5, 19}), "pasha.k+49"));  // Pentecost crosses into May
    EXPECT_TRUE(has(formsOn({2024, 2, 13}), "pasha.k-47"));  // and Mardi Gras back into February
}

// In ****3.2.01 the first digit is the week of the month, the second the weekday counting Sunday
// as 1, the last two the month; 20 January 2025 is the third Monday.
TEST(Calendar, WeekdayRules) {
    EXPECT_TRUE(has(formsOn({2025, 1, 20}), "****3.2.01"));   // the third Monday of January
    EXPECT_FALSE(has(formsOn({2025, 1, 13}), "****3.2.01"));  // the second
    EXPECT_FALSE(has(formsOn({2025, 1, 21}), "****3.2.01"));  // the Tuesday after
    EXPECT_TRUE(has(formsOn({2025, 11, 27}), "****4.5.11"));
    // An l in place of the week means the last such weekday of the month: 26 May 2025 is the last
    // Monday, while the 19th is not.
    EXPECT_TRUE(has(formsOn({2025, 5, 26}), "****l.2.05"));   // the last Monday of May
    EXPECT_FALSE(has(formsOn({2025, 5, 19}), "****l.2.05"));
    EXPECT_TRUE(has(formsOn({2024, 8, 26}), "****l.2.08"));
}

TEST(Calendar, ProgrammersDayIsTheDay256) {
    EXPECT_TRUE(has(formsOn({2024, 9, 12}), "13.09.0000"));
    EXPECT_FALSE(has(formsOn({2024, 9, 13}), "13.09.0000"));
    EXPECT_TRUE(has(formsOn({2025, 9, 13}), "13.09.0000"));
    EXPECT_FALSE(has(formsOn({2025, 9, 12}), "13.09.0000"));
}

TEST(Calendar, ADayWithoutHolidaysShowsOnlyTheYear) {
    const CalendarModel m = buildCalendar({2025, 5, 10}, builtInHolidays(), Language::English);
    EXPECT_TRUE(m.holidays.empty());
    EXPECT_EQ(m.year.picture, "R_VOSSNAK");
    EXPECT_EQ(m.year.hint, "Year of the Snake");
}

// The date page carries the day, the month name as the language writes it, the Sunday flag and the
// zodiac sign; 11 May is in sign 2, drawn as R_02.
TEST(Calendar, TheDatePage) {
    const CalendarModel sunday = buildCalendar({2025, 5, 11}, builtInHolidays(), Language::Russian);
    EXPECT_EQ(sunday.date.day, 11);
    EXPECT_EQ(sunday.date.month, "Мая");
    EXPECT_TRUE(sunday.date.sunday);
    EXPECT_EQ(sunday.date.zodiacPicture, "R_02");
    EXPECT_EQ(sunday.date.hint, "Телец");
    // The Sunday flag does not depend on the holiday table: an empty table still gives a date
    // page.
    EXPECT_FALSE(buildCalendar({2025, 5, 12}, {}, Language::English).date.sunday);
}

TEST(Calendar, AnniversariesAndCountryWords) {
    // The built-in table yields one holiday here, dated 1945, so its hint counts 2025 - 1945 = 80
    // and carries the country word of kind RUS.
    const CalendarModel m = buildCalendar({2025, 5, 9}, builtInHolidays(), Language::English);
    ASSERT_EQ(m.holidays.size(), 1u);
    EXPECT_EQ(m.holidays[0].page.picture, "R_VICTORY");
    EXPECT_EQ(m.holidays[0].page.hint, "Victory Day (80" + englishSuffix() + ", Russian holiday)");
    EXPECT_EQ(m.holidays[0].dateForm, "09.05.1945");
    EXPECT_EQ(m.holidays[0].kind, "RUS");
    const CalendarModel german = buildCalendar({2025, 5, 9}, builtInHolidays(), Language::German);
    EXPECT_EQ(german.holidays[0].page.hint, "Tag des Sieges (80. Jahrestag, Russischer Feiertag)");

    struct Case {
        CalendarDate date;
        std::string hint;
    };
    // No year in the form means no anniversary, and in the event's own year the anniversary is
    // left out of the hint.
    const Case cases[] = {
        {{2025, 1, 1}, "New Year"},                                   // no anniversary, no country word
        {{2025, 9, 13}, "Programmers' Day"},                          // RU- carries no word
        {{2025, 12, 25}, "Christmas (Catholic feast)"},               // the word alone
        {{1945, 5, 9}, "Victory Day (Russian holiday)"},              // the event's own year
    };
    for (const Case& c : cases) {
        const auto holidays = buildCalendar(c.date, builtInHolidays(), Language::English).holidays;
        ASSERT_FALSE(holidays.empty());
        EXPECT_EQ(holidays[0].page.hint, c.hint);
    }
}

TEST(Calendar, AtMostSixHolidaysInTableOrder) {
    std::string text;
    // Eight rows fall on 2 March and differ only in the last letter of the picture, A to H; the
    // model keeps the first six in table order, A to F.
    for (char picture = 'A'; picture <= 'H'; ++picture)
        text += "02.03.0000#ALL#R_PICTUR" + std::string(1, picture) + "#ру#en#de#fr#es#zh#it#cs#ja#ko#RUS\n";
    const CalendarModel m = buildCalendar({2025, 3, 2}, readHolidayTable(text), Language::English);
    ASSERT_EQ(m.holidays.size(), kMaxHolidays);
    EXPECT_EQ(m.holidays.front().page.picture, "R_PICTURA");
    EXPECT_EQ(m.holidays.back().page.picture, "R_PICTURF");
}

TEST(Calendar, ZodiacBoundaries) {
    struct Case {
        int month, day, sign;
    };
    // Each pair checks the last day of one sign and the first day of the next, counted from 1 at
    // 21 March; sign 10 spans the turn of the year, and 29 February is in sign 12.
    const Case cases[] = {
        {3, 20, 12}, {3, 21, 1},  {4, 20, 1},  {4, 21, 2},  {5, 21, 3},  {6, 21, 3},  {6, 22, 4},
        {7, 22, 4},  {7, 23, 5},  {8, 23, 5},  {8, 24, 6},  {9, 23, 6},  {9, 24, 7},  {10, 23, 7},
        {10, 24, 8}, {11, 22, 8}, {11, 23, 9}, {12, 21, 9}, {12, 22, 10}, {12, 31, 10}, {1, 1, 10},
        {1, 20, 10}, {1, 21, 11}, {2, 20, 11}, {2, 21, 12}, {2, 29, 12},
    };
    for (const Case& c : cases) EXPECT_EQ(zodiacSign(c.month, c.day), c.sign) << c.day << "." << c.month;
}

TEST(Calendar, TheYearAnimalRunsWithTheYear) {
    const std::pair<int, const char*> cases[] = {{2020, "R_VOSKRIS"}, {2021, "R_VOSBULL"}, {2024, "R_VOSDRAG"},
                                                 {2028, "R_VOSMONK"}, {2031, "R_VOSPIG0"}, {2032, "R_VOSKRIS"}};
    // The animal repeats every twelve years, as 2020 and 2032 share one picture.
    for (const auto& [year, picture] : cases)
        EXPECT_EQ(buildCalendar({year, 6, 1}, {}, Language::English).year.picture, picture) << year;
}

TEST(HolidayTable, ReadsTheRowFormat) {
    // Fields are split on #: date form, kind, picture, then ten names in Language order, then the
    // countries; a row may end in CRLF, and an empty last field gives an empty country list.
    const auto rows = readHolidayTable(
        "****l.1.03#QIV#R_PERSON0#Мой день#My day#Mein Tag#Mon jour#Mi día#我的日子#Il mio giorno#Můj den#私の日#나의 날#\r\n"
        "pasha.k-02#ENG#R_EASTER0#Страстная пятница#Good Friday#Karfreitag#Vendredi saint#Viernes Santo#耶稣受难日"
        "#Venerdì santo#Velký pátek#聖金曜日#성금요일#ENG,DEU\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].names[std::size_t(Language::Russian)], "Мой день");
    EXPECT_EQ(rows[0].names[std::size_t(Language::English)], "My day");
    EXPECT_EQ(rows[0].names[std::size_t(Language::Korean)], "나의 날");
    EXPECT_EQ(rows[0].countries, "");
    EXPECT_TRUE(std::holds_alternative<LastWeekdayHoliday>(rows[0].date));
    const auto* easter = std::get_if<EasterHoliday>(&rows[1].date);
    ASSERT_NE(easter, nullptr);
    EXPECT_FALSE(easter->orthodox);
    EXPECT_EQ(easter->offset, -2);
    EXPECT_EQ(rows[1].countries, "ENG,DEU");
}

TEST(HolidayTable, DamagedRowsAreSkipped) {
    const std::string names = "#ру#en#de#fr#es#zh#it#cs#ja#ko#RUS";
    const std::string damaged[] = {
        "32.01.0000#ALL#R_NEWYEAR" + names,   // no such day
        "01.13.0000#ALL#R_NEWYEAR" + names,   // no such month
        "1.1.0000##ALL#R_NEWYEAR" + names,    // the fields stand off their places
        "01.01.0000#XYZ#R_NEWYEAR" + names,   // an unknown kind
        "pasha.x000#ALL#R_NEWYEAR" + names,   // neither Easter
        "pasha.p+4x#ALL#R_NEWYEAR" + names,   // an offset that is no number
        "****6.2.01#ALL#R_NEWYEAR" + names,   // no sixth week
        "****3.8.01#ALL#R_NEWYEAR" + names,   // no eighth weekday
        "01.01.0000#ALL#R_NEWYEAR#ру#en#de#fr#es#zh#it#cs#ja#RUS",  // a name short
        "01.01.0000#ALL#R_NEWYEAR#ру##de#fr#es#zh#it#cs#ja#ko#RUS",  // an empty name
        "01.01.0000#ALL#R_NEW",
        "",
    };
    std::string text;
    for (const std::string& row : damaged) text += row + "\n";
    text += "05.03.0000#ALL#R_SOUND00" + names + "\n";
    // Each damaged row is dropped on its own, so the valid row after them is still read and is the
    // only one.
    const auto rows = readHolidayTable(text);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].picture, "R_SOUND00");
}

TEST(HolidayTable, TheBuiltInTableIsWhole) {
    const std::string_view text = holidayTableText();
    const auto lines = std::count(text.begin(), text.end(), '\n');
    EXPECT_GE(lines, 40);
    // Every line of the built-in text must become a row, so any line the reader drops shows up as
    // a size mismatch.
    EXPECT_EQ(builtInHolidays().size(), std::size_t(lines));
}

}  // namespace
}  // namespace kirra
