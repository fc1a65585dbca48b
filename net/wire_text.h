#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kirra {

// Names and chat lines between QString and Windows-1251 wire bytes. The dialogs only let
// encodable text through; anything else still goes out and comes in, one '?' per character.
std::string toWireText(const QString& text);
QString fromWireText(std::string_view bytes);

}  // namespace kirra
