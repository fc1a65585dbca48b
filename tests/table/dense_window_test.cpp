#include <QDateTime>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "table/menu_layout.h"
#include "table/menu_screen.h"
#include "table/pictures.h"
#include "table/qiv_cards_button.h"

namespace kirra {
namespace {

// Run with QT_SCALE_FACTOR=2: every window is on a screen of device pixel ratio 2.
constexpr qreal kRatio = 2.0;

// The share of 2 x 2 device pixel blocks in a logical rectangle whose pixels are not all alike.
// A picture drawn at a ratio of 1 and scaled up consists of such blocks only where nothing is
// drawn over it; one drawn for the screen has detail within them along every edge and gradient.
double detailedBlocks(const QImage& image, const QRect& logical) {
    int blocks = 0, detailed = 0;
    for (int y = logical.top(); y <= logical.bottom(); ++y) {
        for (int x = logical.left(); x <= logical.right(); ++x) {
            const QRgb corner = image.pixel(2 * x, 2 * y);
            ++blocks;
            detailed += image.pixel(2 * x + 1, 2 * y) != corner || image.pixel(2 * x, 2 * y + 1) != corner ||
                        image.pixel(2 * x + 1, 2 * y + 1) != corner;
        }
    }
    return double(detailed) / blocks;
}

TEST(DenseWindow, TheScreenIsDense) { ASSERT_EQ(qApp->devicePixelRatio(), kRatio); }

TEST(DenseWindow, MenuPicturesAreDrawnAtFullResolution) {
    Pictures pictures;
    MenuScreen menu(pictures);
    MenuState state;
    menu.showMenuScreen(state, QDateTime(QDate(2024, 3, 1), QTime(12, 0, 30)));
    const QImage shot = menu.grab().toImage();
    ASSERT_EQ(shot.size(), menu.size() * kRatio);
    const MenuLayout layout = menuLayout(state.scale, false, false);
    const Rect& title = layout.title;
    const double detail = detailedBlocks(shot, QRect(title.left, title.top, title.width, title.height));
    EXPECT_GT(detail, 0.05) << "the title picture looks scaled up";
}

// A glyph drawn for the dense screen takes the room of its logical size, as one drawn at 1 does.
TEST(DenseWindow, ButtonGlyphsTakeTheirLogicalSize) {
    Pictures pictures;
    const QSize glyph(24, 24);
    TQivCardsButton single("World"), dense("World");
    single.setGlyph(pictures.picture("GWorldTop", glyph, 1.0));
    dense.setGlyph(pictures.picture("GWorldTop", glyph, kRatio));
    EXPECT_EQ(dense.sizeHint(), single.sizeHint());
    dense.resize(120, 45);
    const QImage shot = dense.grab().toImage();
    const QRect glyphArea(8, 10, 20, 20);
    EXPECT_GT(detailedBlocks(shot, glyphArea), 0.05) << "the glyph looks scaled up";
}

}  // namespace
}  // namespace kirra
