/*
 * Only the first marker counts; five digits reach at most 99999, so the number cannot overflow an
 * int, and a short or non-digit run such as "QivNews12a45" gives 0.
 */
#include "online/news_number.h"

#include <algorithm>

namespace kirra {

std::optional<int> newsNumber(std::string_view page) {
    constexpr std::string_view kMarker = "QivNews";
    constexpr std::size_t kDigits = 5;
    const std::size_t at = page.find(kMarker);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view digits = page.substr(at + kMarker.size(), kDigits);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (digits.size() < kDigits || !std::all_of(digits.begin(), digits.end(), isDigit)) return 0;
    int number = 0;
    for (const char digit : digits) number = number * 10 + (digit - '0');
    return number;
}

}  // namespace kirra
