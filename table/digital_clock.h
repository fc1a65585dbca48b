#pragma once

#include <array>

namespace kirra {

// The clock box under the left candle: hours and minutes as digit pictures, 20 x 40 each.
inline constexpr std::array<int, 4> kClockDigitLefts{14, 34, 61, 81};
inline constexpr int kClockDigitTop = 15;
inline constexpr int kClockSeparatorLeft = 55, kClockSeparatorTop = 24;

// The digits of hh:mm; -1 where the hour's leading zero is left out.
constexpr std::array<int, 4> clockDigits(int hour, int minute) {
    return {hour < 10 ? -1 : hour / 10, hour % 10, minute / 10, minute % 10};
}

// The separator blinks: shown in the second half of every second.
constexpr bool clockSeparatorShown(int millisecond) { return millisecond > 500; }

}  // namespace kirra
