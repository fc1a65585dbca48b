/*
 * Picks a font that can draw a whole text: the given font when its own face has every character,
 * otherwise the same font switched to a single fallback face chosen from the scripts found in the
 * text.
 */
#include "text_face.h"

#include <QRawFont>

namespace kirra {

namespace {

// Faces from fonts-noto-cjk and fonts-liberation2; the region variant only picks glyph shapes.
QString fallbackFace(const QString& text) {
    // The first Hangul or kana character decides at once; Han characters with neither give the
    // simplified-Chinese face, and any other text gives the plain sans.
    bool han = false;
    for (const QChar c : text) {
        const QChar::Script script = c.script();
        if (script == QChar::Script_Hangul) return QStringLiteral("Noto Sans CJK KR");
        if (script == QChar::Script_Hiragana || script == QChar::Script_Katakana)
            return QStringLiteral("Noto Sans CJK JP");
        han = han || script == QChar::Script_Han;
    }
    return han ? QStringLiteral("Noto Sans CJK SC") : QStringLiteral("Liberation Sans");
}

}  // namespace

bool drawsWholeText(const QFont& font, const QString& text) {
    const QRawFont raw = QRawFont::fromFont(font);
    // Checking UCS-4 code points tests characters outside the Basic Multilingual Plane whole, not
    // as two surrogate halves.
    for (const char32_t c : text.toUcs4()) {
        if (!raw.supportsCharacter(c)) return false;
    }
    return true;
}

QFont fontForText(const QFont& font, const QString& text) {
    if (drawsWholeText(font, text)) return font;
    QFont replaced = font;
    replaced.setFamilies({fallbackFace(text)});
    return replaced;
}

}  // namespace kirra
