#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kirra::service {

// Replies are put together as UTF-8 and leave as Windows-1251 bytes. Status words stand before
// the first "$", data after it, and one "#" that carries no data ends every reply.
inline constexpr std::string_view kRefused = "no#";

// A reply's text without its closing "#", and whether the request's changes are kept.
struct Outcome {
    std::string text;
    bool keep = true;
};

// The reply's bytes: `text` in Windows-1251 with the closing "#". A text without a Windows-1251
// form (stored data damaged behind the server's back) is refused rather than altered.
std::string finishedReply(std::string_view text);

// Fields of a space-separated segment: an empty field goes out as "#" so that the split never shifts.
std::string spacedSegment(const std::vector<std::string>& fields);

// Fields of the profile segment, "~"-separated, empty fields left empty.
std::string profileSegment(const std::vector<std::string>& fields);

}  // namespace kirra::service
