#pragma once

#include <string_view>
#include <vector>

namespace kirra {

// The pieces of a text between its separators, empty pieces kept: "a,,b" gives "a", "", "b".
std::vector<std::string_view> splitText(std::string_view text, char separator);

}  // namespace kirra
