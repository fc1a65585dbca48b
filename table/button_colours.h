#pragma once

#include <QtGui/qrgb.h>

#include <span>

// The colour and geometry rules of the owner-drawn button, apart from any widget.
namespace kirra::button {

inline constexpr int kSchemeCount = 8;
inline constexpr int kCardTexture = 7;

// A pixel of the red artwork in one of the eight schemes, lightened by lightPercent (0..100);
// the alternative style keeps pixels far from pure red as they are. The alpha is kept.
QRgb recolour(QRgb red, int scheme, int lightPercent, bool altStyle);

// The artwork set for a button height: 29 up to height 30, 44 up to 45, 59 above.
int heightClass(int height);
// Heights 30, 45 and 60 are drawn as the artwork was made.
bool isStandardHeight(int height);
// The width of each end piece at this height.
int endWidth(int height);

// The middle rows of a standard height's red gradient, top first, as 0xRRGGBB (no alpha);
// heightClass(height) rows.
std::span<const QRgb> gradientRows(int height);

// Where a glyph stands from its edge, and where left-aligned text starts after a glyph.
int glyphInset(int height);
int textInset(int height, int glyphWidth);

// The focus frame: a rounded rectangle inset from the button's edges.
struct FocusFrame {
    int insetX;
    int insetY;
    int corner;  // the size of the corner ellipse
};
FocusFrame focusFrame(int height);
QRgb focusColour(int scheme);

// The alternative style's focus mark: two dots, each centred this far from its edge.
int focusDotDiameter(int height);
int focusDotInset(int height);
QRgb focusDotColour(int scheme);

}  // namespace kirra::button
