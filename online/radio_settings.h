#pragma once

#include <string>
#include <string_view>

namespace kirra {

// The chosen station and the radio's switches, kept as seven Windows-1251 lines: name, stream
// address, country, logo, "1"/"0" for on, volume, country filter index.
struct RadioSettings {
    std::string name;
    std::string streamAddress;
    std::string country;
    std::string logo;
    bool enabled = false;
    int volume = 30;        // 0 to 100 in steps of 10
    int countryFilter = 0;  // index into the radio window's country list

    bool operator==(const RadioSettings&) const = default;
};

// The country list of the radio window has this many entries.
inline constexpr int kRadioCountryFilters = 28;

// The settings of the file's bytes; what is missing or damaged takes its value from `defaults`.
// The station's four texts go together: if any is missing or empty, all four are the defaults'.
RadioSettings readRadioSettings(std::string_view bytes, const RadioSettings& defaults);

// The file's bytes; a station with an empty text is written as the defaults' station.
std::string writeRadioSettings(const RadioSettings& settings, const RadioSettings& defaults);

}  // namespace kirra
