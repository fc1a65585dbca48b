#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/language.h"
#include "data/word_ids.h"

namespace kirra {

// A day of the Gregorian calendar.
struct CalendarDate {
    int year = 0, month = 0, day = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// "DD.MM.YYYY": year 0 means every year, any other the year of the event.
struct FixedHoliday {
    int day, month, eventYear;
};
// "pasha.p+39", "pasha.k000": days after Orthodox or Western Easter.
struct EasterHoliday {
    bool orthodox;
    int offset;
};
// "****3.2.01": the N-th weekday (1 Sunday .. 7 Saturday) of the month.
struct NthWeekdayHoliday {
    int n, weekday, month;
};
// "****l.2.05": the last such weekday of the month.
struct LastWeekdayHoliday {
    int weekday, month;
};
using HolidayDate = std::variant<FixedHoliday, EasterHoliday, NthWeekdayHoliday, LastWeekdayHoliday>;

// One row of the holiday table: date # kind # picture # ten names, Russian first # countries.
struct HolidayRow {
    std::string dateForm;  // the ten characters as written
    HolidayDate date;
    std::string kind;     // "ALL", "RUS", "RU-", "USA", "FRA", "ISP", "DEU", "ENG", "PRA", "KAT", "QIV"
    std::string picture;  // the pack's picture name, nine characters
    std::array<std::string, languageCount> names;  // in the order of Language
    std::string countries;
};

// A kind of holiday and the country word its hints carry, if any.
struct HolidayKind {
    std::string_view code;
    std::optional<Word> countryWord;
};
// The kind of that code; nothing for an unknown code.
const HolidayKind* findHolidayKind(std::string_view code);

// The date form of a row; nothing when it is none of the forms.
std::optional<HolidayDate> parseHolidayDate(std::string_view form);

// The rows of a table's UTF-8 text, one per line; damaged rows and empty lines are skipped.
std::vector<HolidayRow> readHolidayTable(std::string_view text);

// The program's own table, compiled in from data/holidays.txt.
const std::vector<HolidayRow>& builtInHolidays();

}  // namespace kirra
