#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/holiday_table.h"
#include "data/language.h"

namespace kirra {

inline constexpr std::size_t kMaxHolidays = 6;
// The pack that holds the calendar's pictures; without it there is no calendar.
inline constexpr const char* kCalendarPack = "QivCalendar01.rcc";

// The tear-off page of the day: its number and month, red on Sunday, and the sign of the zodiac.
struct DatePage {
    int day = 0;
    std::string month;
    bool sunday = false;
    std::string zodiacPicture;  // "R_01" .. "R_12"
    std::string hint;           // the sign's name
};

// A picture of the pack and its hint.
struct CalendarPage {
    std::string picture;
    std::string hint;
};

struct HolidayPage {
    CalendarPage page;
    std::string dateForm, kind;  // as the row gives them
};

// What the calendar shows on a day, in one language.
struct CalendarModel {
    DatePage date;
    CalendarPage year;                  // the animal of the Eastern year
    std::vector<HolidayPage> holidays;  // in table order, at most kMaxHolidays
};

bool isLeapYear(int year);
// 1 Sunday .. 7 Saturday.
int weekday(CalendarDate date);
CalendarDate orthodoxEaster(int year);
CalendarDate westernEaster(int year);
// The sign of the zodiac, 1 (Aries, from 21 March) .. 12 (Pisces).
int zodiacSign(int month, int day);

// The rows that fall on the day, in table order, at most kMaxHolidays.
std::vector<const HolidayRow*> holidaysOn(CalendarDate date, const std::vector<HolidayRow>& table);

CalendarModel buildCalendar(CalendarDate date, const std::vector<HolidayRow>& table, Language language);

}  // namespace kirra
