#pragma once

namespace kirra {

// Volumes run from 0 to 100. The radio steps by 10 (its scale shows 0 to 10), the music by 5.
inline constexpr int kRadioVolumeStep = 10;
inline constexpr int kDefaultRadioVolume = 30;
inline constexpr int kMusicVolumeStep = 5;
inline constexpr int kDefaultMusicVolume = 50;

// The volume after one press of a plus (positive step) or minus (negative step) button, held
// within 0 to 100.
int steppedVolume(int volume, int step);

// The digit the radio's volume scale shows, 0 to 10.
int radioVolumeScale(int volume);

}  // namespace kirra
