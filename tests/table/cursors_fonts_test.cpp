#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "table/cursors.h"
#include "table/fonts.h"

namespace kirra {
namespace {

// The hot spot must lie on the drawing: some pixel near it is solid.
bool solidNear(const QImage& image, QPoint spot) {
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
