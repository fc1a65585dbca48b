#include <utility>

#include "data/club_file.h"

namespace kirra {

namespace {

// Made-up players, so a fresh club has something to beat.
constexpr std::array<std::pair<std::string_view, int>, kTopTenRows> kInstallationTopTen{{
    {"Alvero", 420},
    {"Brisenda", 380},
    {"Corvin", 345},
    {"Dalmira", 310},
    {"Emrik", 275},
    {"Fennika", 240},
    {"Gorvan", 205},
    {"Hallisa", 170},
    {"Ivorno", 135},
    {"Jessamira", 100},
}};

// The language flag "0", the installation label "krl" at 7..9, "#" elsewhere.
constexpr std::string_view kInstallationLabelFree = "0#####krl#";

}  // namespace

ClubFile installationClub() {
    ClubFile club;
    for (std::size_t i = 0; i < kTopTenRows; ++i)
        club.topTen[i] = TopTenEntry{std::string(kInstallationTopTen[i].first), kInstallationTopTen[i].second};
    club.markerFree = std::string(26, '#');
    club.labelFree = kInstallationLabelFree;
    return club;
}

}  // namespace kirra
