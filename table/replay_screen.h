#pragma once

#include <QWidget>

#include "card_looks.h"
#include "deal_replay.h"
#include "table_fonts.h"
#include "table_geometry.h"

namespace kirra {

class Pictures;

// The window of `--replay`: a recorded deal step by step. Right and Left go a move on and back,
// Home and End to the deal's start and end, Page Down and Page Up to the next and previous deal.
class ReplayScreen : public QWidget {
public:
    ReplayScreen(DealReplay replay, Pictures& pictures, const TableLook& look, const TableFonts& fonts,
                 const ScaleModel& scale, const Texts& texts, QWidget* parent = nullptr);

    void showDeal(int deal);  // 0-based, clamped; at its first step
    void showStep(int step);  // clamped to the deal's steps
    int deal() const { return deal_; }
    int step() const { return step_; }
    const TableScene& scene() const { return replay_.frame(deal_, step_); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    DealReplay replay_;
    Pictures& pictures_;
    TableLook look_;
    TableFonts fonts_;
    TableGeometry geometry_;
    const Texts& texts_;
    int deal_ = 0;
    int step_ = 0;
};

}  // namespace kirra
