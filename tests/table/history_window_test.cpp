/*
 * Checks the history window against numbered history files in a temporary folder: the file list,
 * which file is chosen, the grid of games for that file, and the player column's width next to the
 * scroll bar. The fixture writes each file through the history codec and then sets its
 * modification time, so a test decides which file counts as newest. Each test builds a
 * HistoryWindow on the folder and reads it back through files(), grid() and selectedFile(). A file
 * with one byte overwritten is expected to drop out of the list.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "data/history_file.h"
#include "data/history_file_io.h"
#include "table/history_window.h"

using namespace kirra;

namespace {

// A default-constructed Texts; every heading and label the tests compare against is in English.
const Texts kEnglish;

// The time and date strings are fixed and the game count is always 1, so only players, result,
// rating and kind differ between entries; the grid test expects these fixed strings in its first
// two columns.
HistoryEntry entry(const std::string& players, int result, double rating, HistoryKind kind) {
    return {"21:07", "03.02.2025", players, 1, result, rating, kind};
}

class HistoryWindowTest : public testing::Test {
protected:
    // An ASSERT in SetUp ends the test before any file is written if the temporary directory could
    // not be made.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString folder() const { return dir_.filePath("History"); }
    // Files live in a "History" subfolder and take their names from historyFileName, so the window
    // finds them as its own code would.
    QString path(int number) const { return folder() + '/' + QString::fromStdString(historyFileName(number)); }

    // A file of `count` local games written straight by the codec, modified at `modified`.
    void writeFile(int number, int count, const QDateTime& modified) {
        // The temporary directory starts empty, so the subfolder has to exist before the first
        // file is opened.
        QDir().mkpath(folder());
        // The first entry starts from no earlier bytes, and each later one is appended to the
        // bytes so far; a different result for each i keeps the games apart.
        std::string bytes = appendHistoryEntry(std::nullopt, entry("Ann", 0, 0, HistoryKind::Local));
        for (int i = 1; i < count; ++i) bytes = appendHistoryEntry(bytes, entry("Ann", i, 0, HistoryKind::Local));
        // The time is set after the bytes are written and the file is closed, because writing
        // afterwards would move the modification time again.
        writeBytes(number, bytes);
        touch(number, modified);
    }
    void writeBytes(int number, const std::string& bytes) {
        QFile file(path(number));
        // An ASSERT here returns from this helper only; the failure is recorded and the test
        // carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    void touch(int number, const QDateTime& modified) {
        QFile file(path(number));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // setFileTime works only on an open file, which is why the file is opened read-write just
        // to change its time.
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    QTemporaryDir dir_;
};

// Builds the list text the window is expected to show, e.g. file 1 gives "File I0001 " followed by
// the date in the current locale's short format.
QString fileLine(int number, const QDateTime& modified) {
    return QStringLiteral("File I%1 ").arg(number, 4, 10, QLatin1Char('0')) +
           QLocale().toString(modified.date(), QLocale::ShortFormat);
}

// Reads every list item's text in row order, so a test compares the whole list in one go.
QStringList listed(const HistoryWindow& window) {
    QStringList lines;
    for (int i = 0; i < window.files()->count(); ++i) lines << window.files()->item(i)->text();
    return lines;
}

// The view lays its rows out on a zero timer, and that layout posts the scroll bar's own request.
void settle() {
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
}

// kNewer is later than kOlder, and that order is what decides which file the window picks first.
const QDateTime kOlder(QDate(2024, 11, 5), QTime(10, 0));
const QDateTime kNewer(QDate(2025, 2, 3), QTime(21, 7));

// With no folder at all, the list holds one disabled placeholder line, selectedFile reports 0 for
// no choice, and the grid has its seven headings but no rows.
TEST_F(HistoryWindowTest, withoutFilesTheListSaysSoAndIsDisabled) {
    HistoryWindow window(kEnglish, folder());
    EXPECT_EQ(listed(window), QStringList{"No History Files"});
    EXPECT_FALSE(window.files()->isEnabled());
    EXPECT_EQ(window.selectedFile(), 0);
    EXPECT_EQ(window.grid()->rowCount(), 0);
    EXPECT_EQ(window.size(), QSize(770, 530));
    const QStringList headings{"Time", "Date", "Player", "Games", "Result", "Rating", "Type"};
    for (int c = 0; c < headings.size(); ++c) EXPECT_EQ(window.grid()->horizontalHeaderItem(c)->text(), headings[c]);
}

// File 3 has byte 20 overwritten, and the list is expected to skip it, so the window checks each
// file's contents and not just its name. File 1 is the newest and is chosen first.
TEST_F(HistoryWindowTest, listsTheValidFilesAndChoosesTheNewestFirst) {
    writeFile(1, 3, kNewer);
    writeFile(2, 1, kOlder);
    writeFile(3, 2, kOlder);
    QFile damaged(path(3));
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.seek(20);
    damaged.write("x");
    damaged.close();

    HistoryWindow first(kEnglish, folder());
    EXPECT_EQ(listed(first), (QStringList{fileLine(1, kNewer), fileLine(2, kOlder)}));
    EXPECT_TRUE(first.files()->isEnabled());
    EXPECT_EQ(first.selectedFile(), 1);
    EXPECT_EQ(first.grid()->rowCount(), 3);

    // Picking the second list row switches to file 2 and reloads the grid with its single game.
    first.files()->setCurrentRow(1);
    EXPECT_EQ(first.selectedFile(), 2);
    EXPECT_EQ(first.grid()->rowCount(), 1);

    // The third constructor argument is the previous choice: file 2 is still valid and stays
    // chosen, while file 3 fails its check and the newest file, 1, is chosen instead.
    EXPECT_EQ(HistoryWindow(kEnglish, folder(), 2).selectedFile(), 2) << "the last choice is kept";
    EXPECT_EQ(HistoryWindow(kEnglish, folder(), 3).selectedFile(), 1) << "a file no longer valid is not";
}

TEST_F(HistoryWindowTest, gridShowsOneRowPerGameWithItsTypeColoured) {
    // All four entries go through appendHistory into the same file, since the grid is expected to
    // show four rows.
    ASSERT_TRUE(appendHistory(folder(), entry("Ann", 310, 1.5, HistoryKind::Local)));
    ASSERT_TRUE(appendHistory(folder(), entry("Ann/Boris", -45, -0.5, HistoryKind::Network)));
    ASSERT_TRUE(appendHistory(folder(), entry("Ann", 20, 1502, HistoryKind::Account)));
    ASSERT_TRUE(appendHistory(folder(), entry("Ann", 5, 12.25, HistoryKind::Tournament)));
    HistoryWindow window(kEnglish, folder());
    const QTableWidget& grid = *window.grid();
    ASSERT_EQ(grid.rowCount(), 4);

    // The rating -0.5 appears with two decimals and a comma as separator, "-0,50", and the game
    // count 1 appears as "1".
    const QStringList second{"21:07", "03.02.2025", "Ann/Boris", "1", "-45", "-0,50", "Net"};
    for (int c = 0; c < second.size(); ++c) EXPECT_EQ(grid.item(1, c)->text(), second[c]) << "column " << c;
    EXPECT_EQ(grid.item(1, 2)->textAlignment(), Qt::AlignCenter);

    // Rows follow the order the entries were appended. A local game uses the window's own text
    // colour, and each other kind has a fixed colour.
    const struct {
        QString type;
        QColor colour;
    } types[] = {
        {"Local", window.palette().color(QPalette::WindowText)},
        {"Net", QColor(0, 128, 0)},
        {"Account", QColor(192, 0, 0)},
        {"Tourney", QColor(0, 0, 224)},
    };
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(grid.item(r, 6)->text(), types[r].type);
        EXPECT_EQ(grid.item(r, 6)->foreground().color(), types[r].colour) << types[r].type.toStdString();
    }
}

// File 2, with 60 games, is the newest and is shown first, so the grid needs a scroll bar and the
// player column gets 190. File 1 in list row 0 has two games, so the scroll bar goes away and the
// column grows by 20 to 210.
TEST_F(HistoryWindowTest, playerColumnMakesRoomForTheScrollBar) {
    writeFile(1, 2, kOlder);
    writeFile(2, 60, kNewer);
    HistoryWindow window(kEnglish, folder());
    // The window has to be shown and the events processed before the scroll bar's visibility and
    // the column widths are final.
    window.show();
    settle();
    EXPECT_TRUE(window.grid()->verticalScrollBar()->isVisible());
    EXPECT_EQ(window.grid()->columnWidth(2), 190);

    window.files()->setCurrentRow(0);
    settle();
    EXPECT_FALSE(window.grid()->verticalScrollBar()->isVisible());
    EXPECT_EQ(window.grid()->columnWidth(2), 210);
}

}  // namespace
