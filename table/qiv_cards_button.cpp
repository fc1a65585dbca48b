#include "qiv_cards_button.h"

#include <QMouseEvent>

namespace kirra {

TQivCardsButton::TQivCardsButton(QWidget* parent) : TQivCardsButton(QString(), parent) {}

TQivCardsButton::TQivCardsButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    resize(100, 30);
}

void TQivCardsButton::setColorSB(int scheme) { colorSB_ = scheme; update(); }
void TQivCardsButton::setFontColour(const QColor& colour) { fontColour_ = colour; update(); }
void TQivCardsButton::setColorMouse(const QColor& colour) { colorMouse_ = colour; update(); }
void TQivCardsButton::setLightFont(bool on) { lightFont_ = on; update(); }
void TQivCardsButton::setGrayDis(bool on) { grayDis_ = on; update(); }
void TQivCardsButton::setHeightSB(int heightClass) { heightSB_ = heightClass; resize(width(), 30 + 15 * heightClass); }
void TQivCardsButton::setKLightSB(int percent) { kLightSB_ = percent; update(); }
void TQivCardsButton::setKontur(bool on) { kontur_ = on; update(); }
void TQivCardsButton::setSmooth(bool on) { smooth_ = on; update(); }
void TQivCardsButton::setAltStyle(bool on) { altStyle_ = on; update(); }
void TQivCardsButton::setGlyph(const QImage& glyph, GlyphLayout layout) { glyph_ = glyph; glyphLayout_ = layout; update(); }
void TQivCardsButton::setMargin(int margin) { margin_ = margin; update(); }
void TQivCardsButton::setAltStyleForAll(bool) {}

void TQivCardsButton::paintEvent(QPaintEvent* event) { QPushButton::paintEvent(event); }
void TQivCardsButton::enterEvent(QEnterEvent* event) { mouseOver_ = true; QPushButton::enterEvent(event); Q_EMIT mouseEntered(); }
void TQivCardsButton::leaveEvent(QEvent* event) { mouseOver_ = false; QPushButton::leaveEvent(event); Q_EMIT mouseLeft(); }
void TQivCardsButton::mouseDoubleClickEvent(QMouseEvent* event) { QPushButton::mouseDoubleClickEvent(event); }

}  // namespace kirra
