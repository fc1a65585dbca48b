/*
 * Paints the owner-drawn push button in layers. face() composes the end pieces, the middle and the
 * glyph into a device-pixel image. paintEvent draws that image shifted one pixel while pressed,
 * then the text, then the focus mark when the button has focus and kontur is set, and calls
 * onDrawButton last. Each appearance setter stores its value and repaints; height and glyph
 * changes also update the geometry. A file-level flag gives new buttons the alternative style, and
 * setAltStyleForAll also changes the existing ones.
 */
#include "qiv_cards_button.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "button_colours.h"
#include "button_pieces.h"
#include "button_text.h"
#include "text_face.h"

namespace kirra {

namespace {

constexpr QSize kDefaultSize(100, 30);
constexpr int kClassStep = 15;
constexpr QRgb kDisabledText = 0xC0C0C0;
// Room beside the text in a layout's size hint, and the narrowest hinted button.
constexpr int kTextPadding = 12;
constexpr int kMinimumHintWidth = 75;

// Read by each constructor, so it affects only buttons created afterwards; setAltStyleForAll
// changes existing buttons directly.
bool altStyleForNew = false;

int rounded(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

TQivCardsButton::TQivCardsButton(QWidget* parent) : TQivCardsButton(QString(), parent) {}

TQivCardsButton::TQivCardsButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), altStyle_(altStyleForNew) {
    // Only a starting size; layouts use sizeHint instead.
    resize(kDefaultSize);
}

void TQivCardsButton::setColorSB(int scheme) { colorSB_ = scheme; update(); }
void TQivCardsButton::setFontColour(const QColor& colour) { fontColour_ = colour; update(); }
void TQivCardsButton::setColorMouse(const QColor& colour) { colorMouse_ = colour; update(); }
void TQivCardsButton::setLightFont(bool on) { lightFont_ = on; update(); }
void TQivCardsButton::setGrayDis(bool on) { grayDis_ = on; update(); }
void TQivCardsButton::setKLightSB(int percent) { kLightSB_ = percent; update(); }
void TQivCardsButton::setKontur(bool on) { kontur_ = on; update(); }
void TQivCardsButton::setSmooth(bool on) { smooth_ = on; update(); }
void TQivCardsButton::setAltStyle(bool on) { altStyle_ = on; update(); }
void TQivCardsButton::setGlyph(const QImage& glyph, GlyphLayout layout) {
    glyph_ = glyph;
    glyphLayout_ = layout;
    updateGeometry();
    update();
}
void TQivCardsButton::setMargin(int margin) { margin_ = margin; update(); }

void TQivCardsButton::setHeightSB(int heightClass) {
    heightSB_ = heightClass;
    // Resizes at once as well as updating the hint, so a button outside a layout changes height
    // too; its width is kept.
    resize(width(), kDefaultSize.height() + kClassStep * heightClass);
    updateGeometry();
}

void TQivCardsButton::setAltStyleForAll(bool on) {
    altStyleForNew = on;
    // Visits every widget in the application; each button it finds repaints through setAltStyle.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* button = qobject_cast<TQivCardsButton*>(widget)) button->setAltStyle(on);
    }
}

QSize TQivCardsButton::sizeHint() const {
    // Height class 1 gives 45; the width is the text advance plus the glyph, 24 of padding and
    // both end pieces, but never less than 75.
    const int height = kDefaultSize.height() + kClassStep * heightSB_;
    const QString shown = shownCaption(text());
    const int textWidth = QFontMetrics(fontForText(font(), shown)).horizontalAdvance(shown);
    const int content = textWidth + glyphSize().width() + 2 * kTextPadding;
    return {std::max(kMinimumHintWidth, content + 2 * button::endWidth(height)), height};
}

// Same as sizeHint, so a layout never squeezes the button below its text width.
QSize TQivCardsButton::minimumSizeHint() const { return sizeHint(); }

// The ends, the middle and the glyph, before the pressed offset; in device pixels, so the
// artwork stays sharp on dense screens.
QImage TQivCardsButton::face() const {
    const qreal ratio = devicePixelRatioF();
    // The canvas is sized in device pixels; giving it the ratio makes drawImage place it at
    // logical size.
    QImage canvas(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    const int h = height();
    const int end = button::endWidth(h);
    // The piece set is 'Q' or 'R' by style, followed by button::heightClass of the current height.
    const QString set = (altStyle_ ? 'Q' : 'R') + QString::number(button::heightClass(h));
    const auto piece = [&](const QString& suffix, QSize size) {
        QImage image = buttonPiece({set + suffix, size * ratio, colorSB_, kLightSB_, altStyle_, smooth_});
        image.setDevicePixelRatio(ratio);
        return image;
    };
    QPainter painter(&canvas);
    // Ends are h - 1 tall and the right end starts one pixel in, so the bottom row and the last
    // column stay unpainted by the face.
    painter.drawImage(0, 0, piece("_L", {end, h - 1}));
    painter.drawImage(width() - end - 1, 0, piece("_R", {end, h - 1}));
    // Gradient rows are painted only at a standard height, in the normal style and with a scheme
    // other than card texture; every other case stretches a middle piece.
    if (button::isStandardHeight(h) && !altStyle_ && colorSB_ != button::kCardTexture) {
        drawMiddle(painter, end);
    } else {
        painter.drawImage(end, 0, piece("_2", {width() - 2 * end - 1, h - 1}));
    }
    if (!glyph_.isNull()) painter.drawImage(glyphPosition(), glyph_);
    return canvas;
}

void TQivCardsButton::drawMiddle(QPainter& painter, int endWidth) const {
    const auto rows = button::gradientRows(height());
    // One row per gradient entry, from the top down, each recoloured into the scheme and
    // lightness.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QRgb colour = button::recolour(rows[static_cast<std::size_t>(r)], colorSB_, kLightSB_, false);
        painter.fillRect(QRect(endWidth, r, width() - 2 * endWidth - 1, 1), QColor(colour));
    }
}

QSize TQivCardsButton::glyphSize() const { return glyph_.deviceIndependentSize().toSize(); }

QPoint TQivCardsButton::glyphPosition() const {
    const int inset = button::glyphInset(height());
    // Centres the glyph in the h - 1 painted rows: height 30 with a glyph 16 tall gives top =
    // round(6.5) = 7.
    const int top = rounded((height() - glyphSize().height() - 1) / 2.0);
    switch (glyphLayout_) {
        case GlyphLayout::Right: return {width() - inset - glyphSize().width(), top};
        // The bottom layout centres horizontally but keeps the same vertical position as the other
        // layouts.
        case GlyphLayout::Bottom: return {(width() - glyphSize().width()) / 2, top};
        case GlyphLayout::Left: break;
    }
    return {inset, top};
}

void TQivCardsButton::drawText(QPainter& painter, QPoint offset) {
    QColor colour = fontColour_;
    // Disabled takes priority over hover: disabled text turns grey only with grayDis set and
    // otherwise keeps the normal colour; the hover colour applies only to an enabled button with
    // lightFont.
    if (!isEnabled()) {
        if (grayDis_) colour = QColor(kDisabledText);
    } else if (mouseOver_ && lightFont_) {
        colour = colorMouse_;
    }
    // The text area excludes the glyph and moves with the press offset; it is passed margin_ >= 0,
    // the same test that picks left alignment below.
    QRect area = buttonTextArea(size(), glyphSize().width(), margin_ >= 0).translated(offset);
    if (altStyle_) area.translate(0, -1);
    const int align = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic |
                      (margin_ < 0 ? Qt::AlignHCenter : Qt::AlignLeft);
    painter.setPen(colour);
    painter.setFont(buttonTextFont(font(), text(), area.width()));
    painter.drawText(area, align, text());
}

void TQivCardsButton::drawFocusMark(QPainter& painter) {
    const int h = height();
    painter.setRenderHint(QPainter::Antialiasing);
    // The alternative style marks focus with two dots near the ends, centred vertically; the
    // normal style draws a rounded frame.
    if (altStyle_) {
        const int diameter = button::focusDotDiameter(h);
        const int inset = button::focusDotInset(h);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(button::focusDotColour(colorSB_)));
        for (int centre : {inset, width() - inset}) {
            painter.drawEllipse(QRectF(centre - diameter / 2.0, (h - diameter) / 2.0, diameter, diameter));
        }
        return;
    }
    const button::FocusFrame frame = button::focusFrame(h);
    painter.setPen(QColor(button::focusColour(colorSB_)));
    painter.setBrush(Qt::NoBrush);
    // Half-pixel offsets put the one-pixel pen on pixel centres, so the antialiased line stays
    // sharp.
    const QRectF box(frame.insetX + 0.5, frame.insetY + 0.5, width() - 2 * frame.insetX - 1,
                     h - 2 * frame.insetY - 1);
    painter.drawRoundedRect(box, frame.corner / 2.0, frame.corner / 2.0);
}

void TQivCardsButton::paintEvent(QPaintEvent*) {
    // The same offset moves the face and the text, so a pressed button looks sunk by one pixel.
    const QPoint offset = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    QPainter painter(this);
    painter.drawImage(offset, face());
    drawText(painter, offset);
    if (hasFocus() && kontur_) drawFocusMark(painter);
    // The hook runs last, so whatever it draws lies above the face, the text and the focus mark.
    if (onDrawButton) onDrawButton(painter);
}

void TQivCardsButton::enterEvent(QEnterEvent* event) {
    // The hover flag is set before the repaint and the signal, so both already see the new state.
    mouseOver_ = true;
    QPushButton::enterEvent(event);
    update();
    Q_EMIT mouseEntered();
}

void TQivCardsButton::leaveEvent(QEvent* event) {
    mouseOver_ = false;
    QPushButton::leaveEvent(event);
    update();
    Q_EMIT mouseLeft();
}

// A quick second click presses the button again rather than being swallowed.
void TQivCardsButton::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace kirra
