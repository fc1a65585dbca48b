/*
 * Tests the top-ten list. topTenRows turns ten entries into number, name, score and colour
 * strings, and topTenTitle picks the title by file kind. The window test grabs the drawn window
 * and counts pixels near red or navy in each row's band, checking that the row colours actually
 * reach the screen.
 */
#include "table/top_ten_window.h"

#include <gtest/gtest.h>

#include "table/pictures.h"

namespace kirra {
namespace {

std::array<TopTenEntry, kTopTenRows> sampleTopTen() {
    std::array<TopTenEntry, kTopTenRows> topTen;
    // Scores fall by 70 per place, 900 - 70 * i: place 1 has 900, place 9 has 340, place 10 has
    // 270. Place 2 gets a Cyrillic name.
    for (int i = 0; i < kTopTenRows; ++i) topTen[i] = {"Player " + std::to_string(i + 1), 900 - 70 * i};
    topTen[1].name = "Пётр";
    return topTen;
}

TEST(TopTenRows, NumberNameScoreAndColourOfEachPlace) {
    const auto rows = topTenRows(sampleTopTen());
    EXPECT_EQ(rows[0].number, QStringLiteral("1."));
    EXPECT_EQ(rows[0].name, QStringLiteral("Player 1"));
    EXPECT_EQ(rows[0].score, QStringLiteral("900"));
    EXPECT_EQ(rows[1].name, QStringLiteral("Пётр"));
    EXPECT_EQ(rows[9].number, QStringLiteral("10."));
    EXPECT_EQ(rows[9].score, QStringLiteral("270"));
    EXPECT_EQ(rows[8].score, QStringLiteral("340"));
    for (int i = 0; i < kTopTenRows; ++i) {
        EXPECT_EQ(rows[i].colour, i < 3 ? QColor(Qt::red) : QColor(0, 0, 0x80)) << "row " << i + 1;
    }
}

TEST(TopTenTitle, TheFileKindChoosesTheTitle) {
    EXPECT_EQ(topTenTitle(false), QStringLiteral("WINDOWS. LOCAL GAMES WITH PC"));
    EXPECT_EQ(topTenTitle(true), QStringLiteral("WINDOWS. NET GAMES"));
}

// Pixels of the row's band (in window coordinates) near the colour.
int pixelsNear(const QImage& image, int row, QColor colour) {
    // The band starts 155 px down and moves 33 px per row; it is 22 px tall and spans x from 65 to
    // 394. A pixel is near the colour when its red, green and blue differences add up to less than
    // 40.
    const int top = 5 + 150 + 33 * (row - 1);
    int count = 0;
    for (int y = top; y < top + 22; ++y) {
        for (int x = 5 + 60; x < 5 + 390; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) < 40) {
                ++count;
            }
        }
    }
    return count;
}

TEST(TopTenWindow, DrawsTheFirstThreeRowsRedAndTheOthersNavy) {
    Pictures pictures;
    TopTenWindow window(pictures, Texts(Language::English), sampleTopTen(), false);
    EXPECT_EQ(window.size(), QSize(460, 700));
    const QImage shown = window.grab().toImage();
    for (int row = 1; row <= kTopTenRows; ++row) {
        const bool red = row <= 3;
        // More than 20 matching pixels counts as the colour being present in that row.
        EXPECT_EQ(pixelsNear(shown, row, Qt::red) > 20, red) << "row " << row;
        EXPECT_EQ(pixelsNear(shown, row, QColor(0, 0, 0x80)) > 20, !red) << "row " << row;
    }
}

}  // namespace
}  // namespace kirra
