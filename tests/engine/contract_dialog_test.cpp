/*
 * Exercises the contract dialog's model. It opens at the winning bid with a range from that bid up
 * to 300, and step buttons of 1, 5 and 10 move the value either way. A step clips at a bound, and
 * a step outward from a bound wraps to the opposite one. Rounding to five disables the single
 * steps.
 */
#include <gtest/gtest.h>

#include "engine/contract_dialog.h"

namespace kirra {
namespace {

// The six step sizes the dialog offers, tried in turn by the rounding and the over-300 tests.
constexpr int kSteps[] = {-10, -5, -1, 1, 5, 10};

TEST(ContractDialog, OpensAtTheBidWithinTheBidAnd300) {
    const ContractDialogModel m = ContractDialogModel::open(135, false);
    EXPECT_EQ(m.value, 135);
    EXPECT_EQ(m.lower, 135);
    EXPECT_EQ(m.upper, 300);
}

TEST(ContractDialog, StepsStopAtTheBoundsAndWrapFromThem) {
    struct Case {
        int bid;
        int from;
        int step;
        int to;
    };
    const Case cases[] = {
        // At a bound a step outward jumps to the other bound.
        {120, 120, -1, 300},  {120, 120, -5, 300},  {120, 120, -10, 300},
        {120, 300, +1, 120},  {120, 300, +5, 120},  {120, 300, +10, 120},
        {200, 200, -1, 300},  {200, 300, +10, 200},
        // Near a bound a step stops at it.
        {120, 297, +5, 300},  {120, 297, +10, 300}, {120, 125, -10, 120},
        {120, 121, -5, 120},  {200, 205, -10, 200},
        // Inside the range a step moves by its size.
        {120, 297, +1, 298},  {120, 150, -1, 149},  {120, 150, +10, 160},
        {120, 130, -5, 125},
    };
    // Each case sets value directly after open, so a step can start anywhere in the range without
    // pressing up to it.
    for (const Case& c : cases) {
        ContractDialogModel m = ContractDialogModel::open(c.bid, false);
        m.value = c.from;
        m.apply(c.step);
        EXPECT_EQ(m.value, c.to) << "bid " << c.bid << ": " << c.from << " " << c.step;
    }
}

TEST(ContractDialog, RaisingByTenClimbsTo300ThenWraps) {
    ContractDialogModel m = ContractDialogModel::open(115, true);
    // Eighteen presses from 115 give 115 + 180 = 295. The next press clips to 300 instead of
    // reaching 305, and the one after wraps to the lower bound 115.
    for (int press = 0; press < 18; ++press) m.apply(10);
    EXPECT_EQ(m.value, 295);
    m.apply(10);
    EXPECT_EQ(m.value, 300);
    m.apply(10);
    EXPECT_EQ(m.value, 115);
}

TEST(ContractDialog, RoundingToFiveOffersNoSingleSteps) {
    for (bool roundTo5 : {false, true}) {
        SCOPED_TRACE(roundTo5);
        ContractDialogModel m = ContractDialogModel::open(120, roundTo5);
        m.value = 150;
        for (int step : kSteps)
            EXPECT_EQ(m.stepEnabled(step), !roundTo5 || (step != 1 && step != -1)) << step;
        m.apply(+1);
        m.apply(-1);
        m.apply(-1);
        EXPECT_EQ(m.value, roundTo5 ? 150 : 149);
        m.apply(+5);
        EXPECT_EQ(m.value, roundTo5 ? 155 : 154);
    }
}

TEST(ContractDialog, ABidAbove300StaysWhateverIsPressed) {
    for (bool roundTo5 : {false, true}) {
        // A bid over 300 makes the lower bound exceed the upper one. The value stays at the bid
        // for every step, whether rounding is on or off.
        ContractDialogModel m = ContractDialogModel::open(310, roundTo5);
        EXPECT_EQ(m.value, 310);
        for (int step : kSteps) {
            m.apply(step);
            EXPECT_EQ(m.value, 310) << step << (roundTo5 ? " rounding" : "");
        }
    }
}

}  // namespace
}  // namespace kirra
