/*
 * Produces one piece of the button artwork at a requested size and scheme, remembered in a single
 * process-wide cache keyed by every field of the piece. On a miss it draws the red artwork, either
 * rendered at the size or stretched from its base-size pixels, recolours it pixel by pixel only
 * when the scheme or lightening asks for it, and stores the result.
 */
#include "button_pieces.h"

#include <QCache>

#include "button_colours.h"
#include "pictures.h"

namespace kirra {

namespace {

// The cache's total cost in kilobytes; each image is charged its own size, so about four megabytes
// of pieces stay before QCache drops the least recently used.
constexpr int kCacheKilobytes = 4 * 1024;

// One Pictures object, built on first use and shared by every piece.
Pictures& artwork() {
    static Pictures pictures;
    return pictures;
}

QImage drawn(const ButtonPiece& piece) {
    if (piece.smooth) return artwork().picture(piece.name, piece.size);
    // Non-smooth pieces are rendered at their base size and stretched with FastTransformation, so
    // pixels grow blocky instead of being redrawn.
    const QImage base = artwork().picture(piece.name, artwork().baseSize(piece.name));
    return base.scaled(piece.size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage recoloured(const QImage& red, const ButtonPiece& piece) {
    // recolour reads straight ARGB values, so the image is unpremultiplied first and turned back
    // to premultiplied for drawing.
    QImage image = red.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = button::recolour(line[x], piece.scheme, piece.lightPercent, piece.altStyle);
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Every field of the piece is part of the key, so pieces that differ in any one of them get
// separate entries.
QString cacheKey(const ButtonPiece& piece) {
    return QStringLiteral("%1@%2x%3:%4:%5:%6:%7")
        .arg(piece.name)
        .arg(piece.size.width())
        .arg(piece.size.height())
        .arg(piece.scheme)
        .arg(piece.lightPercent)
        .arg(piece.altStyle)
        .arg(piece.smooth);
}

}  // namespace

QImage buttonPiece(const ButtonPiece& piece) {
    // An empty size returns a null image and is never cached.
    if (piece.size.isEmpty()) return {};
    static QCache<QString, QImage> cache(kCacheKilobytes);
    const QString key = cacheKey(piece);
    if (const QImage* cached = cache.object(key)) return *cached;
    QImage image = drawn(piece);
    // Scheme 0 without lightening maps every pixel to itself, even in the alternative style, so
    // recolouring is skipped exactly when it would change nothing.
    if (piece.scheme != 0 || piece.lightPercent != 0) image = recoloured(image, piece);
    // The cache takes ownership of the copy; the cost is at least 1 so even tiny pieces count
    // toward the limit.
    cache.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

}  // namespace kirra
