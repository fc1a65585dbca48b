#pragma once

#include <QPainter>

#include "table_fonts.h"
#include "table_geometry.h"
#include "table_scene.h"

namespace kirra {

class Pictures;
struct TableLook;

// Paints the game table from its scene.
class TablePainter {
public:
    TablePainter(Pictures& pictures, const TableGeometry& geometry, const TableFonts& fonts, const TableLook& look)
        : pictures_(pictures), g_(geometry), fonts_(fonts), look_(look) {}

    // Pictures are drawn for the device pixel ratio of the painter's device (a window on a dense
    // screen, or an image), so they stay sharp instead of being scaled up.
    void paint(QPainter& p, const TableScene& scene, const QString& roundLabel, const QString& waitingText);

private:
    void paintHand(QPainter& p, const TableScene& scene, int seat) const;
    void paintCentre(QPainter& p, const TableScene& scene) const;
    void paintLastTrick(QPainter& p, const PerSeat<CardCode>& trick) const;
    void paintBoard(QPainter& p, const BoardView& board, int seat) const;
    void paintBubble(QPainter& p, const BubbleView& bubble, int seat) const;
    void paintRoundPanel(QPainter& p, const TableScene& scene, const QString& label) const;
    void paintLog(QPainter& p, const TableScene& scene) const;
    void paintInfoPanel(QPainter& p, const TableScene& scene) const;
    void paintFlip(QPainter& p, const FlippingCard& flip) const;
    void paintBanner(QPainter& p, const QString& text) const;
    void paintCard(QPainter& p, int x, int y, CardCode card, bool faceUp) const;
    QImage cardImage(CardCode card, bool faceUp) const;
    QImage picture(const QString& name, QSize size) const;
    QString sized(const char* small, const char* large) const;
    bool largeSet() const;

    Pictures& pictures_;
    const TableGeometry& g_;
    const TableFonts& fonts_;
    const TableLook& look_;
    qreal ratio_ = 1.0;
};

}  // namespace kirra
