/*
 * Works out where and in which font a button's caption is drawn: the button geometry rules give
 * the insets, and the shared font fitting shrinks the shown text to the area's width.
 */
#include "button_text.h"

#include <QFontInfo>

#include <algorithm>

#include "button_colours.h"
#include "text_fit.h"

namespace kirra {

namespace {

constexpr int kReadablePixels = 9;

}  // namespace

// The right edge stops one end width short of the right side. For a 100 x 30 button, centred,
// endWidth is 8, so the area runs from x 8 to 91.
QRect buttonTextArea(QSize size, int glyphWidth, bool leftAligned) {
    const int end = button::endWidth(size.height());
    const int left = leftAligned ? button::textInset(size.height(), glyphWidth) : end;
    return QRect(QPoint(left, 0), QPoint(size.width() - end - 1, size.height() - 1));
}

QString shownCaption(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A lone "&" at the end is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

QFont buttonTextFont(const QFont& font, const QString& text, int width) {
    // Sizes are tried from the font's pixel size down to 9, or only the font's size when it is
    // already below 9.
    const int largest = QFontInfo(font).pixelSize();
    return fitFont(font, shownCaption(text), width, sizesDownTo(largest, std::min(largest, kReadablePixels)));
}

}  // namespace kirra
