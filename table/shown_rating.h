#pragma once

#include <QString>

namespace kirra {

// A rating as the account pages show it: rounded to three decimals, always three of them, with a
// decimal comma ("12,000", "-1999,960").
QString shownRating(double rating);

}  // namespace kirra
