/*
 * Moves a volume by one button step and converts it to the radio's 0 to 10 scale digit, keeping
 * both within 0 to 100.
 */
#include "online/radio_volume.h"

#include <algorithm>

namespace kirra {

namespace {
constexpr int kMinVolume = 0, kMaxVolume = 100;
}

int steppedVolume(int volume, int step) { return std::clamp(volume + step, kMinVolume, kMaxVolume); }

int radioVolumeScale(int volume) { return std::clamp(volume, kMinVolume, kMaxVolume) / kRadioVolumeStep; }

}  // namespace kirra
