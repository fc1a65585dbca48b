#pragma once

#include <QPixmap>

#include <string_view>

namespace kirra {

// The 16 x 11 flag of a country code ("1-001"); a flag of another shape stands centred in it. An
// unknown country, one whose flag the flag set lacks (Guernsey, Jersey, the Isle of Man) and anything
// that is not a code show our placeholder.
QPixmap countryFlag(std::string_view code);
// The same for a country by its ISO 3166 letters ("ru").
QPixmap isoFlag(std::string_view iso);

}  // namespace kirra
