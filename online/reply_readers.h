#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirra {

// Readers of the service's plain-text replies, byte by byte (Windows-1251). The data of a reply
// sits after "$"; the character that ends a reply is never part of its data.

// Whether the two-letter status word ("ok", "no", "is") occurs before the first "$", or anywhere
// in a reply without "$". Data after "$" (a city such as Krasnodar) must not count as status.
bool hasMarker(std::string_view reply, std::string_view word);

// The decimal number right after the last "$"; it stops at the first non-digit and before the
// reply's last character. nullopt without "$", without a digit, or when it overflows.
std::optional<int> lastNumber(std::string_view reply);

// The text after the first "$" up to the next "$", or up to the reply's last character.
std::optional<std::string> firstSegment(std::string_view reply);

// Up to `max` records: each is the text after a "$" (not the last character) up to the next "*",
// or up to the reply's last character.
std::vector<std::string> recordSegments(std::string_view reply, std::size_t max);

inline constexpr std::size_t kRecordsPerReply = 10;

// The statistics replies: after the last "$", the text up to "#" has "ok" as its second and
// third characters.
bool statisticsAccepted(std::string_view reply);

}  // namespace kirra
