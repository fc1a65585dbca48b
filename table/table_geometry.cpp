/*
 * Maps fixed base-layout rectangles through ScaleModel::region into window pixels. The per-seat
 * tables are indexed by seat minus one, with seat 1's hand at the top. placeCorner derives each
 * card's corner from the centre and hand regions according to the Place kind, and hand slots
 * follow handCardLefts.
 */
#include "table_geometry.h"

#include "hand_layout.h"

#include <algorithm>

namespace kirra {

namespace {

constexpr BaseRect kHands[2] = {{200, 10, 560, 106}, {100, 394, 660, 490}};
constexpr BaseRect kBoards[2] = {{18, 120, 173, 215}, {18, 285, 173, 380}};
constexpr BaseRect kBubbles[2] = {{300, 115, 460, 135}, {300, 370, 460, 390}};
constexpr BaseRect kCentre{190, 150, 570, 350};
constexpr BaseRect kRoundPanel{601, 150, 721, 300};
constexpr BaseRect kLog{595, 10, 725, 100};
constexpr BaseRect kAction{596, 318, 726, 348};
constexpr BaseRect kPass{596, 354, 726, 384};
constexpr BaseRect kInfoPanel{601, 104, 721, 146};

}  // namespace

TableGeometry::TableGeometry(const ScaleModel& scale, bool wideDesign)
    : scale_(scale), card_(scale.card(wideDesign)), wide_(wideDesign) {}

// seat is 1 or 2. The scaled region's height is replaced by the card height.
Rect TableGeometry::hand(int seat) const {
    Rect r = scale_.region(kHands[seat - 1]);
    r.height = card_.height;  // hands are as tall as a card
    return r;
}

Rect TableGeometry::board(int seat) const { return scale_.region(kBoards[seat - 1]); }
Rect TableGeometry::bubble(int seat) const { return scale_.region(kBubbles[seat - 1]); }
Rect TableGeometry::centre() const { return scale_.region(kCentre); }
Rect TableGeometry::roundPanel() const { return scale_.region(kRoundPanel); }
Rect TableGeometry::log() const { return scale_.region(kLog); }
Rect TableGeometry::action() const { return scale_.region(kAction); }
Rect TableGeometry::pass() const { return scale_.region(kPass); }
Rect TableGeometry::infoPanel() const { return scale_.region(kInfoPanel); }

Rect TableGeometry::resultBox() const {
    const Rect r = infoPanel();
    // The result box is 60 by 22 base pixels, centred horizontally in the info panel and 20 base
    // pixels below its top.
    return {r.left + (r.width - scale_.S(60)) / 2, r.top + scale_.S(20), scale_.S(60), scale_.S(22)};
}

std::vector<int> TableGeometry::cardLefts(int seat, int count) const {
    return handCardLefts(hand(seat).width, count, card_.width);
}

std::pair<int, int> TableGeometry::placeCorner(const Place& place, int handCount) const {
    const Rect c = centre();
    const ScaleModel& s = scale_;
    // Index 1 is the upper row, 3 base pixels below the centre's top; any other index is the lower
    // row at 101.
    const int rowY = place.index == 1 ? s.S(3) : s.S(101);
    switch (place.kind) {
    case Place::Kind::Talon: return {c.left + s.S(308), c.top + rowY};
    case Place::Kind::SecondTalon: return {c.left + s.S(0), c.top + rowY};
    case Place::Kind::Trick: {
        // In the narrow design above scale 1, the trick moves 5 base pixels further right. The
        // tolerance keeps an exact scale of 1.0 from counting as larger.
        const bool narrowInLargeWindow = !wide_ && s.scale() > 1.0 + 1e-9;
        return {c.left + s.S(155 + (narrowInLargeWindow ? 5 : 0)), c.top + rowY};
    }
    case Place::Kind::Hand: {
        const Rect h = hand(place.index);
        // Laying out at least place.slot cards gives a slot beyond the current hand, such as an
        // arriving card, its own position. The clamp keeps the slot within the laid-out cards, so
        // slot 0 maps to the first card.
        const auto lefts = cardLefts(place.index, std::max(handCount, place.slot));
        const int slot = std::clamp(place.slot, 1, static_cast<int>(lefts.size()));
        return {h.left + lefts[slot - 1], h.top};
    }
    case Place::Kind::OffTable:
        // Index 1 starts one card height above the window; any other index starts at the window's
        // bottom edge. Both sit outside the visible area.
        return {c.left + s.S(155), place.index == 1 ? -card_.height : s.clientHeight()};
    }
    // Reached only for a kind value outside the enum.
    return {c.left, c.top};
}

}  // namespace kirra
