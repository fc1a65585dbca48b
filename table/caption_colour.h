#pragma once

#include <QImage>

namespace kirra {

inline constexpr int kCaptionColours = 7;

// The menu's caption in one of its colour variants 1..7: 1 as drawn (gold), the others turned
// to silver, ruby, emerald, sapphire, amethyst and copper.
QImage recolourCaption(const QImage& caption, int captionColour);

}  // namespace kirra
