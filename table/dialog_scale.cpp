#include "dialog_scale.h"

namespace kirra {

void scaleFont(QWidget& widget, double scale) {
    QFont font = widget.font();
    if (font.pixelSize() > 0) font.setPixelSize(scaled(font.pixelSize(), scale));
    else font.setPointSizeF(font.pointSizeF() * scale);
    widget.setFont(font);
}

}  // namespace kirra
