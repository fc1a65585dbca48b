#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirra {

inline constexpr char kFieldSeparator = ' ';
inline constexpr char kProfileFieldSeparator = '~';

// The segment wrapped in one separator on each side and split at every separator: token 0 is
// always empty and the fields are tokens 1, 2, 3 …
std::vector<std::string> segmentFields(std::string_view segment, char separator = kFieldSeparator);

// Token `index`, or nullopt when the segment has no such token (the record keeps its default).
std::optional<std::string> fieldAt(const std::vector<std::string>& fields, std::size_t index);

// A decimal integer with an optional "-", the whole field.
std::optional<int> readInteger(std::string_view field);

// A decimal fraction with "." or ",": the first character that is neither a digit, a blank nor
// "-" stands for the decimal separator. The whole field must be the number.
std::optional<double> readRating(std::string_view field);

// The record setters: each sets `target` from token `index` when the segment has the token and it
// reads as the target's kind, and otherwise leaves the default there.
void takeText(const std::vector<std::string>& fields, std::size_t index, std::string& target);  // Windows-1251
void takeInteger(const std::vector<std::string>& fields, std::size_t index, int& target);
void takeRating(const std::vector<std::string>& fields, std::size_t index, double& target);
void takeLetter(const std::vector<std::string>& fields, std::size_t index, char& target);  // the first, ASCII

// "." as the separator, no exponent; a magnitude below 0.00001, or no number at all, is "0".
std::string formatRating(double rating);

}  // namespace kirra
