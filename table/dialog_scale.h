#pragma once

#include <QWidget>

namespace kirra {

class TQivCardsButton;

// Dialogs grow with the window like the table: the font of the dialog and of everything in it
// times the window's common scale (ScaleModel::scale()).
void scaleFont(QWidget& widget, double scale);

// A size of the 760 x 500 window at the window's scale.
inline int scaled(int size, double scale) { return qRound(size * scale); }

// Our buttons grow with the window too, through their height classes (30, 45 or 60 pixels), so
// their scaled text keeps its room.
void scaleButtonHeight(TQivCardsButton& button, double scale);

}  // namespace kirra
