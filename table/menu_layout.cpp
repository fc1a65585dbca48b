/*
 * Computes the window-pixel rectangle of every main-menu region from a ScaleModel, and picks the
 * frames of the candles' flames. Base-design coordinates pass through the model's X, Y and S.
 * Pictures drawn at their own pixel size are centred in their scaled boxes. The clock and
 * statistics boxes hang below the candles, and the corner icons, music buttons and markers are
 * stacked in from the window's edges. menuLayout has to run again whenever the scale, the
 * full-screen flag or the calendar's visibility changes, because nothing here is cached.
 */
#include "menu_layout.h"

namespace kirra {

namespace {

// Frames of the left, middle and right flame by phase; the right candle runs its own order so
// the two never flicker alike.
constexpr int kFlameTable[kMenuCandles][kFlamePhases][kCandleFlames] = {
    {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 0}, {5, 0, 1}},
    {{2, 0, 3}, {1, 5, 0}, {0, 1, 4}, {5, 4, 1}, {4, 2, 5}, {3, 3, 2}},
};

// Base top of the first club row; the header above and the new-player button below are both
// measured from it.
constexpr int kClubTop = 265;
constexpr int kClockGap = 7;      // the box stands this far left of its candle
constexpr int kClockRaise = 36;   // and this far above the middle of the gap under the candle

// Every part of the box, width and height included, goes through the model's X or Y.
Rect scaled(const ScaleModel& s, int left, int top, int width, int height) {
    return {s.X(left), s.Y(top), s.X(width), s.Y(height)};
}

// A picture drawn at its own size, centred on its scaled box.
Rect centred(const Rect& box, int width, int height) {
    // Integer halves of the spare room: a box scaled to 240 wide holding a 160-wide picture puts
    // the picture 40 pixels in from the box's left edge.
    return {box.left + (box.width - width) / 2, box.top + (box.height - height) / 2, width, height};
}

// The box's top is the middle of the gap between the candle's foot and the given button top,
// raised by kClockRaise. Example: foot 200 and button top 300 give a half-gap of 50, so the top is
// 200 + 50 − 36 = 214.
Rect clockBox(const Rect& candle, int buttonTop) {
    const int foot = candle.bottom();
    return {candle.left - kClockGap, foot + roundHalfEven((buttonTop - foot) / 2.0) - kClockRaise,
            kClockBoxWidth, kClockBoxHeight};
}

// Full screen needs a client area strictly larger than 1290×850, while a window only needs it to
// be at least that size. A 1290×850 client therefore shows the clocks in a window but not in full
// screen.
bool clocksFit(const ScaleModel& s, bool fullScreen) {
    constexpr int width = 1290, height = 850;
    if (fullScreen) return s.clientWidth() > width && s.clientHeight() > height;
    return s.clientWidth() >= width && s.clientHeight() >= height;
}

}  // namespace

