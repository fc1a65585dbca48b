/*
 * Checks the pure functions that colour and size the table's buttons. recolour turns a red-drawn
 * pixel into one of kSchemeCount schemes, with optional lightening and an alt variant.
 * gradientRows gives the vertical shading for a button height, and the height helpers give the
 * geometry of each size class. Expected colours are written through bgr and compared through
 * channels, so alpha is ignored except where a test reads it directly.
 */
#include "table/button_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace kirra::button;

namespace {

// Colours written in blue-green-red order, as the button's colours are usually quoted.
QRgb bgr(unsigned value) { return qRgb(value & 0xFF, (value >> 8) & 0xFF, value >> 16); }

// Comparing tuples ignores alpha and makes gtest print the three channels of a mismatch.
std::tuple<int, int, int> channels(QRgb c) { return {qRed(c), qGreen(c), qBlue(c)}; }

// One recolour input with its expected output; light is a percentage toward white, as the
// lightened cases below show.
struct RecolourCase {
    QRgb red;
    int scheme;
    int light;
    bool alt;
    QRgb expected;
};

class RecolourTest : public testing::TestWithParam<RecolourCase> {};

TEST_P(RecolourTest, GivesTheSchemesColour) {
    const RecolourCase& c = GetParam();
    EXPECT_EQ(channels(recolour(c.red, c.scheme, c.light, c.alt)), channels(c.expected))
        << "pixel " << std::hex << c.red << " scheme " << std::dec << c.scheme << " light " << c.light
        << (c.alt ? " alt" : "");
}

const QRgb kPixel = qRgb(200, 40, 30);

// With alt off, schemes 1 to 5 reorder or copy the pixel's channels; scheme 1, for example, swaps
// red and green, so (200,40,30) becomes (40,200,30). Scheme 7 gives (0.7·red, 0, red), here
// (140,0,200). Lightening moves each channel toward 255 by light percent, rounding halves up: at
// 50, red 200 becomes 200+55/2=227.5, so 228, and green 40 becomes 148.
INSTANTIATE_TEST_SUITE_P(
    EverySchemeAndLightening, RecolourTest,
    testing::Values(
        RecolourCase{kPixel, 0, 0, false, qRgb(200, 40, 30)},
        RecolourCase{kPixel, 1, 0, false, qRgb(40, 200, 30)},
        RecolourCase{kPixel, 2, 0, false, qRgb(30, 200, 200)},
        RecolourCase{kPixel, 3, 0, false, qRgb(30, 40, 200)},
        RecolourCase{kPixel, 4, 0, false, qRgb(200, 200, 30)},
        RecolourCase{kPixel, 5, 0, false, qRgb(200, 40, 200)},
        // Orange: blue to 0.7, green from the distance between red and the new blue.
        RecolourCase{kPixel, 6, 0, false, qRgb(200, 93, 21)},
        RecolourCase{qRgb(255, 0, 5), 6, 0, false, qRgb(255, 104, 4)},
        // Orange leaves a pixel alone unless red dominates both other channels.
        RecolourCase{qRgb(100, 120, 90), 6, 0, false, qRgb(100, 120, 90)},
        RecolourCase{qRgb(100, 50, 100), 6, 0, false, qRgb(100, 50, 100)},
        RecolourCase{kPixel, 7, 0, false, qRgb(140, 0, 200)},
        RecolourCase{kPixel, 0, 50, false, qRgb(228, 148, 143)},
        RecolourCase{kPixel, 3, 50, false, qRgb(143, 148, 228)},
        RecolourCase{kPixel, 7, 50, false, qRgb(198, 128, 228)},
        RecolourCase{kPixel, 5, 100, false, qRgb(255, 255, 255)}));

// With alt on, scheme 7 gives (0.6·red, 0.7·green, red), so (230,40,30) becomes (138,28,230). For
// pure red pixels the boundary is red 75, which is 180 below 255 and stays unchanged, against 76,
// which is recoloured to (46,0,76) and can be lightened to white.
INSTANTIATE_TEST_SUITE_P(
    AltStyleNearAndFarFromRed, RecolourTest,
    testing::Values(
        // Near red: lightened as usual, and card texture keeps some green.
        RecolourCase{qRgb(230, 40, 30), 1, 50, true, qRgb(148, 243, 143)},
        RecolourCase{qRgb(230, 40, 30), 7, 0, true, qRgb(138, 28, 230)},
        RecolourCase{qRgb(230, 40, 30), 7, 50, true, qRgb(197, 142, 243)},
        // Far from red: the scheme still applies, the lightening does not; card texture keeps it.
        RecolourCase{qRgb(60, 120, 200), 1, 50, true, qRgb(120, 60, 200)},
        RecolourCase{qRgb(60, 120, 200), 7, 50, true, qRgb(60, 120, 200)},
        RecolourCase{qRgb(60, 120, 200), 7, 0, false, qRgb(42, 0, 60)},
        // Exactly 180 from red counts as far, 179 as near.
        RecolourCase{qRgb(75, 0, 0), 7, 0, true, qRgb(75, 0, 0)},
        RecolourCase{qRgb(76, 0, 0), 7, 0, true, qRgb(46, 0, 76)},
        RecolourCase{qRgb(75, 0, 0), 0, 100, true, qRgb(75, 0, 0)},
        RecolourCase{qRgb(76, 0, 0), 0, 100, true, qRgb(255, 255, 255)}));

// Alpha comes back as given, both half (128) and fully transparent (0).
TEST(RecolourTest, KeepsTheAlpha) {
    EXPECT_EQ(qAlpha(recolour(qRgba(200, 40, 30, 128), 1, 50, false)), 128);
    EXPECT_EQ(qAlpha(recolour(qRgba(60, 120, 200, 0), 7, 0, true)), 0);
}

// A button of height h has h−1 rows, for each of the three standard heights.
TEST(GradientRowsTest, OneRowLessThanEachStandardHeight) {
    for (int height : {30, 45, 60}) EXPECT_EQ(gradientRows(height).size(), static_cast<std::size_t>(height - 1));
}

// For height 30 the rows run as follows: 0 is the edge, 1 is near black, 2 to 13 are the highlight
// listed here, 14 is the seam, 15 to 27 are the red body and 28 is the bottom edge.
TEST(GradientRowsTest, HeightThirtyHasTheGivenRows) {
    const auto rows = gradientRows(30);
    const std::vector<QRgb> highlight = {bgr(0x5B5B87), bgr(0xADADE8), bgr(0xA3A3DF), bgr(0x9999D7),
                                         bgr(0x9191CF), bgr(0x8888C8), bgr(0x7F7FC2), bgr(0x7575BC),
                                         bgr(0x6C6CB8), bgr(0x6363B4), bgr(0x5959B2), bgr(0x5050B0)};
    for (std::size_t i = 0; i < highlight.size(); ++i) {
        EXPECT_EQ(channels(rows[2 + i]), channels(highlight[i])) << "row " << 2 + i;
    }
    EXPECT_EQ(channels(rows[15]), channels(bgr(0x000088)));
    EXPECT_EQ(channels(rows[27]), channels(bgr(0x0000EE)));
}

// Every table: edge rows, an almost black row, the same highlight stretched, a dark seam, and a
// pure red body that brightens down to the bottom edge.
TEST(GradientRowsTest, EveryTableHasTheSameShape) {
    // The body's length changes with height, so its top is found by walking up rather than taken
    // from a fixed index.
    for (int height : {30, 45, 60}) {
        SCOPED_TRACE(height);
        const auto rows = gradientRows(height);
        const std::size_t last = rows.size() - 1;
        EXPECT_EQ(channels(rows[0]), channels(bgr(0x000080)));
        EXPECT_EQ(channels(rows[last]), channels(bgr(0x000080)));
        EXPECT_LT(std::max({qRed(rows[1]), qGreen(rows[1]), qBlue(rows[1])}), 0x30);
        EXPECT_EQ(channels(rows[2]), channels(bgr(0x5B5B87)));

        // Starting just above the bottom edge, climb while the row above is pure red, darker, and
        // at most 9 below in red; the first row that breaks this is the seam.
        std::size_t top = last - 1;
        while (qGreen(rows[top - 1]) == 0 && qBlue(rows[top - 1]) == 0 && qRed(rows[top - 1]) < qRed(rows[top]) &&
               qRed(rows[top]) - qRed(rows[top - 1]) <= 9) {
            --top;
        }
        EXPECT_EQ(channels(rows[top]), channels(bgr(0x000088)));
        EXPECT_EQ(channels(rows[last - 1]), channels(bgr(0x0000EE)));
        // For height 30 the body spans rows 15 to 27, so last−top is 13, against 29·2/5, which is
        // 11 in integer division.
        EXPECT_GE(last - top, rows.size() * 2 / 5) << "the body fills about half the button";
        const QRgb seam = rows[top - 1];
        EXPECT_LT(qRed(seam), 0x88);
        EXPECT_EQ(channels(rows[top - 2]), channels(bgr(0x5050B0))) << "the highlight ends above the seam";
        // The range stops before top, so it covers the highlight and the seam but not the body.
        const auto peak = std::max_element(rows.begin() + 2, rows.begin() + static_cast<long>(top),
                                           [](QRgb a, QRgb b) { return qGreen(a) < qGreen(b); });
        EXPECT_GE(qGreen(*peak), 0xA5) << "the highlight's brightest row";
    }
}

struct HeightCase {
    int height;
    int heightClass;
    bool standard;
    int endWidth;
    FocusFrame frame;
    int dotDiameter;
    int dotInset;
    int glyphInset;
    int textInset;  // after a glyph 16 wide
};

class HeightTest : public testing::TestWithParam<HeightCase> {};

TEST_P(HeightTest, GivesTheGeometryOfItsClass) {
    const HeightCase& c = GetParam();
    EXPECT_EQ(heightClass(c.height), c.heightClass);
    EXPECT_EQ(isStandardHeight(c.height), c.standard);
    EXPECT_EQ(endWidth(c.height), c.endWidth);
    const FocusFrame frame = focusFrame(c.height);
    // FocusFrame is compared field by field through std::tie, so it needs no equality operator.
    EXPECT_EQ(std::tie(frame.insetX, frame.insetY, frame.corner),
              std::tie(c.frame.insetX, c.frame.insetY, c.frame.corner));
    EXPECT_EQ(focusDotDiameter(c.height), c.dotDiameter);
    EXPECT_EQ(focusDotInset(c.height), c.dotInset);
    EXPECT_EQ(glyphInset(c.height), c.glyphInset);
    EXPECT_EQ(textInset(c.height, 16), c.textInset);
}

// Heights up to 30 fall in class 29, 31 to 45 in class 44, and 46 and up in class 59; only 30, 45
// and 60 are standard. In every row textInset is glyphInset plus the glyph width 16 plus 10, e.g.
// 15+16+10=41 at height 30.
INSTANTIATE_TEST_SUITE_P(StandardAndScaledHeights, HeightTest,
                         testing::Values(HeightCase{20, 29, false, 5, {4, 3, 6}, 3, 5, 8, 34},
                                         HeightCase{30, 29, true, 8, {7, 4, 7}, 4, 10, 15, 41},
                                         HeightCase{31, 44, false, 9, {7, 5, 10}, 5, 9, 14, 40},
                                         HeightCase{37, 44, false, 11, {9, 5, 10}, 5, 11, 18, 44},
                                         HeightCase{45, 44, true, 13, {9, 5, 9}, 5, 13, 18, 44},
                                         HeightCase{46, 59, false, 13, {10, 5, 10}, 6, 13, 21, 47},
                                         HeightCase{60, 59, true, 17, {11, 6, 11}, 6, 15, 20, 46},
                                         HeightCase{70, 59, false, 20, {16, 6, 12}, 7, 20, 32, 58}));

// Both arrays are indexed by scheme and written for bgr, so they need at least kSchemeCount
// entries in scheme order.
TEST(FocusColourTest, EachSchemeHasItsFrameAndDotColour) {
    const unsigned frames[] = {0xC8C8FF, 0xFFC8C8, 0xC8FFC8, 0xC8FFC8, 0xC8C8FF, 0xC8FFFF, 0x4080FF, 0x32B0C8};
    const unsigned dots[] = {0x00FFFF, 0xFF0000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFFFFFF, 0xFFB4DC};
    for (int scheme = 0; scheme < kSchemeCount; ++scheme) {
        EXPECT_EQ(channels(focusColour(scheme)), channels(bgr(frames[scheme]))) << scheme;
        EXPECT_EQ(channels(focusDotColour(scheme)), channels(bgr(dots[scheme]))) << scheme;
    }
}

}  // namespace
