/*
 * A fixed-size widget that shows one frame of a DealReplay at a time, the frame chosen by deal_
 * and step_ and painted by TablePainter. Keys move those two indexes through showDeal and
 * showStep, which clamp them and repaint.
 */
#include "replay_screen.h"

#include <QKeyEvent>
#include <QPainter>

#include "table_painter.h"

namespace kirra {

ReplayScreen::ReplayScreen(DealReplay replay, Pictures& pictures, const TableLook& look, const TableFonts& fonts,
                           const ScaleModel& scale, const Texts& texts, QWidget* parent)
    : QWidget(parent),
      replay_(std::move(replay)),
      pictures_(pictures),
      look_(look),
      fonts_(fonts),
      geometry_(scale, look.wide()),
      texts_(texts) {
    setFixedSize(scale.clientWidth(), scale.clientHeight());
    // Takes keyboard focus so the arrow, Home, End and page keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(texts_(Word::ProductName));
}

void ReplayScreen::showDeal(int deal) {
    // With 3 deals, 5 becomes 2 and -1 becomes 0; the step then goes back to the deal's first.
    deal_ = std::clamp(deal, 0, replay_.dealCount() - 1);
    step_ = 0;
    update();
}

void ReplayScreen::showStep(int step) {
    // With 4 steps, 9 becomes 3, so Right at the last step stays there.
    step_ = std::clamp(step, 0, replay_.stepCount(deal_) - 1);
    update();
}

void ReplayScreen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Right: showStep(step_ + 1); break;
    case Qt::Key_Left: showStep(step_ - 1); break;
    case Qt::Key_Home: showStep(0); break;
    case Qt::Key_End: showStep(replay_.stepCount(deal_) - 1); break;
    case Qt::Key_PageDown: showDeal(deal_ + 1); break;
    case Qt::Key_PageUp: showDeal(deal_ - 1); break;
    default: QWidget::keyPressEvent(event);
    }
}

void ReplayScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A painter is made for each paint, over the scene of the current deal and step.
    TablePainter(pictures_, geometry_, fonts_, look_).paint(p, scene(), texts_(Word::Round), {});
}

}  // namespace kirra
