/*
 * Sizes and places the table's texts. fitFont takes the face from fontForText and tries a list of
 * pixel sizes from the largest down. The bubble and round-title helpers feed it their scaled sizes
 * and room widths, so the painter and any code that measures the table get the same fonts.
 */
#include "text_fit.h"

#include <QFontMetrics>

#include "scale_model.h"
#include "table_fonts.h"
#include "text_face.h"

namespace kirra {

namespace {

// The round panel's frame takes this much of each side, in base pixels.
constexpr int kRoundFrame = 6;
// The smallest round title that stays readable, in base pixels.
constexpr int kRoundTitleMinimum = 14;

}  // namespace

QFont fitFont(const QFont& font, const QString& text, int width, const std::vector<int>& pixelSizes) {
    QFont fitted = fontForText(font, text);
    // The loop stops at the first size that fits. If none fits, the font keeps the last size it
    // tried, and an empty list leaves the size unchanged.
    for (const int size : pixelSizes) {
        fitted.setPixelSize(size);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= width) break;
    }
    return fitted;
}

std::vector<int> sizesDownTo(int largest, int smallest) {
    std::vector<int> sizes;
    for (int size = largest; size >= smallest; --size) sizes.push_back(size);
    return sizes;
}

QPoint centredBaseline(const QRect& box, const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const QRect ink = metrics.tightBoundingRect(text);
    const int x = box.left() + (box.width() - metrics.horizontalAdvance(text)) / 2;
    // Subtracting ink.top(), which is negative for ink above the baseline, centres the ink rather
    // than the line box. For example, a box with top 0 and height 40 and ink with top −10 and
    // height 10 give y = 15 + 10 = 25, so the ink spans 15 to 25.
    const int y = box.top() + (box.height() - ink.height()) / 2 - ink.top();
    return {x, y};
}

QFont bubbleFont(const TableFonts& fonts, const ScaleModel& scale, const QString& text) {
    const auto size = [&](int base) { return fonts.small(scale.S(base), true).pixelSize(); };
    return fitFont(fonts.small(scale.S(18), true), text, bubbleRoom(scale), {size(18), size(16), size(14)});
}

int bubbleRoom(const ScaleModel& scale) { return scale.S(150); }

QFont roundTitleFont(const TableFonts& fonts, const ScaleModel& scale, const QString& text) {
    const QFont font = fonts.large(scale.S(26));
    const int smallest = fonts.large(scale.S(kRoundTitleMinimum)).pixelSize();
    return fitFont(font, text, roundTitleRoom(scale), sizesDownTo(font.pixelSize(), smallest));
}

// The frame is taken off both sides of the 120-pixel panel, leaving 108 base pixels before
// scaling.
int roundTitleRoom(const ScaleModel& scale) { return scale.S(120 - 2 * kRoundFrame); }

QFont actionButtonFont(QFont font, const ScaleModel& scale) {
    font.setPixelSize(scale.S(13));
    font.setBold(true);
    return font;
}

}  // namespace kirra
