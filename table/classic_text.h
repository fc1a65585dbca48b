#pragma once

#include <QFont>
#include <QString>

class QPainter;

namespace kirra {

// The classic windows size a font by its line height and place a text by its top edge.

// A font whose lines are height pixels high.
QFont classicFont(const QString& family, int height, bool bold = false);

// The font of that height, or a smaller one down to smallestPercent of it when that lets text
// fit into width.
QFont fittingClassicFont(const QString& family, int height, bool bold, const QString& text,
                         int width, int smallestPercent);

void drawTextAt(QPainter& p, const QString& text, int left, int top);
// Centred by left + truncate((right - left - width) / 2).
void drawCentredText(QPainter& p, const QString& text, int left, int right, int top);
void drawRightAlignedText(QPainter& p, const QString& text, int right, int top);

}  // namespace kirra
