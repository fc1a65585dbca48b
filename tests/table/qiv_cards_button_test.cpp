/*
 * Checks how TQivCardsButton paints and behaves, mostly by grabbing it to an image and comparing
 * pixels with values from the button:: helpers. A helper builds a 100-pixel-wide button of a given
 * colour scheme and height. The painting tests cover the gradient rows, lightening, the pressed
 * offset, the text colour in each state and the focus mark. The behaviour tests cover double
 * clicks, the height class and the style switch shared by all buttons. Alpha is masked off in most
 * comparisons, so only RGB is checked.
 */
#include "table/qiv_cards_button.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

#include "table/button_colours.h"

using namespace kirra;

namespace {

// Scheme first, then size, on a button with no parent; the caller owns it through the unique_ptr.
std::unique_ptr<TQivCardsButton> button(int scheme, int height, const QString& text = {}) {
    auto b = std::make_unique<TQivCardsButton>(text);
    b->setColorSB(scheme);
    b->resize(100, height);
    return b;
}

// Forces alpha to 255 so pixels compare by RGB only; for example, 0x80102030 becomes 0xFF102030.
QRgb opaque(QRgb c) { return c | 0xFF000000u; }

// Counts the pixels whose RGB equals the colour's, ignoring alpha in both.
int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += opaque(image.pixel(x, y)) == opaque(colour);
    }
    return count;
}

// For heights 30 and 60, each row r of the middle column x = 50 must equal the
// gradientRows(height) value passed through recolour with the arguments 2, 0, false, which this
// test pairs with Blue.
TEST(ButtonPaintingTest, StandardHeightsDrawTheRecolouredGradientInTheMiddle) {
    for (int height : {30, 60}) {
        SCOPED_TRACE(height);
        const QImage image = button(TQivCardsButton::Blue, height)->grab().toImage();
        const auto rows = button::gradientRows(height);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const QRgb expected = opaque(button::recolour(rows[static_cast<std::size_t>(r)], 2, 0, false));
            EXPECT_EQ(opaque(image.pixel(50, r)), expected) << "row " << r;
            // The end pieces carry the same rows, so the ends join the middle without a seam.
            EXPECT_EQ(opaque(image.pixel(button::endWidth(height) - 1, r)), expected) << "row " << r;
        }
    }
}

// With setKLightSB(50), row 20 of the middle column must be recolour(row, 1, 50, false), so the
// lightening value goes straight into recolour.
TEST(ButtonPaintingTest, LighteningAndScaledHeightsUseTheArtwork) {
    auto light = button(TQivCardsButton::Green, 30);
    light->setKLightSB(50);
    const QRgb row = button::gradientRows(30)[20];
    EXPECT_EQ(opaque(light->grab().toImage().pixel(50, 20)), opaque(button::recolour(row, 1, 50, false)));

    // Height 37 stretches the 44 set's middle picture; its colours stay those of the green scheme.
    const QImage scaled = button(TQivCardsButton::Green, 37)->grab().toImage();
    // No exact row is known for the stretched picture, so the check asks only that green be more
    // than twice red and twice blue at (50, 30).
    const QColor body = scaled.pixelColor(50, 30);
    EXPECT_GT(body.green(), 2 * body.red());
    EXPECT_GT(body.green(), 2 * body.blue());
}

// Down is set without any mouse event, then the button is grabbed again. Each sampled up point (x,
// y) must appear at (x + 1, y + 1) when down; for example, up (50, 14) equals down (51, 15). The
// largest shifted point, (91, 28), is still inside 100 x 30.
TEST(ButtonPaintingTest, PressedMovesThePictureOnePixelRightAndDown) {
    auto b = button(TQivCardsButton::Red, 30);
    const QImage up = b->grab().toImage();
    b->setDown(true);
    const QImage down = b->grab().toImage();
    for (int y : {0, 5, 14, 27}) {
        for (int x : {0, 3, 50, 90}) EXPECT_EQ(down.pixel(x + 1, y + 1), up.pixel(x, y)) << x << "," << y;
    }
}

// The text colour by state: font white, mouse colour yellow, disabled grey only with GrayDis.
struct TextCase {
    bool enabled;
    bool grayDis;
    bool mouseOver;
    bool lightFont;
    // The one colour that must cover more than 20 pixels; the other two checked colours must not
    // appear at all.
    QRgb expected;
};

class ButtonTextTest : public testing::TestWithParam<TextCase> {};

