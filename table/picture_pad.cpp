/*
 * Shows an image stretched over the whole widget under a hand cursor. It passes a mouse release
 * inside its bounds to onClick, with the local point and the button.
 */
#include "picture_pad.h"

#include <QMouseEvent>
#include <QPainter>

#include "cursors.h"

namespace kirra {

PicturePad::PicturePad(QWidget* parent) : QWidget(parent) { setCursor(kirra::cursor(QStringLiteral("CURHAND"))); }

void PicturePad::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void PicturePad::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture_);
}

void PicturePad::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()) && onClick) onClick(event->position().toPoint(), event->button());
}

}  // namespace kirra
