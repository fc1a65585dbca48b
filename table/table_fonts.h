#pragma once

#include <QFont>

#include <array>

#include "data/settings.h"

namespace kirra {

// The faces and scales of the font slots, as the table draws its texts: the large face for
// numbers and titles, the small face for bubbles and the log.
class TableFonts {
public:
    TableFonts() : slots_(Settings{}.fonts) {}
    explicit TableFonts(const std::array<FontSlot, kFontSlotCount>& slots) : slots_(slots) {}

    QFont large(int basePixels, bool bold = false) const { return font(FontRole::Decor, basePixels, bold); }
    QFont small(int basePixels, bool bold = false) const { return font(FontRole::Serif, basePixels, bold); }
    QFont font(FontRole role, int basePixels, bool bold) const;

private:
    std::array<FontSlot, kFontSlotCount> slots_;
};

}  // namespace kirra
