#pragma once

#include <QImage>
#include <QWidget>

#include <array>

#include "intro_title.h"
#include "texts.h"

namespace kirra {

class Pictures;

// The screen shown from start-up until a key or a click: bevelled grey panels, the release
// date and version, the title drawn in rotating colours and four suit icons circling it.
// Its picture is kept in the 760 x 500 system and drawn scaled to the widget.
class IntroScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 760;
    static constexpr int kHeight = 500;

    explicit IntroScreen(Pictures& pictures, QWidget* parent = nullptr);

    // Builds the picture in the language of texts; the icons start at the corners.
    void showIntro(const Texts& texts);
    // The next frame: the title in the current colours, the icons a pixel further on.
    void introTick();

    QPoint iconPosition(int icon) const { return icons_[icon].position(); }

Q_SIGNALS:
    // A key was released or the picture clicked.
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawBackground();
    void drawTitle();
    void drawIcons();
    qreal pictureScale() const;

    Pictures& pictures_;
    QString title_;
    QString releaseDate_;
    QImage picture_;
    IntroColours colours_;
    std::array<IntroIcon, 4> icons_;
};

}  // namespace kirra
