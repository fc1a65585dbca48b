/*
 * Recolours the menu caption by shifting each pixel's hue and scaling its saturation by the pair
 * of the chosen variant; variant 1 returns the image untouched.
 */
#include "caption_colour.h"

#include <QColor>

#include <algorithm>
#include <array>

namespace kirra {

namespace {

struct Variant {
    int hueShift;           // degrees
    int saturationPercent;  // of the drawn saturation
};

const std::array<Variant, kCaptionColours> kVariants{{
    {0, 100}, {0, 8}, {-45, 115}, {95, 90}, {170, 100}, {235, 90}, {-25, 120},
}};

}  // namespace

QImage recolourCaption(const QImage& caption, int captionColour) {
    // Out-of-range variants are clamped: 0 or below gives 1, above 7 gives 7.
    const Variant v = kVariants[std::clamp(captionColour, 1, kCaptionColours) - 1];
    if (v.hueShift == 0 && v.saturationPercent == 100) return caption;
    QImage out = caption.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            // Fully transparent pixels carry no colour and are left as they are.
            if (alpha == 0) continue;
            // Un-premultiplied colour so that soft edges keep their hue.
            QColor c = QColor::fromRgba(line[x]).toHsv();
            // Grey pixels, whose hue Qt reports as -1, get hue 0. The shift wraps: hue 350 shifted
            // by 95 gives 85, hue 10 shifted by -45 gives 325.
            const int hue = c.hsvHue() < 0 ? 0 : (c.hsvHue() + v.hueShift + 360) % 360;
            // Variants above 100 percent are capped: saturation 240 at 120 percent gives 288, kept
            // at 255.
            const int saturation = std::min(255, c.hsvSaturation() * v.saturationPercent / 100);
            c.setHsv(hue, saturation, c.value(), alpha);
            line[x] = c.rgba();
        }
    }
    return out;
}

}  // namespace kirra
