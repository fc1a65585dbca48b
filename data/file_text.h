#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kirra {

// Texts in the Windows-1251 files: names and players. A control byte would break the line layout.

// The Windows-1251 bytes of a UTF-8 text. Characters that Windows-1251 cannot encode and control
// characters are left out, so a field always reads back; input fields only let encodable text in.
std::string toFileText(std::string_view utf8);

// The UTF-8 text of a field's bytes; nothing when a byte is a control character or has no
// counterpart in Windows-1251.
std::optional<std::string> fromFileText(std::string_view bytes);

}  // namespace kirra
