#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kirra {

// Helpers for the small line-based text files and documents the online features read.

// The lines of a text without their ends; a text written on Windows ends them with "\r\n". A final
// line end does not start another line.
std::vector<std::string_view> textLines(std::string_view text);

// The value of a line that is only decimal digits and fits an int; nothing otherwise.
std::optional<int> plainNumber(std::string_view line);

// A control byte would break a line or a field apart.
bool hasControlByte(std::string_view text);

}  // namespace kirra
