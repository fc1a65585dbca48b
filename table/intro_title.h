#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace kirra {

// The left edge of each letter of the intro title, in the 760 x 500 picture. Wide letters and
// narrow ones move the start and the letters after them so the word stays centred.
std::vector<int> introTitleLefts(const QString& title);

// The ten letter colours of the intro title, rotated one letter on every tenth tick.
class IntroColours {
public:
    static constexpr int kCount = 10;

    IntroColours();
    // Letter 1, 2, ...; titles longer than ten letters start the ring again.
    QColor colour(int letter) const;
    // Called once a frame, after the letters are drawn.
    void tick();

private:
    std::array<QColor, kCount> ring_;
    int ticks_ = 0;
};

// A suit icon's top-left corner circling clockwise on the intro's rectangle, a pixel a step.
class IntroIcon {
public:
    static constexpr QRect kPath{QPoint(155, 68), QPoint(550, 362)};

    explicit IntroIcon(QPoint start) : position_(start) {}
    QPoint position() const { return position_; }
    void step();

private:
    QPoint position_;
};

// The four icons at the rectangle's corners: top-left, top-right, bottom-left, bottom-right.
std::array<IntroIcon, 4> introIconsAtCorners();

}  // namespace kirra
