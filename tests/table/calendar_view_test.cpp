/*
 * Tests the calendar pages the menu screen shows from a calendar resource pack in the data folder.
 * Without the pack nothing is shown. With it, the right page turns on advance, the pages are
 * rebuilt when the clock passes midnight, and the menu moves its candles aside. Each test gets a
 * fresh temporary folder through CalendarFolder.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "table/calendar_view.h"
#include "table/menu_screen.h"
#include "table/pictures.h"

namespace kirra {
namespace {

// A data folder with the calendar pack the build made, or without it.
class CalendarFolder {
public:
    // With withPack the pack named by KIRRA_CALENDAR_PACK is copied in; a failed copy fails the
    // test but does not stop it.
    explicit CalendarFolder(bool withPack) {
        if (withPack) {
            EXPECT_TRUE(QFile::copy(KIRRA_CALENDAR_PACK, dir_.filePath("QivCalendar01.rcc")));
        }
    }
    QString path() const { return dir_.path(); }

private:
    // The temporary directory and its contents are removed when the CalendarFolder is destroyed.
    QTemporaryDir dir_;
};

// Pixels of the day number that are clearly red.
int redPixelsOfTheDay(const QImage& page) {
    int red = 0;
    // Only rows 22 to 39 are scanned, the band where the day number is expected, across the whole
    // width.
    for (int y = 22; y < 40; ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The comparison yields 0 or 1, so each clearly red pixel adds one.
            red += c.red() > 180 && c.green() < 80 && c.blue() < 80;
        }
    return red;
}

TEST(CalendarView, WithoutThePackNothingIsShown) {
    CalendarFolder folder(false);
    CalendarView view;
    EXPECT_FALSE(view.showDay(QDate(2025, 5, 9), Language::English, folder.path(), TableFonts()));
    EXPECT_FALSE(view.shown());
    EXPECT_TRUE(view.isHidden());
    // Calling advance on a view that shows nothing must not fail, and the hint stays empty.
    view.advance();
    EXPECT_TRUE(view.rightHint().isEmpty());

    Pictures pictures;
    MenuScreen menu(pictures);
    MenuState state;
    state.dataFolder = folder.path();
    menu.showMenuScreen(state, QDateTime(QDate(2025, 5, 9), QTime(12, 0)));
    EXPECT_FALSE(menu.calendar().shown());
    // Without the pack the menu uses the layout computed with no calendar (last argument false).
    EXPECT_EQ(menu.layout().candles, menuLayout(state.scale, false, false).candles);
}

TEST(CalendarView, TheRightPictureTurnsThroughTheYearAndTheHolidays) {
    CalendarFolder folder(true);
    CalendarView view;
    ASSERT_TRUE(view.showDay(QDate(2025, 5, 9), Language::English, folder.path(), TableFonts()));
    EXPECT_EQ(view.pageCount(), 3);
    EXPECT_EQ(view.leftHint(), "Taurus");
    EXPECT_EQ(view.leftPicture().size(), QSize(60, 100));
    const QString year = "Year of the Snake";
    const QString victory = QString::fromUtf8("Victory Day (80-year anniversary, Russian holiday)");
    std::vector<QString> hints{view.rightHint()};
    // Three advances after the first hint give four hints, alternating between the two right
    // pages.
    for (int turn = 0; turn < 3; ++turn) {
        view.advance();
        hints.push_back(view.rightHint());
    }
    EXPECT_EQ(hints, (std::vector<QString>{year, victory, year, victory}));
    EXPECT_NE(view.rightPicture(), view.leftPicture());

    // After the next day is shown, one advance gives right page 1 and the year hint.
    ASSERT_TRUE(view.showDay(QDate(2025, 5, 10), Language::English, folder.path(), TableFonts()));
    view.advance();
    EXPECT_EQ(view.rightPage(), 1);
    EXPECT_EQ(view.rightHint(), year);
}

TEST(CalendarView, TheDayNumberIsRedOnSundaysOnly) {
    CalendarFolder folder(true);
    CalendarView view;
    // This day is a Sunday and the next one a Monday, so only the first shows red in the day band.
    ASSERT_TRUE(view.showDay(QDate(2025, 5, 11), Language::Russian, folder.path(), TableFonts()));
    EXPECT_GT(redPixelsOfTheDay(view.leftPicture()), 10);
    ASSERT_TRUE(view.showDay(QDate(2025, 5, 12), Language::Russian, folder.path(), TableFonts()));
    EXPECT_EQ(redPixelsOfTheDay(view.leftPicture()), 0);
}

TEST(CalendarView, ANewDayBuildsThePagesAnew) {
    CalendarFolder folder(true);
    CalendarView view;
    ASSERT_TRUE(view.showDay(QDate(2025, 5, 20), Language::English, folder.path(), TableFonts()));
    // One second before midnight keeps the old sign; the first second of the new day makes the
    // view rebuild with the next one.
    view.followClock(QDateTime(QDate(2025, 5, 20), QTime(23, 59, 59)));
    EXPECT_EQ(view.leftHint(), "Taurus");
    view.followClock(QDateTime(QDate(2025, 5, 21), QTime(0, 0, 0)));
    EXPECT_EQ(view.leftHint(), "Gemini");
}

TEST(CalendarView, TheMenuMovesItsCandlesOutForTheCalendar) {
    CalendarFolder folder(true);
    Pictures pictures;
    MenuScreen menu(pictures);
    MenuState state;
    state.dataFolder = folder.path();
    menu.showMenuScreen(state, QDateTime(QDate(2025, 5, 9), QTime(12, 0)));
    EXPECT_TRUE(menu.calendar().shown());
    const MenuLayout expected = menuLayout(state.scale, false, true);
    EXPECT_EQ(menu.layout().candles, expected.candles);
    EXPECT_EQ(menu.calendar().geometry().topLeft(),
              QPoint(expected.calendarPages[0].left, expected.calendarPages[0].top));
}

}  // namespace
}  // namespace kirra
