#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kirra {

// The one place where plain C++ converts between Windows-1251 (wire and files) and UTF-8 (memory).
// A byte or character without a counterpart is an error, never a silent substitute.
std::optional<std::string> cp1251ToUtf8(std::string_view bytes);
std::optional<std::string> utf8ToCp1251(std::string_view text);

}  // namespace kirra
