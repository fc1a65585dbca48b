/*
 * Turns a country code or ISO letters into a 16 x 11 pixmap. countryFlag looks the code up and
 * passes its flag letters to isoFlag. isoFlag keeps one pixmap per letters in QPixmapCache and, on
 * a miss, has drawFlag load the picture, fit it, or fall back to the placeholder.
 */
#include "country_flags.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include "data/countries.h"
#include "res/resource_paths.h"

namespace kirra {

namespace {

constexpr QSize kFlagSize(16, 11);

QPixmap blankFlag() {
    QPixmap flag(kFlagSize);
    flag.fill(Qt::transparent);
    return flag;
}

QPixmap placeholderFlag() {
    QPixmap flag = blankFlag();
    QPainter painter(&flag);
    QSvgRenderer(picturePath("FlagUnknown")).render(&painter);
    return flag;
}

// Flags of other shapes (Switzerland's is square, Nepal's narrower) stand centred in the same box.
QPixmap drawFlag(std::string_view iso) {
    QPixmap picture;
    if (iso.empty() || !picture.load(flagPath(QString::fromUtf8(iso.data(), qsizetype(iso.size())))))
        return placeholderFlag();
    if (picture.size() == kFlagSize) return picture;
    QPixmap flag = blankFlag();
    QPainter painter(&flag);
    // KeepAspectRatio keeps the shape: a 20 x 20 picture becomes 11 x 11 and is drawn at x = (16 -
    // 11) / 2 = 2, y = 0.
    const QPixmap fitted = picture.scaled(kFlagSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap((kFlagSize.width() - fitted.width()) / 2, (kFlagSize.height() - fitted.height()) / 2, fitted);
    return flag;
}

}  // namespace

QPixmap countryFlag(std::string_view code) {
    const Country* country = findCountry(code);
    return isoFlag(country ? std::string_view(country->flag) : std::string_view());
}

QPixmap isoFlag(std::string_view iso) {
    const QString key = QStringLiteral("kirra-flag:") + QString::fromUtf8(iso.data(), qsizetype(iso.size()));
    QPixmap flag;
    if (!QPixmapCache::find(key, &flag)) {
        flag = drawFlag(iso);
        // The placeholder is cached under the letters too, so a failing flag is not loaded again
        // while the cache keeps it.
        QPixmapCache::insert(key, flag);
    }
    return flag;
}

}  // namespace kirra
