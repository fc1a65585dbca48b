#pragma once

#include "engine/effects.h"
#include "engine/per_seat.h"
#include "scale_model.h"

namespace kirra {

// Where every part of the game table stands in window pixels for one window size.
class TableGeometry {
public:
    TableGeometry(const ScaleModel& scale, bool wideDesign);

    const ScaleModel& scale() const { return scale_; }
    CardSize card() const { return card_; }

    Rect hand(int seat) const;
    Rect board(int seat) const;
    Rect bubble(int seat) const;
    Rect centre() const;
    Rect roundPanel() const;
    Rect log() const;
    Rect action() const;    // Button7
    Rect pass() const;      // Button8
    Rect infoPanel() const; // the computer's progress bar and result box
    Rect resultBox() const; // the computer's predicted margin, inside the info panel

    // Left edges of a hand's cards, relative to the hand region.
    std::vector<int> cardLefts(int seat, int count) const;
    // Top-left corner of a card lying at or flying from a place, in window pixels.
    std::pair<int, int> placeCorner(const Place& place, int handCount) const;

private:
    ScaleModel scale_;
    CardSize card_;
    bool wide_;
};

}  // namespace kirra
