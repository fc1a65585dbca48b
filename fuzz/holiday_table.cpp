// The holiday table: every row it keeps has a date form and a kind that read, and the calendar
// of any day from 1 to 9999 can be built from the rows.
#include "data/calendar.h"
#include "data/holiday_table.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    fuzz::InputTaker input(fuzz::bytesOf(data, size));
    const CalendarDate day{input.integer(1, 9999), input.integer(1, 12), input.integer(1, 28)};
    const auto language = static_cast<Language>(input.integer(0, static_cast<int>(languageCount) - 1));
    const std::vector<HolidayRow> rows = readHolidayTable(input.rest());
    for (const HolidayRow& row : rows) {
        fuzz::require(parseHolidayDate(row.dateForm).has_value());
        fuzz::require(findHolidayKind(row.kind) != nullptr);
    }
    const CalendarModel calendar = buildCalendar(day, rows, language);
    fuzz::require(calendar.holidays.size() <= kMaxHolidays);
    return 0;
}
