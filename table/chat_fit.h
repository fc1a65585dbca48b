#pragma once

#include <QString>

#include <functional>

namespace kirra {

inline constexpr int kMostCutFromChatLine = 12;

// A chat line too wide for the message panel loses characters from its end, at most 12, until
// it fits with "..." appended; the dots are appended either way.
QString fitChatLine(const QString& line, int maxWidth, const std::function<int(const QString&)>& width);

}  // namespace kirra
