#pragma once

#include <string>
#include <vector>

#include "data/club_file.h"
#include "tests/data/settings_fixtures.h"

namespace kirra::club_fixtures {

using settings_fixtures::cp1251;
using settings_fixtures::join;

// A club with Cyrillic names, an empty password, negative scores and free characters; its
// checksum was summed by a separate script.
inline std::vector<std::string> clubLines() {
    // Lengths are counted after the conversion, where each Cyrillic letter takes one byte, so
    // "Пётр Иванов" and its blanks fill the twenty name columns.
    const std::vector<std::string> utf8{
        "Пётр Иванов          12,345678    130    245331332266266266",
        "Alice                 0,500000      7    -40266266266266266",
        "Ёлка-2               -3,250000     24  -1234451291356266266",
        "##################################### #####################",
        "##################################### #####################",
        "Миша                   999",
        "Bob                    500",
        "Carla Ann              420",
        "Дед Мороз              400",
        "Eve                    400",
        "F                       12",
        "G                        0",
        "H                        0",
        "Иа                      -5",
        "J                   -99999",
        "Ј}Free text: ё and #########",
        "1-----abc!029139014673009528",
    };
    std::vector<std::string> lines;
    for (const std::string& line : utf8) lines.push_back(cp1251(line));
    return lines;
}

inline std::string clubBytes() { return join(clubLines()); }

inline ClubFile fixtureClub() {
    ClubFile club;
    // Names stay UTF-8 here while markerFree is held as CP1251 bytes, so loading converts names
    // but keeps the marker's free text as file bytes; the two '#' lines load as the empty slots 4
    // and 5.
    club.members = {ClubMember{"Пётр Иванов", 12.345678, 130, 245, "ab"}, ClubMember{"Alice", 0.5, 7, -40, ""},
                    ClubMember{"Ёлка-2", -3.25, 24, -1234, "Щ9z"}, std::nullopt, std::nullopt};
    club.topTen = {{{"Миша", 999}, {"Bob", 500}, {"Carla Ann", 420}, {"Дед Мороз", 400}, {"Eve", 400},
                    {"F", 12}, {"G", 0}, {"H", 0}, {"Иа", -5}, {"J", -99999}}};
    club.markerFree = cp1251("Free text: ё and #########");
    club.labelFree = "1-----abc!";
    return club;
}

// The lines with line 17's checksum summed again over lines 1 to 16, byte by byte.
inline std::string resigned(std::vector<std::string> lines) {
    long long a = 0, b = 0, c = 0, position = 0;
    for (std::size_t i = 0; i < 16; ++i)
        for (const char byte : lines[i]) {
            const auto value = static_cast<unsigned char>(byte);
            ++position;
            a += value;
            b += position % 2 == 0 ? value : 0;
            c += position % 3 == 0 ? value : 0;
        }
    std::string sums;
    // Each sum is written as six digits with leading zeros, giving the 18 digits that follow the
    // ten-byte label field.
    for (const long long sum : {a, b, c}) sums += std::string(6 - std::to_string(sum).size(), '0') + std::to_string(sum);
    lines[16] = lines[16].substr(0, 10) + sums;
    return join(lines);
}

}  // namespace kirra::club_fixtures
