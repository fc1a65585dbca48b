#pragma once

namespace kirra {

// A rectangle in window pixels, or in the 760 x 500 base system.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Base rectangle given as left, top, right, bottom.
struct BaseRect {
    int left, top, right, bottom;
};

struct CardSize {
    int set;  // 1: small pictures 1:1, 0: large pictures resampled, 2: the largest set
    int width;
    int height;
    friend bool operator==(const CardSize&, const CardSize&) = default;
};

// Maps the 760 x 500 base system onto the window's client area.
class ScaleModel {
public:
    static constexpr int kBaseWidth = 760;
    static constexpr int kBaseHeight = 500;

    ScaleModel(int clientWidth, int clientHeight);
    // Window sizes 1..4 are 760 x 500 times 1.0, 1.3, 1.7 and 2.0.
    static ScaleModel forWindowSize(int size);

    int clientWidth() const { return width_; }
    int clientHeight() const { return height_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double scale() const { return scale_; }

    // Rounded to nearest, ties to even.
    int S(double x) const;
    int X(double x) const;
    int Y(double y) const;

    // Regions keep the common scale and stand centred where the stretched region would lie.
    Rect region(const BaseRect& base) const;
    CardSize card(bool wideDesign) const;

private:
    int width_, height_;
    double scaleX_, scaleY_, scale_;
};

int roundHalfEven(double x);

}  // namespace kirra