// A 22-pixel bold "WWWW" gives enough text pixels to count. The white font and yellow mouse colour
// are set here, so the three colours checked are white, yellow and grey C0C0C0.
TEST_P(ButtonTextTest, IsDrawnInTheStatesColour) {
    const TextCase& c = GetParam();
    auto b = button(TQivCardsButton::Navy, 30, "WWWW");
    QFont font = b->font();
    font.setPixelSize(22);
    font.setBold(true);
    b->setFont(font);
    b->setEnabled(c.enabled);
    b->setGrayDis(c.grayDis);
    b->setLightFont(c.lightFont);
    b->setFontColour(Qt::white);
    b->setColorMouse(QColor(255, 255, 0));
    if (c.mouseOver) {
        // An enter event sent straight to the button stands in for the mouse moving over it.
        QEnterEvent enter(QPointF(50, 15), QPointF(50, 15), QPointF(50, 15));
        QApplication::sendEvent(b.get(), &enter);
    }
    const QImage image = b->grab().toImage();
    for (QRgb colour : {qRgb(255, 255, 255), qRgb(255, 255, 0), qRgb(0xC0, 0xC0, 0xC0)}) {
        if (colour == c.expected) {
            EXPECT_GT(pixelsOf(image, colour), 20) << std::hex << colour;
        } else {
            EXPECT_EQ(pixelsOf(image, colour), 0) << std::hex << colour;
        }
    }
}

// The rows show yellow only when the button is enabled, under the mouse and has lightFont all at
// once. A disabled button is grey only with grayDis, and otherwise stays white.
INSTANTIATE_TEST_SUITE_P(States, ButtonTextTest,
                         testing::Values(TextCase{true, true, false, true, qRgb(255, 255, 255)},
                                         TextCase{true, true, true, true, qRgb(255, 255, 0)},
                                         TextCase{true, true, true, false, qRgb(255, 255, 255)},
                                         TextCase{false, true, false, true, qRgb(0xC0, 0xC0, 0xC0)},
                                         TextCase{false, true, true, true, qRgb(0xC0, 0xC0, 0xC0)},
                                         TextCase{false, false, false, true, qRgb(255, 255, 255)}));

// The focus mark on a shown, focused button: the frame's left side, or the left dot.
TEST(ButtonPaintingTest, FocusMarkShowsOnlyWithKontur) {
    struct Case {
        bool altStyle;
        QPoint at;
        QRgb colour;
    };
    // Each style is checked at its own point: (7, 15) with the frame colour when altStyle is off,
    // and (10, 15) with the dot colour when it is on, both for Orange. The mark must be there
    // exactly when kontur is on.
    const Case cases[] = {
        {false, {7, 15}, button::focusColour(TQivCardsButton::Orange)},
        {true, {10, 15}, button::focusDotColour(TQivCardsButton::Orange)},
    };
    for (const Case& c : cases) {
        for (bool kontur : {true, false}) {
            SCOPED_TRACE(testing::Message() << "alt " << c.altStyle << " kontur " << kontur);
            // A parent window that is shown and active is needed for setFocus to give real focus,
            // which the ASSERT confirms before the grab.
            QWidget window;
            auto* b = new TQivCardsButton(&window);
            b->setColorSB(TQivCardsButton::Orange);
            b->setAltStyle(c.altStyle);
            b->setKontur(kontur);
            window.show();
            QApplication::setActiveWindow(&window);
            b->setFocus();
            ASSERT_TRUE(b->hasFocus());
            const bool marked = opaque(b->grab().toImage().pixel(c.at)) == opaque(c.colour);
            EXPECT_EQ(marked, kontur);
        }
    }
}

// Press, release, double click, release: the double-click event must act as a second press, so its
// release emits clicked again, for two in all.
TEST(ButtonTest, DoubleClickCountsAsASecondPress) {
    auto b = button(TQivCardsButton::Red, 30);
    QSignalSpy clicked(b.get(), &QAbstractButton::clicked);
    const QPointF at(50, 15);
    const auto send = [&](QEvent::Type type) {
        QMouseEvent event(type, at, b->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b.get(), &event);
    };
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        send(type);
    }
    EXPECT_EQ(clicked.count(), 2);
}

// A default button is 100 x 30; height class 2 makes it 60 high, and sizeHint follows.
TEST(ButtonTest, HeightClassSetsTheHeight) {
    TQivCardsButton b;
    EXPECT_EQ(b.size(), QSize(100, 30));
    b.setHeightSB(2);
    EXPECT_EQ(b.height(), 60);
    EXPECT_EQ(b.sizeHint().height(), 60);
}

// setAltStyleForAll changes a button that already exists, so it paints differently, and also sets
// the default for buttons made later. It is set back to false at the end so later tests get the
// standard style.
TEST(ButtonTest, AltStyleForAllReachesOpenButtonsAndNewOnes) {
    TQivCardsButton open;
    const QImage standard = open.grab().toImage();
    TQivCardsButton::setAltStyleForAll(true);
    EXPECT_TRUE(open.altStyle());
    EXPECT_NE(open.grab().toImage(), standard);
    EXPECT_TRUE(TQivCardsButton().altStyle());
    TQivCardsButton::setAltStyleForAll(false);
    EXPECT_FALSE(open.altStyle());
    EXPECT_FALSE(TQivCardsButton().altStyle());
}

}  // namespace
