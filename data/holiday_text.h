#pragma once

#include <string_view>

namespace kirra {

// The text of data/holidays.txt, compiled in at build time.
std::string_view holidayTableText();

}  // namespace kirra
