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
QPixmap drawFlag(const Country* country) {
    QPixmap picture;
    if (!country || country->flag.empty() || !picture.load(flagPath(QString::fromStdString(country->flag))))
        return placeholderFlag();
    if (picture.size() == kFlagSize) return picture;
    QPixmap flag = blankFlag();
    QPainter painter(&flag);
    const QPixmap fitted = picture.scaled(kFlagSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap((kFlagSize.width() - fitted.width()) / 2, (kFlagSize.height() - fitted.height()) / 2, fitted);
    return flag;
}

}  // namespace

QPixmap countryFlag(std::string_view code) {
    const Country* country = findCountry(code);
    const QString key = QStringLiteral("kirra-flag:") + (country ? QString::fromStdString(country->code) : QString());
    QPixmap flag;
    if (!QPixmapCache::find(key, &flag)) {
        flag = drawFlag(country);
        QPixmapCache::insert(key, flag);
    }
    return flag;
}

}  // namespace kirra
