#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kirra {

// A chat line travels in a Fields body and comes back in a space-separated reply, so everything
// outside the name characters (the space, "&", "=", what Windows-1251 cannot carry, broken UTF-8)
// is sent as "_". Takes and gives UTF-8.
std::string sentChatText(std::string_view typed);

// The board shows every "_" of a stored message or time stamp as a space.
std::string shownChatText(std::string_view stored);

// A player posts at most once per this span.
inline constexpr std::chrono::seconds kChatPostPause{15};

}  // namespace kirra
