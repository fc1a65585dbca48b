#include "data/club_file.h"

namespace kirra {

namespace {

// Made-up players, so a fresh club has something to beat.
const std::array<TopTenEntry, kTopTenRows> kInstallationTopTen{{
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
    club.topTen = kInstallationTopTen;
    club.markerFree = std::string(26, '#');
    club.labelFree = kInstallationLabelFree;
    return club;
}

}  // namespace kirra
