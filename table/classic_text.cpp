/*
 * Sizes fonts by the pixel height of their lines and draws text placed by its top edge, either
 * left-aligned, centred or right-aligned.
 */
#include "classic_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace kirra {

QFont classicFont(const QString& family, int height, bool bold) {
    QFont font(family);
    font.setBold(bold);
    font.setPixelSize(height);
    const int line = QFontMetrics(font).height();
    // A line taller than wanted shrinks the pixel size in proportion: height 20 with a 24-pixel
    // line gives 20*20/24 = 16, and never less than 1.
    if (line > height) font.setPixelSize(std::max(1, height * height / line));
    return font;
}

QFont fittingClassicFont(const QString& family, int height, bool bold, const QString& text,
                         int width, int smallestPercent) {
    const int smallest = height * smallestPercent / 100;
    // Each height from the full one down to just above the smallest is tried; the smallest is
    // returned without a width check.
    for (int h = height; h > smallest; --h) {
        const QFont font = classicFont(family, h, bold);
        if (QFontMetrics(font).horizontalAdvance(text) <= width) return font;
    }
    return classicFont(family, smallest, bold);
}

void drawTextAt(QPainter& p, const QString& text, int left, int top) {
    // drawText takes a baseline, so the ascent is added to reach it from the top edge.
    p.drawText(left, top + QFontMetrics(p.font()).ascent(), text);
}

void drawCentredText(QPainter& p, const QString& text, int left, int right, int top) {
    const int width = QFontMetrics(p.font()).horizontalAdvance(text);
    drawTextAt(p, text, left + (right - left - width) / 2, top);
}

void drawRightAlignedText(QPainter& p, const QString& text, int right, int top) {
    drawTextAt(p, text, right - QFontMetrics(p.font()).horizontalAdvance(text), top);
}

}  // namespace kirra
