#include "contract_dialog.h"

#include <algorithm>
#include <cstdlib>

namespace kirra {

ContractDialogModel ContractDialogModel::open(int bid, bool roundTo5) {
    // A bid above 300 (two humans outbidding each other) leaves a range of one number.
    return {bid, std::max(kHighest, bid), bid, roundTo5};
}

bool ContractDialogModel::stepEnabled(int step) const {
    return !(roundTo5 && std::abs(step) == 1);
}

void ContractDialogModel::apply(int step) {
    if (!stepEnabled(step)) return;
    if (step < 0) value = value == lower ? upper : std::max(value + step, lower);
    else value = value == upper ? lower : std::min(value + step, upper);
}

}  // namespace kirra
