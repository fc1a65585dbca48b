/*
 * Prints a tab-separated calendar listing for a range of days. printCalendar checks the two ISO
 * dates, loads the calendar pack and reads the language from the settings file. It then calls
 * printDay for each day, which builds that date's calendar model with the built-in holidays.
 */
#include "calendar_listing.h"

#include <QDate>

#include <iostream>

#include "data/calendar.h"
#include "data/pack_files.h"
#include "data/settings_file.h"

namespace kirra {

namespace {

void printDay(const QDate& day, Language language) {
    const CalendarModel m = buildCalendar({day.year(), day.month(), day.day()}, builtInHolidays(), language);
    std::cout << "date\t" << day.toString(Qt::ISODate).toStdString() << '\n'
              << "page\t" << m.date.day << '\t' << m.date.month << '\t' << m.date.zodiacPicture << '\t'
              << m.date.hint << '\n'
              << "year\t" << m.year.picture << '\t' << m.year.hint << '\n';
    for (const HolidayPage& h : m.holidays)
        std::cout << "holiday\t" << h.dateForm << '\t' << h.kind << '\t' << h.page.picture << '\t' << h.page.hint
                  << '\n';
}

}  // namespace

int printCalendar(const QString& from, const QString& to, const QString& dataFolder) {
    // Both dates must parse as ISO dates. An equal first and last day prints one day, while a
    // reversed range is refused with code 2 before the pack is touched.
    const QDate first = QDate::fromString(from, Qt::ISODate), last = QDate::fromString(to, Qt::ISODate);
    if (!first.isValid() || !last.isValid() || first > last) {
        std::cerr << "kirra: --calendar needs two dates YYYY-MM-DD, the first not after the second\n";
        return 2;
    }
    if (!loadPack(kCalendarPack, dataFolder)) {
        std::cerr << "kirra: the calendar pack " << kCalendarPack << " is missing\n";
        return 1;
    }
    const Language language = readSettingsFile((dataFolder + "/Kirra.ini").toStdString()).language;
    for (QDate day = first; day <= last; day = day.addDays(1)) printDay(day, language);
    return 0;
}

}  // namespace kirra
