/*
 * Tests steppedVolume, which adds a signed step and keeps the result within 0 to 100, and
 * radioVolumeScale, which shows the volume in tens.
 */
#include "online/radio_volume.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace kirra {
namespace {

// The rows imply a radio step of 10 and a music step of 5. An out-of-range volume still lands
// inside the range, so 250 stepped down gives 100.
TEST(RadioVolume, StepsStayWithinZeroToHundred) {
    const std::vector<std::tuple<int, int, int>> cases{
        {30, kRadioVolumeStep, 40},  {100, kRadioVolumeStep, 100}, {0, -kRadioVolumeStep, 0},
        {10, -kRadioVolumeStep, 0},  {95, kRadioVolumeStep, 100},  {50, kMusicVolumeStep, 55},
        {100, kMusicVolumeStep, 100}, {3, -kMusicVolumeStep, 0},   {250, -kRadioVolumeStep, 100},
    };
    for (const auto& [volume, step, after] : cases) EXPECT_EQ(steppedVolume(volume, step), after) << volume << step;
}

// Volumes outside 0 to 100 are clamped first: -20 shows 0 and 255 shows 10.
TEST(RadioVolume, ScaleShowsTensFromZeroToTen) {
    const std::vector<std::pair<int, int>> cases{{0, 0}, {30, 3}, {100, 10}, {-20, 0}, {255, 10}};
    for (const auto& [volume, scale] : cases) EXPECT_EQ(radioVolumeScale(volume), scale) << volume;
}

}  // namespace
}  // namespace kirra
