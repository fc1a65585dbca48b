#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace kirra {

// Where a button's text stands: between the end pieces, or after the glyph when left-aligned.
QRect buttonTextArea(QSize size, int glyphWidth, bool leftAligned);

// The text a caption shows: without the "&" that marks its keyboard letter ("&&" shows one "&").
QString shownCaption(const QString& caption);

// The font a button draws its text with: one face, shrunk until the text fits the width but
// never below a readable size.
QFont buttonTextFont(const QFont& font, const QString& text, int width);

}  // namespace kirra
