#pragma once

#include <vector>

namespace kirra {

// Left edges of `count` cards in a hand region of the given width: centred with a 3-pixel gap
// while they fit, otherwise overlapping from the left edge.
std::vector<int> handCardLefts(int regionWidth, int count, int cardWidth);

// 1-based index of the card whose visible strip holds x, or 0. A card's strip runs from its left
// edge to just before the next card's; the last card shows its full width.
int cardAtX(const std::vector<int>& lefts, int cardWidth, int x);

}  // namespace kirra
