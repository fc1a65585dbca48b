/*
 * Checks ScaleModel for the four fixed window sizes and a 1920 x 1080 full screen: the common
 * scale, the wide and narrow card sizes, client sizes, half-to-even rounding, and how base
 * rectangles map into the window. It then checks where handCardLefts puts a hand's cards and which
 * card cardAtX finds under an x position.
 */
#include <gtest/gtest.h>

#include "table/hand_layout.h"
#include "table/scale_model.h"
#include "table/table_geometry.h"

namespace kirra {
namespace {

TEST(ScaleModel, FixedSizesAndFullScreen) {
    struct Row {
        ScaleModel model;
        double scale;
        CardSize wide;
        CardSize narrow;
    };
    const Row rows[] = {
        {ScaleModel::forWindowSize(1), 1.0, {1, 71, 96}, {1, 71, 96}},
        {ScaleModel::forWindowSize(2), 1.3, {0, 92, 125}, {0, 79, 125}},
        {ScaleModel::forWindowSize(3), 1.7, {0, 121, 163}, {0, 104, 163}},
        {ScaleModel::forWindowSize(4), 2.0, {2, 146, 198}, {2, 126, 198}},
        {ScaleModel(1920, 1080), 2.16, {2, 146, 198}, {2, 126, 198}},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(r.model.scale(), r.scale, 1e-9) << r.model.clientWidth();
        EXPECT_EQ(r.model.card(true), r.wide) << r.model.clientWidth();
        EXPECT_EQ(r.model.card(false), r.narrow) << r.model.clientWidth();
    }
    EXPECT_EQ(ScaleModel::forWindowSize(2).clientWidth(), 988);
    EXPECT_EQ(ScaleModel::forWindowSize(4).clientHeight(), 1000);
}

TEST(ScaleModel, RoundsHalfToEven) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(2.4999), 2);
    // At scale 1.3, 5 becomes 6.5, which rounds to the even 6.
    EXPECT_EQ(ScaleModel::forWindowSize(2).S(5), 6);  // 6.5 rounds to 6
}

TEST(ScaleModel, RegionsKeepTheCommonScaleAndCentre) {
    const BaseRect centre{190, 150, 570, 350};
    EXPECT_EQ(ScaleModel::forWindowSize(1).region(centre), (Rect{190, 150, 380, 200}));
    // Size 4 doubles every coordinate of the rectangle.
    EXPECT_EQ(ScaleModel::forWindowSize(4).region(centre), (Rect{380, 300, 760, 400}));
    // 1920 x 1080: scaleX 2.526..., scale 2.16; the region is centred where the stretch puts it.
    const ScaleModel full(1920, 1080);
    const Rect r = full.region(centre);
    // 380 x 2.16 = 820.8 rounds to 821, and 200 x 2.16 gives 432.
    EXPECT_EQ(r.width, 821);
    EXPECT_EQ(r.height, 432);
    // The stretched left is 190 x 2.526 = 480, and the stretched width 960 leaves (960 - 821) / 2
    // = 69.5, which rounds to the even 70.
    EXPECT_EQ(r.left, 480 + 70);
    EXPECT_EQ(r.top, 324);
}

TEST(HandLayout, OverlapsOrCentres) {
    // Size 1: own hand 560 wide, opponent 360, card 71 + 3.
    const auto own = handCardLefts(560, 10, 71);
    ASSERT_EQ(own.size(), 10u);
    // The card and its gap take 74, so the step is (560 - 74) / 9 = 54 and the ninth card starts
    // at 486.
    EXPECT_EQ(own[1], 54);
    EXPECT_EQ(own[9], 486);
    // (360 - 74) / 9 = 31.8 gives a step of 31, dropping the fraction.
    EXPECT_EQ(handCardLefts(360, 10, 71)[1], 31);
    const auto two = handCardLefts(560, 2, 71);
    EXPECT_EQ(two[0], 206);  // centred: 280 - 74
    EXPECT_EQ(two[1], 280);
}

TEST(HandLayout, CardAtXFindsTheVisibleStrip) {
    const auto lefts = handCardLefts(560, 10, 71);
    EXPECT_EQ(cardAtX(lefts, 71, 0), 1);
    EXPECT_EQ(cardAtX(lefts, 71, 53), 1);
    EXPECT_EQ(cardAtX(lefts, 71, 54), 2);
    // The last card covers 486 to 556, so 557 is already outside it.
    EXPECT_EQ(cardAtX(lefts, 71, 486 + 70), 10);
    EXPECT_EQ(cardAtX(lefts, 71, 486 + 71), 0);  // beyond the last card
    EXPECT_EQ(cardAtX(lefts, 71, -1), 0);
    const auto two = handCardLefts(560, 2, 71);
    // 278 lies in the 3-pixel gap after the first card, which spans 206 to 276.
    EXPECT_EQ(cardAtX(two, 71, 206 + 72), 1);    // the gap belongs to the card before it
    EXPECT_EQ(cardAtX(two, 71, 100), 0);
}

}  // namespace
}  // namespace kirra
