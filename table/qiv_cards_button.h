#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>

#include <functional>

namespace kirra {

// The owner-drawn button of every window: end pieces and a middle drawn from our red artwork,
// recoloured into one of eight schemes, in three height classes, with an optional glyph, a focus
// mark and an alternative style.
class TQivCardsButton : public QPushButton {
    Q_OBJECT
public:
    enum Scheme { Red, Green, Blue, Navy, Yellow, Violet, Orange, CardTexture };
    enum class GlyphLayout { Left, Right, Bottom };

    explicit TQivCardsButton(QWidget* parent = nullptr);
    explicit TQivCardsButton(const QString& text, QWidget* parent = nullptr);

    int colorSB() const { return colorSB_; }
    void setColorSB(int scheme);                  // 0..7
    QColor fontColour() const { return fontColour_; }
    void setFontColour(const QColor& colour);     // the text colour
    QColor colorMouse() const { return colorMouse_; }
    void setColorMouse(const QColor& colour);     // text colour under the mouse, with lightFont
    bool lightFont() const { return lightFont_; }
    void setLightFont(bool on);
    bool grayDis() const { return grayDis_; }
    void setGrayDis(bool on);                     // grey text while disabled
    int heightSB() const { return heightSB_; }
    void setHeightSB(int heightClass);            // 0, 1, 2: height 30, 45, 60
    int kLightSB() const { return kLightSB_; }
    void setKLightSB(int percent);                // 0..100
    bool kontur() const { return kontur_; }
    void setKontur(bool on);                      // draw the focus mark
    bool smooth() const { return smooth_; }
    void setSmooth(bool on);                      // resample end pieces at other heights
    bool altStyle() const { return altStyle_; }
    void setAltStyle(bool on);
    void setGlyph(const QImage& glyph, GlyphLayout layout = GlyphLayout::Left);
    void setMargin(int margin);                   // -1 centres the text; otherwise left-aligned after the glyph

    // Called after the button is painted.
    std::function<void(QPainter&)> onDrawButton;

    // The "new buttons" setting: every button of every open window and every later one.
    static void setAltStyleForAll(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage face() const;
    void drawMiddle(QPainter& painter, int endWidth) const;
    QPoint glyphPosition() const;
    QSize glyphSize() const;  // in logical pixels; a glyph may be drawn for a dense screen
    void drawText(QPainter& painter, QPoint offset);
    void drawFocusMark(QPainter& painter);

    int colorSB_ = Red;
    QColor fontColour_ = Qt::white;
    QColor colorMouse_ = QColor(255, 255, 0);
    bool lightFont_ = true;
    bool grayDis_ = true;
    int heightSB_ = 0;
    int kLightSB_ = 0;
    bool kontur_ = true;
    bool smooth_ = true;
    bool altStyle_;
    QImage glyph_;
    GlyphLayout glyphLayout_ = GlyphLayout::Left;
    int margin_ = -1;
    bool mouseOver_ = false;
};

}  // namespace kirra
