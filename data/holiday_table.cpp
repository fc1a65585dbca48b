/*
 * Parses the holiday table, where each line is a fixed-position row of date form, kind code and
 * picture name followed by '#'-separated names and countries. readHolidayTable splits the text
 * into lines and keeps the rows readRow accepts. readRow checks the fixed separators, then
 * parseHolidayDate picks the Easter, weekday or fixed form by the row's prefix, and
 * findHolidayKind checks the kind against kKinds. builtInHolidays parses the compiled-in text once
 * and keeps the result for the program's life.
 */
#include "data/holiday_table.h"
#include "data/text_split.h"

#include <algorithm>

#include "data/holiday_text.h"

namespace kirra {

namespace {

// Searched in order by findHolidayKind; a row whose kind is not listed here is rejected.
constexpr HolidayKind kKinds[] = {
    {"ALL", std::nullopt},          {"RUS", Word::RussianFestival}, {"RU-", std::nullopt},
    {"USA", Word::HolidayUnitedStates}, {"FRA", Word::FrenchHoliday}, {"ISP", Word::SpanishHoliday},
    {"DEU", Word::GermanHoliday},   {"ENG", Word::HolidayUk},       {"PRA", Word::TheOrthodoxHoliday},
    {"KAT", Word::CatholicFeast},   {"QIV", std::nullopt},
};

// Fixed positions of a row: the date, the kind and the picture, each closed by '#'.
constexpr std::size_t kDateLength = 10, kKindAt = 11, kKindLength = 3, kPictureAt = 15, kPictureLength = 9,
                      kNamesAt = 25;

// A number written with exactly the text's digits; -1 otherwise.
int digits(std::string_view text) {
    // Empty text gives -1, so a missing field never reads as zero.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    int value = 0;
    // Callers pass at most four digits, so the value cannot overflow an int.
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

bool validMonth(int month) { return month >= 1 && month <= 12; }
bool validWeekday(int weekday) { return weekday >= 1 && weekday <= 7; }

std::optional<HolidayDate> easterForm(std::string_view form) {
    // Position 6 follows "pasha.": 'p' marks Orthodox Easter and 'k' Western Easter; any other
    // letter rejects the form.
    const bool orthodox = form[6] == 'p';
    if (!orthodox && form[6] != 'k') return std::nullopt;
    const std::string_view offset = form.substr(7);
    // "000" carries no sign. Any other offset needs '+' or '-' and then two digits, so
    // "pasha.p+39" gives 39 days and "pasha.k-07" gives -7.
    if (offset == "000") return EasterHoliday{orthodox, 0};
    const int days = digits(offset.substr(1));
    if (days < 0 || (offset[0] != '+' && offset[0] != '-')) return std::nullopt;
    return EasterHoliday{orthodox, offset[0] == '-' ? -days : days};
}

// "****N.W.MM" or "****l.W.MM".
std::optional<HolidayDate> weekdayForm(std::string_view form) {
    // For "****3.2.01", position 4 holds '3', the weekday is '2' and the month "01", giving the
    // third Monday of January.
    if (form[5] != '.' || form[7] != '.') return std::nullopt;
    const int weekday = digits(form.substr(6, 1)), month = digits(form.substr(8, 2));
    if (!validWeekday(weekday) || !validMonth(month)) return std::nullopt;
    // An 'l' at position 4 means the last weekday, and the count check is skipped.
    if (form[4] == 'l') return LastWeekdayHoliday{weekday, month};
    const int n = digits(form.substr(4, 1));
    if (n < 1 || n > 5) return std::nullopt;
    return NthWeekdayHoliday{n, weekday, month};
}

std::optional<HolidayDate> fixedForm(std::string_view form) {
    if (form[2] != '.' || form[5] != '.') return std::nullopt;
    // February allows 29 whatever the year, because the day is never checked against the year.
    constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int day = digits(form.substr(0, 2)), month = digits(form.substr(3, 2)), year = digits(form.substr(6, 4));
    // "08.03.0000" passes with day 8, month 3 and year 0; "31.04.2020" fails because April has 30
    // days.
    if (!validMonth(month) || day < 1 || day > kMonthDays[month - 1] || year < 0) return std::nullopt;
    return FixedHoliday{day, month, year};
}

std::optional<HolidayRow> readRow(std::string_view line) {
    // The length check comes first so that reading positions 10, 14 and 24 stays in bounds; a row
    // needs at least one character after the last fixed '#'.
    if (line.size() <= kNamesAt || line[kDateLength] != '#' || line[kPictureAt - 1] != '#' ||
        line[kNamesAt - 1] != '#')
        return std::nullopt;
    HolidayRow row;
    row.dateForm = line.substr(0, kDateLength);
    row.kind = line.substr(kKindAt, kKindLength);
    row.picture = line.substr(kPictureAt, kPictureLength);
    const auto date = parseHolidayDate(row.dateForm);
    // Position checks alone do not cover the nine-character picture slice, so a '#' inside it is
    // rejected here.
    if (!date || !findHolidayKind(row.kind) || row.picture.find('#') != std::string::npos) return std::nullopt;
    row.date = *date;
    const auto fields = splitText(line.substr(kNamesAt), '#');
    // Ten names plus the countries make exactly languageCount + 1 fields, and only the last, the
    // countries, may be empty.
    if (fields.size() != languageCount + 1) return std::nullopt;
    if (std::any_of(fields.begin(), fields.end() - 1, [](std::string_view name) { return name.empty(); }))
        return std::nullopt;
    // The row names Russian first, then English; the other languages keep their order.
    row.names[std::size_t(Language::Russian)] = fields[0];
    row.names[std::size_t(Language::English)] = fields[1];
    for (std::size_t i = 2; i < languageCount; ++i) row.names[i] = fields[i];
    row.countries = fields.back();
    return row;
}

}  // namespace

const HolidayKind* findHolidayKind(std::string_view code) {
    const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const HolidayKind& k) { return k.code == code; });
    // The pointer is into the static kKinds array, so it stays valid for the program's life.
    return kind == std::end(kKinds) ? nullptr : kind;
}

std::optional<HolidayDate> parseHolidayDate(std::string_view form) {
    if (form.size() != kDateLength) return std::nullopt;
    if (form.starts_with("pasha.")) return easterForm(form);
    if (form.starts_with("****")) return weekdayForm(form);
    return fixedForm(form);
}

std::vector<HolidayRow> readHolidayTable(std::string_view text) {
    std::vector<HolidayRow> rows;
    for (std::string_view line : splitText(text, '\n')) {
        // Strips the carriage return of Windows line ends, which would otherwise end up in the
        // countries field.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (auto row = readRow(line)) rows.push_back(std::move(*row));
    }
    return rows;
}

const std::vector<HolidayRow>& builtInHolidays() {
    // As a function-local static, the table is parsed on the first call only, with initialisation
    // made thread-safe by the language rules, and later calls return the same vector.
    static const std::vector<HolidayRow> rows = readHolidayTable(holidayTableText());
    return rows;
}

}  // namespace kirra
