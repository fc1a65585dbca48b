#include "button_colours.h"

#include <array>
#include <cmath>

namespace kirra::button {

namespace {

#include "button_gradients.inc"

struct Rgb {
    int r, g, b;
};

int round(double x) { return static_cast<int>(std::lround(x)); }

// Scheme 6 turns red to orange only where red dominates; the rest of the artwork keeps its colour.
Rgb orange(Rgb p) {
    if (p.g >= p.r || p.b >= p.r) return p;
    const int b = round(0.7 * p.b);
    return {p.r, b + round(0.4 * std::abs(p.r - b)), b};
}

using Mapping = Rgb (*)(Rgb);
constexpr std::array<Mapping, kSchemeCount> kSchemes = {
    [](Rgb p) { return p; },
    [](Rgb p) { return Rgb{p.g, p.r, p.b}; },
    [](Rgb p) { return Rgb{p.b, p.r, p.r}; },
    [](Rgb p) { return Rgb{p.b, p.g, p.r}; },
    [](Rgb p) { return Rgb{p.r, p.r, p.b}; },
    [](Rgb p) { return Rgb{p.r, p.g, p.r}; },
    orange,
    [](Rgb p) { return Rgb{round(0.7 * p.r), 0, p.r}; },
};

// In the alternative style the card texture scheme keeps some of the artwork's green.
Rgb altCardTexture(Rgb p) { return {round(0.6 * p.r), round(0.7 * p.g), p.r}; }

// Pixels this far from pure red are outlines and highlights that the alternative style keeps.
constexpr double kAltKeptDistance = 180;

bool farFromRed(Rgb p) { return std::hypot(p.r - 255, p.g, p.b) >= kAltKeptDistance; }

Rgb lighten(Rgb p, int percent) {
    const auto channel = [percent](int c) { return round(c + (255 - c) * percent / 100.0); };
    return {channel(p.r), channel(p.g), channel(p.b)};
}

// Per height class (29, 44, 59): the end width at the standard height, that height, the glyph
// inset, the text inset after a glyph, the focus frame and the alternative style's dot inset.
struct Standard {
    int endWidth;
    int height;
    int glyphInset;
    int textInset;
    FocusFrame focus;
    int dotInset;
    std::span<const QRgb> gradient;
};
constexpr std::array<Standard, 3> kStandards = {{
    {8, 30, 15, 25, {7, 4, 7}, 10, kGradientHeight30},
    {13, 45, 18, 28, {9, 5, 9}, 13, kGradientHeight45},
    {17, 60, 20, 30, {11, 6, 11}, 15, kGradientHeight60},
}};

const Standard& standardFor(int height) { return kStandards[height <= 30 ? 0 : height <= 45 ? 1 : 2]; }

constexpr std::array<QRgb, kSchemeCount> kFocusColours = {
    0xFFC8C8, 0xC8C8FF, 0xC8FFC8, 0xC8FFC8, 0xFFC8C8, 0xFFFFC8, 0xFF8040, 0xC8B032,
};
constexpr std::array<QRgb, kSchemeCount> kFocusDotColours = {
    0xFFFF00, 0x0000FF, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0xFFFFFF, 0xDCB4FF,
};

// Upper height limits and what applies up to them; the last applies above.
struct Step {
    int upTo;
    int value;
};
int stepFor(std::span<const Step> steps, int height) {
    for (const Step& step : steps.first(steps.size() - 1)) {
        if (height <= step.upTo) return step.value;
    }
    return steps.back().value;
}
constexpr Step kFocusBorder[] = {{20, 3}, {30, 4}, {60, 5}, {0, 6}};
constexpr Step kDotDiameter[] = {{20, 3}, {30, 4}, {45, 5}, {60, 6}, {0, 7}};

int schemeIndex(int scheme) { return scheme >= 0 && scheme < kSchemeCount ? scheme : 0; }

}  // namespace

QRgb recolour(QRgb red, int scheme, int lightPercent, bool altStyle) {
    const Rgb in{qRed(red), qGreen(red), qBlue(red)};
    scheme = schemeIndex(scheme);
    Rgb out = kSchemes[static_cast<std::size_t>(scheme)](in);
    bool lightened = lightPercent > 0;
    if (altStyle && farFromRed(in)) {
        if (scheme == kCardTexture) out = in;
        lightened = false;
    } else if (altStyle && scheme == kCardTexture) {
        out = altCardTexture(in);
    }
    if (lightened) out = lighten(out, lightPercent);
    return qRgba(out.r, out.g, out.b, qAlpha(red));
}

int heightClass(int height) { return standardFor(height).height - 1; }

bool isStandardHeight(int height) { return standardFor(height).height == height; }

int endWidth(int height) {
    const Standard& standard = standardFor(height);
    return round(static_cast<double>(standard.endWidth) * height / standard.height);
}

std::span<const QRgb> gradientRows(int height) { return standardFor(height).gradient; }

int glyphInset(int height) {
    return isStandardHeight(height) ? standardFor(height).glyphInset : round(1.6 * endWidth(height));
}

int textInset(int height, int glyphWidth) {
    return glyphWidth +
           (isStandardHeight(height) ? standardFor(height).textInset : round(1.6 * endWidth(height)) + 10);
}

FocusFrame focusFrame(int height) {
    if (isStandardHeight(height)) return standardFor(height).focus;
    const int border = stepFor(kFocusBorder, height);
    return {round(0.8 * endWidth(height)), border, 2 * border};
}

QRgb focusColour(int scheme) { return kFocusColours[static_cast<std::size_t>(schemeIndex(scheme))]; }

int focusDotDiameter(int height) { return stepFor(kDotDiameter, height); }

int focusDotInset(int height) {
    return isStandardHeight(height) ? standardFor(height).dotInset : endWidth(height);
}

QRgb focusDotColour(int scheme) { return kFocusDotColours[static_cast<std::size_t>(schemeIndex(scheme))]; }

}  // namespace kirra::button
