#pragma once

namespace kirra {

// The model of the contract dialog: a number in [bid, max(300, bid)] that the six step buttons
// move, wrapping from one bound to the other.
struct ContractDialogModel {
    static constexpr int kHighest = 300;

    int lower;
    int upper;
    int value;
    bool roundTo5;

    static ContractDialogModel open(int bid, bool roundTo5);

    // step is ±1, ±5 or ±10.
    bool stepEnabled(int step) const;
    void apply(int step);
};

}  // namespace kirra
