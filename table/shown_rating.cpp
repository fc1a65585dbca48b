#include "shown_rating.h"

namespace kirra {

QString shownRating(double rating) {
    QString text = QString::number(rating, 'f', 3);
    // A rating that rounds to nothing has no sign.
    if (text == QLatin1String("-0.000")) text.remove(0, 1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace kirra
