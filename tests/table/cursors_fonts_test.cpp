/*
 * Checks the program's own cursors and its font handling: named cursors must be 32 by 32 bitmap
 * cursors whose hot spot lies on drawn pixels, classic faces must resolve to installed free fonts,
 * and TableFonts must scale each slot's height by its percentage.
 */
#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "table/cursors.h"
#include "table/fonts.h"
#include "table/table_fonts.h"

namespace kirra {
namespace {

// The hot spot must lie on the drawing: some pixel near it is solid.
bool solidNear(const QImage& image, QPoint spot) {
    // Scans the 5 by 5 square centred on the spot, skipping pixels off the image, for one with
    // alpha above 200.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = spot + QPoint(dx, dy);
            if (image.rect().contains(p) && qAlpha(image.pixel(p)) > 200) return true;
        }
    }
    return false;
}

TEST(CursorsTest, OwnCursorsArePicturesWithTheirHotSpotOnTheDrawing) {
    for (const char* name : {"CURARROW", "CURHAND", "CURWAIT", "CUREDIT"}) {
        const QCursor c = cursor(name);
        EXPECT_EQ(c.shape(), Qt::BitmapCursor) << name;
        const QImage image = c.pixmap().toImage();
        ASSERT_EQ(image.size(), QSize(32, 32)) << name;
        EXPECT_TRUE(solidNear(image, c.hotSpot())) << name;
    }
    EXPECT_EQ(cursor("CURNONE").shape(), Qt::ArrowCursor);
}

TEST(FontsTest, ClassicFacesResolveToInstalledFreeFonts) {
    // Called first, since the expected families below rest on the substitutes it installs.
    installFontSubstitutes();
    const std::pair<const char*, const char*> faces[] = {
        {"Comic Sans MS", "Comic Neue"},
        {"Courier New", "Liberation Mono"},
        {"FixedSys", "Liberation Mono"},
    };
    for (const auto& [face, free] : faces) {
        EXPECT_EQ(QFontInfo(QFont(face)).family().toStdString(), free) << face;
    }
}

}  // namespace
}  // namespace kirra

namespace kirra {
namespace {

TEST(TableFonts, SlotsGiveFaceAndScaledHeight) {
    std::array<FontSlot, kFontSlotCount> slots = Settings{}.fonts;
    slots[0] = {"Courier New", 150};
    slots[1] = {"Comic Sans MS", 50};
    const TableFonts fonts(slots);
    EXPECT_EQ(fonts.large(30).family(), "Courier New");
    // Slot 0 at 150 percent turns 30 into 45; slot 1 at 50 percent turns 18 into 9, and turns 1
    // into half a pixel, held at one.
    EXPECT_EQ(fonts.large(30).pixelSize(), 45);
    EXPECT_EQ(fonts.small(18, true).pixelSize(), 9);
    EXPECT_TRUE(fonts.small(18, true).bold());
    EXPECT_EQ(fonts.small(1).pixelSize(), 1);  // never below one pixel
    EXPECT_EQ(TableFonts().large(20).family(), "Comic Sans MS");
}

}  // namespace
}  // namespace kirra
