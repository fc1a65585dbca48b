/*
 * Maps the 760 x 500 base coordinates onto a client area with separate horizontal and vertical
 * factors and a common factor, the smaller of the two.
 */
#include "scale_model.h"

#include <algorithm>
#include <cmath>

namespace kirra {

namespace {

// The fixed sizes' factors are written as 1.3 and 1.7; compare with a little slack.
constexpr double kSlack = 1e-9;

}  // namespace

int roundHalfEven(double x) {
    const double down = std::floor(x);
    const double diff = x - down;
    // 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3; for -2.5 the floor is -3, which is odd, so -2.
    if (diff > 0.5 + kSlack) return static_cast<int>(down) + 1;
    if (diff < 0.5 - kSlack) return static_cast<int>(down);
    return static_cast<int>(down) % 2 == 0 ? static_cast<int>(down) : static_cast<int>(down) + 1;
}

ScaleModel::ScaleModel(int clientWidth, int clientHeight)
    : width_(clientWidth),
      height_(clientHeight),
      scaleX_(double(clientWidth) / kBaseWidth),
      scaleY_(double(clientHeight) / kBaseHeight),
      scale_(std::min(scaleX_, scaleY_)) {}

ScaleModel ScaleModel::forWindowSize(int size) {
    static constexpr double factors[] = {1.0, 1.3, 1.7, 2.0};
    // Sizes outside 1..4 are clamped; size 3 gives 1292 x 850.
    const double f = factors[std::clamp(size, 1, 4) - 1];
    return ScaleModel(roundHalfEven(kBaseWidth * f), roundHalfEven(kBaseHeight * f));
}

int ScaleModel::S(double x) const { return roundHalfEven(x * scale_); }
int ScaleModel::X(double x) const { return roundHalfEven(x * scaleX_); }
int ScaleModel::Y(double y) const { return roundHalfEven(y * scaleY_); }

Rect ScaleModel::region(const BaseRect& b) const {
    const int w = b.right - b.left, h = b.bottom - b.top;
    // Each edge moves by half the gap between the stretched and the common size: with scaleX 2,
    // scaleY 1 and a region from 100 to 300, left is 200 + 100 = 300 and width 200, centred at 400
    // as the stretched 200..600 would be.
    return {X(b.left) + roundHalfEven((scaleX_ - scale_) * w / 2),
            Y(b.top) + roundHalfEven((scaleY_ - scale_) * h / 2), S(w), S(h)};
}

CardSize ScaleModel::card(bool wideDesign) const {
    // From 2: the largest set at fixed sizes; from 1.3: the large set resampled through S; below
    // that: the small set at 71 x 96.
    if (scale_ >= 2.0 - kSlack) return {2, wideDesign ? 146 : 126, 198};
    if (scale_ >= 1.3 - kSlack) return {0, S(wideDesign ? 71 : 61), S(96)};
    return {1, 71, 96};
}

}  // namespace kirra
