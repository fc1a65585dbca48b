/*
 * Builds what the calendar shows on one day: the date page with its month, Sunday flag and zodiac
 * sign, the animal of the Eastern year, and up to kMaxHolidays holiday pages. Dates pass through
 * std::chrono sys_days so that weekdays, month lengths and Easter offsets come from day
 * arithmetic, and fromDays turns the result back into a CalendarDate. holidaysOn visits each table
 * row's date variant with FallsOn, which has one test each for fixed dates, Easter-relative dates,
 * the nth weekday and the last weekday of a month. buildCalendar then formats each matching row
 * with holidayHint.
 */
#include "data/calendar.h"

#include <chrono>

#include "data/words.h"

namespace kirra {

namespace {

namespace chr = std::chrono;

struct Animal {
    const char* picture;
    Word name;
};

// From the rat, whose years leave 4 when divided by 12.
constexpr Animal kAnimals[] = {
    {"R_VOSKRIS", Word::YearOfTheRat},    {"R_VOSBULL", Word::YearOfTheOx},     {"R_VOSTIGR", Word::YearOfTheTiger},
    {"R_VOSRABB", Word::YearOfTheRabbit}, {"R_VOSDRAG", Word::YearOfTheDragon}, {"R_VOSSNAK", Word::YearOfTheSnake},
    {"R_VOSHORS", Word::YearOfTheHorse},  {"R_VOSKOZA", Word::YearOfTheGoat},   {"R_VOSMONK", Word::YearOfTheMonkey},
    {"R_VOSPETU", Word::YearOfTheRooster}, {"R_VOSDOG0", Word::YearOfTheDog},   {"R_VOSPIG0", Word::YearOfThePig},
};
// The animal index is ((year - 4) % 12 + 12) % 12, so 2020 gives 0, the rat, and 2021 gives 1, the
// ox.
constexpr int kRatRemainder = 4;

constexpr Word kMonths[] = {Word::January, Word::February, Word::March,     Word::April,   Word::May,      Word::June,
                            Word::July,    Word::August,   Word::September, Word::October, Word::November, Word::December};

constexpr Word kSigns[] = {Word::Aries, Word::Taurus,      Word::Gemini,    Word::Cancer,   Word::Leo,    Word::Virgo,
                           Word::Libra, Word::Scorpio, Word::Sagittarius, Word::Capricorn, Word::Aquarius, Word::Pisces};

// The first day of each month's second sign, and that sign.
struct SignStart {
    int month, day, sign;
};
// Scanned in order, and the last entry whose month and day the date has reached wins; a date
// before 21 January matches none and keeps kCapricorn. For 25 March the first three entries match
// and the fourth does not, giving 1.
constexpr SignStart kSignStarts[] = {{1, 21, 11}, {2, 21, 12}, {3, 21, 1},  {4, 21, 2},  {5, 21, 3},  {6, 22, 4},
                                     {7, 23, 5},  {8, 24, 6},  {9, 24, 7}, {10, 24, 8}, {11, 23, 9}, {12, 22, 10}};
constexpr int kCapricorn = 10;

// Programmer's day is the 256th day of the year, a day earlier in leap years.
constexpr std::string_view kProgrammersDay = "День программиста";
// FallsOn puts this date in place of the row's date only in leap years, and only for the row the
// Russian name identifies.
constexpr FixedHoliday kProgrammersDayInLeapYears{12, 9, 0};

// No range check is made here, so callers pass real dates; the chrono value allows adding days
// across month and year ends.
chr::sys_days toDays(CalendarDate d) {
    return chr::sys_days(chr::year(d.year) / chr::month(unsigned(d.month)) / chr::day(unsigned(d.day)));
}

CalendarDate fromDays(chr::sys_days days) {
    const chr::year_month_day ymd(days);
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

// Uses the month's last day, so February gives 29 in a leap year and 28 otherwise.
int daysInMonth(int year, int month) {
    return int(unsigned((chr::year(year) / chr::month(unsigned(month)) / chr::last).day()));
}

std::string text(Word row, Language language) { return std::string(word(row, language)); }

struct FallsOn {
    CalendarDate date;
    const HolidayRow& row;

    // h is a copy, so replacing it changes nothing in the table; other holidays on 13 September
    // keep their date.
    bool operator()(FixedHoliday h) const {
        if (isLeapYear(date.year) && h.day == 13 && h.month == 9 &&
            row.names[std::size_t(Language::Russian)].starts_with(kProgrammersDay))
            h = kProgrammersDayInLeapYears;
        return h.day == date.day && h.month == date.month;
    }
    bool operator()(EasterHoliday h) const {
        // Easter is worked out again for the visited date's year on each call; a negative offset
        // reaches back before Easter across month ends.
        const CalendarDate easter = h.orthodox ? orthodoxEaster(date.year) : westernEaster(date.year);
        return fromDays(toDays(easter) + chr::days(h.offset)) == date;
    }
    bool operator()(NthWeekdayHoliday h) const {
        // (day - 1) / 7 + 1 counts the weekday's occurrence in the month: days 1 to 7 give 1, days
        // 8 to 14 give 2, day 15 gives 3.
        return date.month == h.month && weekday(date) == h.weekday && (date.day - 1) / 7 + 1 == h.n;
    }
    bool operator()(LastWeekdayHoliday h) const {
        // The last seven days of the month hold each weekday once; in a 30-day month these are
        // days 24 to 30.
        return date.month == h.month && weekday(date) == h.weekday &&
               date.day > daysInMonth(date.year, date.month) - 7;
    }
};

// The name, then the anniversary and the country word in brackets where they exist.
std::string holidayHint(const HolidayRow& row, int year, Language language) {
    std::vector<std::string> notes;
    // The anniversary appears only for a fixed date with an event year, in a later year: event
    // year 1961 shown in 2021 gives "60" followed by the ThAnniversary word.
    if (const auto* fixed = std::get_if<FixedHoliday>(&row.date); fixed && fixed->eventYear != 0 &&
                                                                     year > fixed->eventYear)
        notes.push_back(std::to_string(year - fixed->eventYear) + text(Word::ThAnniversary, language));
    if (const HolidayKind* kind = findHolidayKind(row.kind); kind && kind->countryWord)
        notes.push_back(text(*kind->countryWord, language));
    std::string hint = row.names[std::size_t(language)];
    if (notes.empty()) return hint;
    hint += " (" + notes.front();
    // At most two notes exist, so front and back are the anniversary and the country word when
    // both are present.
    if (notes.size() > 1) hint += ", " + notes.back();
    return hint + ")";
}

}  // namespace

bool isLeapYear(int year) { return chr::year(year).is_leap(); }

// c_encoding counts Sunday as 0, so adding one gives Sunday 1.
int weekday(CalendarDate date) { return int(chr::weekday(toDays(date)).c_encoding()) + 1; }

// For 2024, a = 10, d = 25 and e = 6, so the Julian date is 22 March plus 31 days, and 13 days
// more give 5 May.
CalendarDate orthodoxEaster(int year) {
    const int a = year % 19;
    const int d = (19 * a + 15) % 30;
    const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + 6) % 7;
    // The Julian date, then 13 days on to the Gregorian calendar.
    return fromDays(toDays({year, 3, 22}) + chr::days(d + e + 13));
}

// For 2024: g = 11, c = 21, x = 3, z = 1, d = 2517, e = 19, n = 25, then n becomes 31, so Easter
// falls on 31 March.
CalendarDate westernEaster(int year) {
    const int g = year % 19 + 1;
    const int c = year / 100 + 1;
    const int x = 3 * c / 4 - 12;
    const int z = (8 * c + 5) / 25 - 5;
    const int d = 5 * year / 4 - x - 10;
    // Adding 30 before the second modulo keeps e in 0..29 when the inner sum is negative, since
    // C++ % keeps the sign.
    int e = ((11 * g + 20 + z - x) % 30 + 30) % 30;
    if ((e == 25 && g > 11) || e == 24) ++e;
    int n = 44 - e;
    // Values under 21 move a month on, so n never names a day before 21 March.
    if (n < 21) n += 30;
    // Moves to the following Sunday; when n is already Sunday it goes a full week on.
    n += 7 - (d + n) % 7;
    // Day numbers above 31 count on into April: 33 becomes 2 April.
    return n > 31 ? CalendarDate{year, 4, n - 31} : CalendarDate{year, 3, n};
}

int zodiacSign(int month, int day) {
    int sign = kCapricorn;
    for (const SignStart& s : kSignStarts)
        if (month > s.month || (month == s.month && day >= s.day)) sign = s.sign;
    return sign;
}

std::vector<const HolidayRow*> holidaysOn(CalendarDate date, const std::vector<HolidayRow>& table) {
    std::vector<const HolidayRow*> rows;
    for (const HolidayRow& row : table) {
        // The limit is checked before each row, so no row after the sixth match is tested.
        if (rows.size() == kMaxHolidays) break;
        // The pointers refer into table, which must outlive the result and stay unchanged.
        if (std::visit(FallsOn{date, row}, row.date)) rows.push_back(&row);
    }
    return rows;
}

CalendarModel buildCalendar(CalendarDate date, const std::vector<HolidayRow>& table, Language language) {
    CalendarModel m;
    const int sign = zodiacSign(date.month, date.day);
    m.date.day = date.day;
    m.date.month = text(kMonths[date.month - 1], language);
    m.date.sunday = weekday(date) == 1;
    // Signs below 10 get a leading zero: 3 gives "R_03", 11 gives "R_11".
    m.date.zodiacPicture = (sign < 10 ? "R_0" : "R_") + std::to_string(sign);
    m.date.hint = text(kSigns[sign - 1], language);
    // The second modulo keeps the index in 0..11 for years before 4.
    const Animal& animal = kAnimals[((date.year - kRatRemainder) % 12 + 12) % 12];
    m.year = {animal.picture, text(animal.name, language)};
    for (const HolidayRow* row : holidaysOn(date, table))
        m.holidays.push_back({{row->picture, holidayHint(*row, date.year, language)}, row->dateForm, row->kind});
    return m;
}

}  // namespace kirra
