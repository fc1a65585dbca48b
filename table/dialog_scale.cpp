#include "dialog_scale.h"

#include "qiv_cards_button.h"

namespace kirra {

void scaleFont(QWidget& widget, double scale) {
    QFont font = widget.font();
    if (font.pixelSize() > 0) font.setPixelSize(scaled(font.pixelSize(), scale));
    else font.setPointSizeF(font.pointSizeF() * scale);
    widget.setFont(font);
}

void scaleButtonHeight(TQivCardsButton& button, double scale) {
    // The button's own height classes: 30, 45 or 60 pixels, the nearest to 30 at this scale.
    constexpr double kSecondClass = 1.25, kThirdClass = 1.75;
    button.setHeightSB(scale < kSecondClass ? 0 : scale < kThirdClass ? 1 : 2);
}

}  // namespace kirra
