#pragma once

#include <optional>
#include <string_view>

namespace kirra {

// The news page carries its number as "QivNews" followed by five digits (QivNews00042). Nothing
// when the page has no marker; 0 when the five characters after it are not all digits.
std::optional<int> newsNumber(std::string_view page);

// News waits for the player while the page's number is above the one last seen.
inline bool newsPending(int seenNumber, int pageNumber) { return seenNumber < pageNumber; }

}  // namespace kirra
