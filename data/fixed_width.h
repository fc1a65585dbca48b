#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirra {

// Fields of the fixed-width text files (club and history): blanks pad them, and a text longer
// than its field keeps its start.
std::string alignLeft(std::string_view text, std::size_t width);
std::string alignRight(std::string_view text, std::size_t width);

// A number with leading zeros, as the checksum fields write it.
std::string zeroPadded(long long value, std::size_t width);

// A right-aligned whole number: leading blanks, an optional "-", then digits only.
std::optional<long long> parseAlignedInteger(std::string_view field);

// A decimal with a comma, held as a count of units of the last decimal place (cents for two
// decimals): "-0,50" is -50. Zero has no sign.
std::string commaDecimal(long long units, int decimals);
std::optional<long long> parseCommaDecimal(std::string_view field, int decimals);

// A real number as a count of such units, rounded to the nearest, kept within -limit .. limit;
// not-a-number reads as 0.
long long decimalUnits(double value, int decimals, double limit);

// The text without blanks at its end, or at both ends.
std::string_view trimRight(std::string_view text);
std::string_view trimmed(std::string_view text);

// The lines of a text whose lines end in CR LF; a last line without its CR LF counts as well.
std::vector<std::string_view> crLfLines(std::string_view bytes);

}  // namespace kirra
