#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

namespace kirra {

class ScaleModel;
class TableFonts;

// The text in one face at the first of the pixel sizes at which it is at most `width` wide;
// at the last size when none fits.
QFont fitFont(const QFont& font, const QString& text, int width, const std::vector<int>& pixelSizes);

// Every pixel size from `largest` down to `smallest`.
std::vector<int> sizesDownTo(int largest, int smallest);

// Where the text's baseline goes so that its ink stands centred in the box.
QPoint centredBaseline(const QRect& box, const QFont& font, const QString& text);

// The fonts and rooms of the table's texts, shared by the painter and anyone who measures it.
QFont bubbleFont(const TableFonts& fonts, const ScaleModel& scale, const QString& text);
int bubbleRoom(const ScaleModel& scale);
QFont roundTitleFont(const TableFonts& fonts, const ScaleModel& scale, const QString& text);
int roundTitleRoom(const ScaleModel& scale);
// The action buttons' font before a caption shrinks it.
QFont actionButtonFont(QFont font, const ScaleModel& scale);

}  // namespace kirra
