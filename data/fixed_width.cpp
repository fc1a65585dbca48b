/*
 * Builds and reads the fields of fixed-width text lines: texts padded or cut to a width,
 * zero-padded and right-aligned integers, and comma decimals held as integer counts of their last
 * place. Each writer has a matching reader, and parseCommaDecimal reuses parseAlignedInteger for
 * the part before the comma. The trim helpers and crLfLines return views into the caller's bytes,
 * which must outlive them.
 */
#include "data/fixed_width.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kirra {

namespace {

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<long long> parseDigits(std::string_view text) {
    long long value = 0;
    // Checked before from_chars, which would otherwise accept a leading minus; a value too big for
    // long long still fails through the error code.
    if (!allDigits(text)) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

long long powerOfTen(int exponent) {
    long long value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

}  // namespace

std::string alignLeft(std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

// Cutting first keeps width - kept.size() from underflowing; "ab" at width 4 gives "  ab".
std::string alignRight(std::string_view text, std::size_t width) {
    const std::string_view kept = text.substr(0, width);
    return std::string(width - kept.size(), ' ') + std::string(kept);
}

std::string zeroPadded(long long value, std::size_t width) {
    const std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

std::optional<long long> parseAlignedInteger(std::string_view field) {
    // An all-blank field gives npos, which the min turns into an empty text that parseDigits
    // rejects. Trailing blanks fail too: "  -42" is -42, "-42 " is nothing.
    std::string_view text = field.substr(std::min(field.find_first_not_of(' '), field.size()));
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::optional<long long> magnitude = parseDigits(text);
    if (!magnitude) return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

std::string commaDecimal(long long units, int decimals) {
    const long long scale = powerOfTen(decimals);
    const long long magnitude = std::llabs(units);
    return (units < 0 ? "-" : "") + std::to_string(magnitude / scale) + "," +
           zeroPadded(magnitude % scale, static_cast<std::size_t>(decimals));
}

std::optional<long long> parseCommaDecimal(std::string_view field, int decimals) {
    const std::size_t comma = field.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view whole = field.substr(0, comma);
    const std::string_view fraction = field.substr(comma + 1);
    const std::optional<long long> wholeValue = parseAlignedInteger(whole);
    const std::optional<long long> fractionValue = parseDigits(fraction);
    if (!wholeValue || !fractionValue || fraction.size() != static_cast<std::size_t>(decimals)) return std::nullopt;
    const long long magnitude = std::llabs(*wholeValue) * powerOfTen(decimals) + *fractionValue;
    // The sign comes from the text because "-0,50" parses its whole part to 0: 0 * 100 + 50 = 50,
    // negated to -50.
    return whole.find('-') != std::string_view::npos ? -magnitude : magnitude;
}

long long decimalUnits(double value, int decimals, double limit) {
    if (std::isnan(value)) return 0;
    // Clamping before scaling keeps the product within long long; 3.14159 with two decimals scales
    // to 314.159 and rounds to 314.
    return std::llround(std::clamp(value, -limit, limit) * static_cast<double>(powerOfTen(decimals)));
}

std::string_view trimRight(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::string_view trimmed(std::string_view text) {
    const std::string_view right = trimRight(text);
    return right.substr(std::min(right.find_first_not_of(' '), right.size()));
}

std::vector<std::string_view> crLfLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find("\r\n"), bytes.size());
        lines.push_back(bytes.substr(0, end));
        // The min stops at the end when no CR LF is left; "a\r\nb" gives "a" and "b", and a lone
        // CR stays inside its line.
        bytes.remove_prefix(std::min(end + 2, bytes.size()));
    }
    return lines;
}

}  // namespace kirra