MenuLayout menuLayout(const ScaleModel& s, bool fullScreen, bool calendarShown) {
    MenuLayout m;
    // One scaled row height serves the title, the header, the club rows and every text button.
    const int h = m.rowHeight = s.S(30);
    const int clubTop = s.Y(kClubTop);
    // The title is three rows tall and lifted S(5) above its base top.
    m.title = {s.X(230), s.Y(90) - s.S(5), s.X(300), 3 * h};
    m.caption = s.region({180, 12, 580, 82});
    m.heading = s.region({205, 183, 555, 223});
    // The header sits one row plus S(10) above the first club row.
    m.header = {s.X(180), clubTop - h - s.S(10), s.X(400), h};
    for (int n = 0; n < kMenuClubRows; ++n) m.clubRows[n] = {s.X(180), clubTop + n * h, s.X(400), h};
    // The new-player button is placed below the five club rows with an S(10) gap.
    m.newPlayer = {s.X(280), clubTop + 5 * h + s.S(10), s.X(200), h};
    m.topTen = {s.X(40), s.Y(225), s.X(100), h};
    m.options = {s.X(620), s.Y(225), s.X(100), h};
    m.history = {s.X(40), s.Y(255), s.X(100), h};
    m.mode = {s.X(620), s.Y(255), s.X(100), h};
    m.exit = {s.X(330), s.Y(465), s.X(100), h};
    m.animations = {centred(scaled(s, 7, 290, 160, 200), kAnimationWidth, kAnimationHeight),
                    centred(scaled(s, 592, 290, 160, 200), kAnimationWidth, kAnimationHeight)};
    // With the calendar shown, each candle moves 20 base pixels outward to make room for the
    // calendar pages between candle and menu.
    const int out = calendarShown ? 20 : 0;
    m.candles = {centred(scaled(s, 60 - out, 30, 100, 200), kCandleWidth, kCandleHeight),
                 centred(scaled(s, 600 + out, 30, 100, 200), kCandleWidth, kCandleHeight)};
    m.calendarPages = {centred(scaled(s, 150, 95, 60, 100), kCalendarPageWidth, kCalendarPageHeight),
                       centred(scaled(s, 550, 95, 60, 100), kCalendarPageWidth, kCalendarPageHeight)};
    // The markers' form below follows this same flag, so the shelf appears only where the clocks
    // do.
    m.clocksShown = clocksFit(s, fullScreen);
    // The boxes are computed even when the clocks are hidden; the left one is aligned against the
    // top-ten button, the right one against the options button.
    m.clock = clockBox(m.candles[0], m.topTen.top);
    m.statistics = clockBox(m.candles[1], m.options.top);
    constexpr int kCorner = 4, kIcon = 32, kIconGap = 4;
    m.accountStar = {s.X(kCorner), s.Y(kCorner), s.S(kIcon), s.S(kIcon)};
    // The right-hand icon column starts kCorner + kIcon base pixels in from the base width's right
    // edge, and the two icons below share its left.
    m.worldTopTen = {s.X(ScaleModel::kBaseWidth - kCorner - kIcon), s.Y(kCorner), s.S(kIcon), s.S(kIcon)};
    m.worldStats = {m.worldTopTen.left, s.Y(kCorner + kIcon + kIconGap), s.S(kIcon), s.S(kIcon)};
    m.tournament = {m.worldTopTen.left, s.Y(kCorner + 2 * (kIcon + kIconGap)), s.S(kIcon), s.S(kIcon)};
    m.radio = {s.X(kCorner), s.Y(kCorner + kIcon + kIconGap), s.S(kIcon), s.S(kIcon)};
    constexpr int kMusicLeft = 10, kMusicStep = 65, kMusicButton = 61, kMusicRaise = 70;
    // Three buttons at base lefts 10, 75 and 140, all kMusicRaise above the base height's bottom.
    for (int i = 0; i < 3; ++i)
        m.musicButtons[std::size_t(i)] = {s.X(kMusicLeft + i * kMusicStep), s.Y(ScaleModel::kBaseHeight - kMusicRaise),
                                          s.S(kMusicButton), s.S(kMusicButton)};
    m.markersOnShelf = m.clocksShown;
    // The same top as the tournament icon in the right column, one slot below the radio.
    const int markersTop = s.Y(kCorner + 2 * (kIcon + kIconGap));
    if (m.markersOnShelf) {
        const auto onShelf = [&](const PixelOffset& at) {
            return Rect{s.X(kCorner) + at.x, markersTop + at.y, kShelfPictureSize, kShelfPictureSize};
        };
        // The shelf and its pictures keep their own pixel size; only their corner is scaled.
        m.markers = {s.X(kCorner), markersTop, kMarkerShelfWidth, kMarkerShelfHeight};
        m.newsMarker = onShelf(kShelfPictureOffsets[0]);
        m.chatMarker = onShelf(kShelfPictureOffsets[1]);
    } else {
        m.newsMarker = {s.X(kCorner), markersTop, s.S(kIcon), s.S(kIcon)};
        m.chatMarker = {s.X(kCorner), s.Y(kCorner + 3 * (kIcon + kIconGap)), s.S(kIcon), s.S(kIcon)};
        // The markers' box spans from the top of the news siren to the bottom of the chat siren.
        m.markers = {m.newsMarker.left, m.newsMarker.top, m.newsMarker.width, m.chatMarker.bottom() - m.newsMarker.top};
    }
    return m;
}

std::array<int, kCandleFlames> flameFrames(int candle, int phase) {
    // The phase wraps every kFlamePhases, so phase 7 reads row 1. The candle index must be 0 or 1.
    const int* row = kFlameTable[candle][phase % kFlamePhases];
    return {row[0], row[1], row[2]};
}

}  // namespace kirra
