/*
 * Builds table fonts from the font slots: the role picks a slot, and the slot's face name and
 * percentage scale shape the font.
 */
#include "table_fonts.h"

#include <algorithm>

#include "scale_model.h"

namespace kirra {

QFont TableFonts::font(FontRole role, int basePixels, bool bold) const {
    const FontSlot& slot = slots_[static_cast<std::size_t>(role)];
    QFont f(QString::fromStdString(slot.face));
    // 30 base pixels at 90 percent give 27, and the size never drops below 1 pixel.
    f.setPixelSize(std::max(1, roundHalfEven(basePixels * slot.scalePercent / 100.0)));
    f.setBold(bold);
    return f;
}

}  // namespace kirra
