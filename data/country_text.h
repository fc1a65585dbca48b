#pragma once

#include <string_view>

namespace kirra {

// The text of data/countries.tsv, compiled in at build time.
std::string_view countryTableText();

}  // namespace kirra
