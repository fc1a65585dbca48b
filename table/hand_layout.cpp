/*
 * Places the cards of a hand along a row and maps the x of a click back to a card. Both functions
 * work on the same list of left edges.
 */
#include "hand_layout.h"

#include "scale_model.h"

namespace kirra {

std::vector<int> handCardLefts(int regionWidth, int count, int cardWidth) {
    std::vector<int> lefts;
    if (count <= 0) return lefts;
    const int step = cardWidth + 3;
    // Centred case: width 300 with 2 cards of width 50 gives step 53, centre 150, and lefts 97 and
    // 150.
    if (double(regionWidth) / count >= step) {
        const int centre = roundHalfEven(regionWidth / 2.0);
        for (int i = 1; i <= count; ++i)
            lefts.push_back(roundHalfEven(centre - count * step / 2.0 + (i - 1) * step));
    } else {
        // Overlap case: the last card lands at regionWidth minus step. Width 100 with 4 cards of
        // width 50 gives step 53, overlap step 15, and lefts 0, 15, 30, 45.
        const int overlapStep = count > 1 ? (regionWidth - step) / (count - 1) : 0;
        for (int i = 1; i <= count; ++i) lefts.push_back((i - 1) * overlapStep);
    }
    return lefts;
}

int cardAtX(const std::vector<int>& lefts, int cardWidth, int x) {
    for (int i = static_cast<int>(lefts.size()); i >= 1; --i) {
        const int left = lefts[i - 1];
        const int end = i == static_cast<int>(lefts.size()) ? left + cardWidth : lefts[i];
        if (x >= left && x < end) return i;
    }
    return 0;
}

}  // namespace kirra
