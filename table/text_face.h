#pragma once

#include <QFont>
#include <QString>

namespace kirra {

// Whether the font's own face (after substitution, without fallback) has every character of the text.
bool drawsWholeText(const QFont& font, const QString& text);

// The font with which the text is drawn in one face: the font itself when its face has every
// character, otherwise the same size and weight in a face that has them (CJK or a plain sans).
QFont fontForText(const QFont& font, const QString& text);

}  // namespace kirra
