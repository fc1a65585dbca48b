/*
 * Checks menuLayout, which turns a window size given as a ScaleModel, a full-screen flag and a
 * calendar flag into the rectangles of every menu region. At the base size of 760 by 500 the
 * rectangles are the base coordinates themselves. Larger windows scale positions and sizes, but
 * the candle and animation pictures keep their pixel size, and the clocks and the marker shelf
 * appear only past a size threshold. It also checks the flame table that drives the candle frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "table/menu_layout.h"

namespace kirra {
namespace {

TEST(MenuLayout, SmallWindowIsTheBaseLayout) {
    // At the base size every value is unscaled: a row height of 30, with club rows 265, 295 and so
    // on down to 385.
    const MenuLayout m = menuLayout(ScaleModel(760, 500), false, false);
    EXPECT_EQ(m.rowHeight, 30);
    EXPECT_EQ(m.title, (Rect{230, 85, 300, 90}));
    EXPECT_EQ(m.caption, (Rect{180, 12, 400, 70}));
    EXPECT_EQ(m.heading, (Rect{205, 183, 350, 40}));
    EXPECT_EQ(m.header, (Rect{180, 225, 400, 30}));
    EXPECT_EQ(m.clubRows[0], (Rect{180, 265, 400, 30}));
    EXPECT_EQ(m.clubRows[4], (Rect{180, 385, 400, 30}));
    EXPECT_EQ(m.newPlayer, (Rect{280, 425, 200, 30}));
    EXPECT_EQ(m.topTen, (Rect{40, 225, 100, 30}));
    EXPECT_EQ(m.mode, (Rect{620, 255, 100, 30}));
    EXPECT_EQ(m.exit, (Rect{330, 465, 100, 30}));
    EXPECT_EQ(m.animations[1], (Rect{592, 290, 160, 200}));
    EXPECT_EQ(m.candles[0], (Rect{60, 30, 100, 200}));
    EXPECT_EQ(m.candles[1], (Rect{600, 30, 100, 200}));
    EXPECT_FALSE(m.clocksShown);
}

TEST(MenuLayout, LargeWindowScalesRegionsButNotThePictures) {
    // 1290 x 850: scaleX 1.697..., scaleY 1.7, common scale 1.697...
    const MenuLayout m = menuLayout(ScaleModel(1290, 850), false, false);
    // 30 × 1.697 ≈ 50.9, rounded to 51.
    EXPECT_EQ(m.rowHeight, 51);
    EXPECT_EQ(m.header, (Rect{306, 382, 679, 51}));  // Y(265) = 450, minus a row and S(10)
    // Club rows stack one row height apart from the scaled top, Y(265) = 450.
    EXPECT_EQ(m.clubRows[4].top, 450 + 4 * 51);
    EXPECT_EQ(m.newPlayer, (Rect{475, 722, 339, 51}));
    EXPECT_EQ(m.exit, (Rect{560, 790, 170, 51}));
    EXPECT_EQ(m.topTen.top, 382);
    // Candles and animations keep their pixel size, centred on their scaled boxes.
    EXPECT_EQ(m.candles[0], (Rect{137, 121, 100, 200}));
    EXPECT_EQ(m.candles[1], (Rect{1053, 121, 100, 200}));
    EXPECT_EQ(m.animations[0], (Rect{68, 563, 160, 200}));
    ASSERT_TRUE(m.clocksShown);
    // 7 left of the candle, 36 above the middle of the 61 pixels between its foot and the button.
    EXPECT_EQ(m.clock, (Rect{130, 315, 115, 64}));
    EXPECT_EQ(m.statistics, (Rect{1046, 315, 115, 64}));
}

// The cases fix the threshold. In a window, 1290 by 850 is already enough. At full screen the same
// size is not, 1291 by 851 is, and a 1920 width with a height of 850 is still not.
TEST(MenuLayout, ClocksNeedALargeWindow) {
    struct Case {
        int width, height;
        bool fullScreen, shown;
    };
    const Case cases[] = {
        {760, 500, false, false},   {988, 650, false, false},  {1290, 850, false, true},
        {1520, 1000, false, true},  {1290, 850, true, false},  {1291, 851, true, true},
        {1920, 850, true, false},   {1920, 1080, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(menuLayout(ScaleModel(c.width, c.height), c.fullScreen, false).clocksShown, c.shown)
            << c.width << " x " << c.height << (c.fullScreen ? " full screen" : "");
}

// The calendar moves each candle 20 outward: the left one from 60 to 40 and the right one from 600
// to 620.
TEST(MenuLayout, TheCalendarMovesTheCandlesOut) {
    const MenuLayout m = menuLayout(ScaleModel(760, 500), false, true);
    EXPECT_EQ(m.candles[0].left, 40);
    EXPECT_EQ(m.candles[1].left, 620);
}

TEST(MenuLayout, TheNewsAndChatMarkersStandWhereNothingElseIs) {
    // The edges are treated as half-open, so two rectangles that only touch do not count as
    // overlapping.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
    };
    const auto within = [](const Rect& inner, const Rect& outer) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
               inner.bottom() <= outer.bottom();
    };
    const std::pair<int, int> sizes[] = {{760, 500}, {988, 650}, {1290, 850}, {1520, 1000}, {1920, 1080}};
    // Every test size is tried with and without the calendar, and only 1920 by 1080 as full
    // screen; the markers sit on the shelf exactly when the clocks are shown.
    for (const auto& [width, height] : sizes) {
        for (const bool calendar : {false, true}) {
            const MenuLayout m = menuLayout(ScaleModel(width, height), width == 1920, calendar);
            EXPECT_EQ(m.markersOnShelf, m.clocksShown);
            EXPECT_TRUE(within(m.newsMarker, m.markers) && within(m.chatMarker, m.markers));
            EXPECT_FALSE(overlap(m.newsMarker, m.chatMarker));
            for (const Rect& other : {m.accountStar, m.radio, m.candles[0], m.calendarPages[0], m.topTen, m.caption, m.title,
                                      m.header, m.animations[0]})
                EXPECT_FALSE(overlap(m.markers, other)) << width << " x " << height << (calendar ? " calendar" : "");
            EXPECT_FALSE(m.clocksShown && overlap(m.markers, m.clock)) << width << " x " << height;
        }
    }
    const MenuLayout large = menuLayout(ScaleModel(1290, 850), false, false);
    EXPECT_EQ(large.markers, (Rect{7, 129, 88, 168}));
    EXPECT_EQ(large.chatMarker, (Rect{15, 217, 72, 72}));
    const MenuLayout small = menuLayout(ScaleModel(760, 500), false, false);
    EXPECT_EQ(small.radio, (Rect{4, 40, 32, 32}));
    EXPECT_EQ(small.newsMarker, (Rect{4, 76, 32, 32}));
    EXPECT_EQ(small.chatMarker, (Rect{4, 112, 32, 32}));
}

// flameFrames(candle, phase) gives the frame for each of the three flames. For candle 0, flame f
// shows (phase + f) mod 6, e.g. phase 4 gives 4, 5, 0. Candle 1 follows another pattern, and its
// phase 6 wraps back to phase 0.
TEST(FlameTable, PhasesAndWrap) {
    EXPECT_EQ(flameFrames(0, 0), (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(flameFrames(0, 4), (std::array<int, 3>{4, 5, 0}));
    EXPECT_EQ(flameFrames(1, 1), (std::array<int, 3>{1, 5, 0}));
    EXPECT_EQ(flameFrames(1, 5), (std::array<int, 3>{3, 3, 2}));
    EXPECT_EQ(flameFrames(1, 6), flameFrames(1, 0));
}

// For every candle and flame, the frames across all the phases form a permutation of 0 to 5, so no
// frame repeats within a cycle.
TEST(FlameTable, EveryFlameShowsEachFrameOncePerCycle) {
    for (int candle = 0; candle < kMenuCandles; ++candle) {
        for (int flame = 0; flame < kCandleFlames; ++flame) {
            std::array<int, kFlamePhases> frames{};
            for (int phase = 0; phase < kFlamePhases; ++phase) frames[phase] = flameFrames(candle, phase)[flame];
            std::sort(frames.begin(), frames.end());
            EXPECT_EQ(frames, (std::array<int, kFlamePhases>{0, 1, 2, 3, 4, 5})) << candle << " " << flame;
        }
    }
}

}  // namespace
}  // namespace kirra
