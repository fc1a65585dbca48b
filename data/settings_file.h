#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/settings.h"

namespace kirra {

// Kirra.ini: 35 lines of Windows-1251 text, each ending in CR LF.
inline constexpr std::size_t kSettingsLineCount = 35;

// The settings a file's bytes hold. Fields the file cannot give keep their defaults; a file of
// fewer than 35 lines gives pure defaults.
Settings loadSettings(std::string_view bytes);

// The file's bytes for a record. A value the reader would refuse (out of its range, empty, a text
// Windows-1251 cannot encode or holding a control character) is written as its default, so a
// written file always reads back whole; nick and city are cut to their lengths.
std::string saveSettings(const Settings& settings);

// Reads the file at path; a missing or unreadable file gives the defaults. Only the first
// kSettingsReadLimit bytes are looked at, so a huge file cannot exhaust memory.
Settings readSettingsFile(const std::string& path);
inline constexpr std::size_t kSettingsReadLimit = 1 << 20;

// Replaces the file at path through a temporary file and a rename, twice at most. On failure the
// old file stays as it was and the result is false.
bool writeSettingsFile(const std::string& path, const Settings& settings);

// Where a write stages its bytes before the rename.
std::string temporarySettingsPath(const std::string& path);

}  // namespace kirra
