/*
 * Splits a reply segment into tokens at a separator and reads those tokens into record fields as
 * text, integers, ratings or a single letter. Each setter keeps the field's default when its token
 * is absent or malformed. formatRating writes a rating back with "." as the separator and no
 * trailing zeros.
 */
#include "segment_fields.h"

#include <charconv>
#include <cmath>

#include "engine/cp1251.h"

namespace kirra {

namespace {

template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars must consume the whole text, so "12a" or an empty field gives nullopt.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

bool isRatingCharacter(char c) {
    return (c >= '0' && c <= '9') || c == ' ' || c == '-';
}

}  // namespace

std::vector<std::string> segmentFields(std::string_view segment, char separator) {
    // Token 0 stands before the leading separator, token 1 starts after it.
    std::vector<std::string> fields(2);
    for (const char c : segment) {
        if (c == separator) {
            // For "a b" the tokens are "", "a", "b", "". Two separators in a row give an empty
            // token, and the final empty token stands for the closing separator.
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    fields.emplace_back();
    return fields;
}

std::optional<std::string> fieldAt(const std::vector<std::string>& fields, std::size_t index) {
    if (index >= fields.size()) return std::nullopt;
    return fields[index];
}

std::optional<int> readInteger(std::string_view field) {
    return parseWhole<int>(field);
}

std::optional<double> readRating(std::string_view field) {
    std::string text(field);
    for (char& c : text) {
        // Only the first foreign character becomes ".", so "3,5" reads as 3.5; a second foreign
        // character stays and makes the parse fail.
        if (!isRatingCharacter(c)) {
            c = '.';
            break;
        }
    }
    const auto value = parseWhole<double>(text);
    // A value that is not finite is refused, and the target keeps its default.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

void takeText(const std::vector<std::string>& fields, std::size_t index, std::string& target) {
    if (const auto field = fieldAt(fields, index))
        if (auto text = cp1251ToUtf8(*field)) target = std::move(*text);
}

void takeInteger(const std::vector<std::string>& fields, std::size_t index, int& target) {
    if (const auto field = fieldAt(fields, index))
        if (const auto value = readInteger(*field)) target = *value;
}

void takeRating(const std::vector<std::string>& fields, std::size_t index, double& target) {
    if (const auto field = fieldAt(fields, index))
        if (const auto value = readRating(*field)) target = *value;
}

void takeLetter(const std::vector<std::string>& fields, std::size_t index, char& target) {
    const auto field = fieldAt(fields, index);
    // The first byte must be printable ASCII, above the blank and below DEL; anything else leaves
    // the default.
    if (field && !field->empty() && static_cast<unsigned char>(field->front()) > ' ' &&
        static_cast<unsigned char>(field->front()) < 0x7F)
        target = field->front();
}

std::string formatRating(double rating) {
    if (!std::isfinite(rating) || std::fabs(rating) < 0.00001) return "0";
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rating, std::chars_format::fixed, 10);
    // When to_chars fails, the text starts empty and is returned empty.
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // The number is written in fixed notation with ten decimals, then the trailing zeros and a
    // bare "." are cut: 2.5 gives "2.5000000000", then "2.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace kirra
