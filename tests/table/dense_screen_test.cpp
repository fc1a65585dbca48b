#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "table/card_looks.h"
#include "table/pictures.h"
#include "table/table_painter.h"

namespace kirra {
namespace {

constexpr QPoint kCardCorner(300, 200);

// The table at window size 1 with one face-up card (black outline, white face) at a known place,
// painted through the table's own paint code into an image of that device pixel ratio, as a
// window on a dense screen is.
QImage paintedTable(qreal ratio) {
    Pictures pictures;
    const ScaleModel scale(760, 500);
    const TableGeometry geometry(scale, false);
    const TableFonts fonts;
    const TableLook look;
    TableScene scene;
    scene.visible = true;
    scene.flying = FlyingCard{*CardCode::fromUtf8("Тч"), false, kCardCorner.x(), kCardCorner.y()};
    QImage image(QSize(760, 500) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    TablePainter(pictures, geometry, fonts, look).paint(p, scene, "Round", "Waiting");
    return image;
}

int lightness(QRgb c) { return qGray(c); }

// Around the card's rounded top-left corner, the device pixels per device row that lie between the
// black outline and the lighter felt outside it: the soft outer side of the edge. A picture drawn
// for the screen keeps it as narrow at a ratio of 2 as at 1; one drawn at 1 and scaled up doubles it.
double edgeTransitionPerRow(const QImage& table) {
    const qreal ratio = table.devicePixelRatio();
    const QRect corner(kCardCorner - QPoint(3, 1), QSize(7, 4));
    const QRect pixels(corner.topLeft() * ratio, corner.size() * ratio);
    const int felt = lightness(table.pixel(pixels.topLeft()));
    int transition = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const int l = lightness(table.pixel(x, y));
            if (l > 12 && l < felt - 20) ++transition;
        }
    }
    return double(transition) / pixels.height();
}

TEST(DenseScreen, CardEdgeStaysAsSharpAtRatioTwoAsAtOne) {
    const QImage single = paintedTable(1);
    const QImage dense = paintedTable(2);
    ASSERT_EQ(dense.size(), QSize(1520, 1000));
    const double atOne = edgeTransitionPerRow(single);
    const double atTwo = edgeTransitionPerRow(dense);
    EXPECT_GT(atOne, 0.5) << "the corner is not where the card was put";
    EXPECT_LE(atTwo, atOne * 1.25) << "at 1: " << atOne << " pixels a row, at 2: " << atTwo;
}

}  // namespace
}  // namespace kirra
