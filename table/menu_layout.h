#pragma once

#include <array>

#include "scale_model.h"

namespace kirra {

inline constexpr int kMenuClubRows = 5;
inline constexpr int kMenuCandles = 2;  // left, right
inline constexpr int kCandleFlames = 3;
inline constexpr int kFlamePhases = 6;

struct PixelOffset {
    int x, y;
};

// The pixel sizes of the pictures the menu draws at their own size in every window.
inline constexpr int kCandleWidth = 100, kCandleHeight = 200;
inline constexpr int kAnimationWidth = 160, kAnimationHeight = 200;
inline constexpr int kClockBoxWidth = 115, kClockBoxHeight = 64;
inline constexpr int kFlameWidth = 20, kFlameHeight = 30;
inline constexpr int kCalendarPageWidth = 60, kCalendarPageHeight = 100;
// The shelf of the chat and news markers in large windows, and its two pictures in their niches.
inline constexpr int kMarkerShelfWidth = 88, kMarkerShelfHeight = 168;
inline constexpr int kShelfPictureSize = 72;
inline constexpr std::array<PixelOffset, 2> kShelfPictureOffsets{{{8, 8}, {8, 88}}};

// Where the three flames stand from a candle picture's top-left corner.
inline constexpr std::array<PixelOffset, kCandleFlames> kFlameOffsets{{{16, 15}, {41, 1}, {66, 15}}};

// Every region of the main menu in window pixels.
struct MenuLayout {
    int rowHeight = 0;
    Rect title, caption, heading, header;
    std::array<Rect, kMenuClubRows> clubRows;
    Rect newPlayer, topTen, options, history, mode, exit;
    std::array<Rect, 2> animations;  // left, right: their pictures at their own size
    std::array<Rect, kMenuCandles> candles;
    std::array<Rect, 2> calendarPages;  // left, right: at their own size
    bool clocksShown = false;
    Rect clock, statistics;  // under the left and the right candle
    // The doors to the club's service in the top corners: the account star on the left, the
    // world top ten and the world statistics on the right.
    Rect accountStar, worldTopTen, worldStats, tournament;
    // The radio under the account star; the music's play/pause, next and volume buttons at the
    // bottom left.
    Rect radio;
    std::array<Rect, 3> musicButtons;
    // The markers of unread news and chat under the radio: two sirens, or in the windows
    // large enough for the clocks a shelf of their own size holding both pictures.
    bool markersOnShelf = false;
    Rect markers;  // the shelf, or the place of both sirens
    Rect newsMarker, chatMarker;
};

// The menu for a window; full screen shows the clocks only on a larger screen than the fixed
// sizes do, and the calendar moves the candles further out.
MenuLayout menuLayout(const ScaleModel& scale, bool fullScreen, bool calendarShown);

// The frames 0..5 of a candle's left, middle and right flame in a phase 0..5.
std::array<int, kCandleFlames> flameFrames(int candle, int phase);

}  // namespace kirra
