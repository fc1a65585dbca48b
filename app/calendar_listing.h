#pragma once

#include <QString>

namespace kirra {

// "--calendar FROM TO": prints what the calendar shows on every day from FROM to TO (YYYY-MM-DD),
// one tab-separated line each for the date, the page, the year and every holiday, in the language
// of the settings in the data folder. Returns the exit code: 0, 1 without the calendar pack, 2 for
// dates it cannot use.
int printCalendar(const QString& from, const QString& to, const QString& dataFolder);

}  // namespace kirra
