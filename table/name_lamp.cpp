/*
 * Draws a lamp picture of fixed size that shows a name's validity. setValidity stores the verdict
 * and schedules a repaint, and paintEvent asks Pictures for the matching picture at the widget's
 * physical pixel size.
 */
#include "name_lamp.h"

#include <QPainter>

#include "dialog_scale.h"
#include "pictures.h"

namespace kirra {

namespace {

constexpr int kLampSize = 24;

}  // namespace

QString lampPicture(NameValidity validity) {
    switch (validity) {
    case NameValidity::Invalid: break;
    case NameValidity::Cyrillic: return QStringLiteral("LampY24");
    case NameValidity::Latin: return QStringLiteral("LampG24");
    }
    // Invalid breaks out of the switch and lands here, and so would any value outside the three
    // enumerators.
    return QStringLiteral("LampR24");
}

NameLamp::NameLamp(Pictures& pictures, double scale, QWidget* parent) : QWidget(parent), pictures_(pictures) {
    setFixedSize(scaled(kLampSize, scale), scaled(kLampSize, scale));
}

void NameLamp::setValidity(NameValidity validity) {
    validity_ = validity;
    update();
}

void NameLamp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Asking for size() times devicePixelRatioF keeps the lamp sharp on high-density screens.
    p.drawImage(rect(), pictures_.picture(lampPicture(validity_), size() * devicePixelRatioF()));
}

}  // namespace kirra
