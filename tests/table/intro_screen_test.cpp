/*
 * Checks the intro screen at its fixed size after showIntro: a key release or a mouse click emits
 * left once. One introTick moves each of the four icons a pixel along its clockwise path and
 * paints them, which is checked on pixels of a grabbed image.
 */
#include "table/intro_screen.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "table/pictures.h"

namespace kirra {
namespace {

class IntroScreenTest : public testing::Test {
protected:
    // The screen is given kWidth by kHeight before showIntro, so the icon positions and pixel
    // coordinates below match.
    IntroScreenTest() : screen(pictures) {
        screen.resize(IntroScreen::kWidth, IntroScreen::kHeight);
        screen.showIntro(Texts(Language::English));
    }

    // Near pure red, as the suit badges are and the grey panel is not.
    static bool reddish(QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

    Pictures pictures;
    IntroScreen screen;
};

TEST_F(IntroScreenTest, LeavesOnAKeyRelease) {
    QSignalSpy left(&screen, &IntroScreen::left);
    QTest::keyRelease(&screen, Qt::Key_Space);
    EXPECT_EQ(left.count(), 1);
}

TEST_F(IntroScreenTest, LeavesOnAClick) {
    QSignalSpy left(&screen, &IntroScreen::left);
    QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(380, 250));
    EXPECT_EQ(left.count(), 1);
}

// From the corners, one tick moves icon 0 right, icon 1 down, icon 2 up and icon 3 left, one pixel
// each.
TEST_F(IntroScreenTest, EachTickDrawsTheIconsAndMovesThemOnePixelClockwise) {
    screen.introTick();
    EXPECT_EQ(screen.iconPosition(0), QPoint(156, 68));
    EXPECT_EQ(screen.iconPosition(1), QPoint(550, 69));
    EXPECT_EQ(screen.iconPosition(2), QPoint(155, 361));
    EXPECT_EQ(screen.iconPosition(3), QPoint(549, 362));
    const QImage shown = screen.grab().toImage();
    // The badges' middles (the icons are 60 x 70, the badge rim 26 from the middle).
    EXPECT_TRUE(reddish(shown.pixel(155 + 30 - 22, 68 + 35)));
    EXPECT_TRUE(reddish(shown.pixel(550 + 30 - 22, 362 + 35)));
    EXPECT_FALSE(reddish(shown.pixel(300, 110))) << "between the icons the panel stays grey";
}

}  // namespace
}  // namespace kirra
