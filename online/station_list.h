#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kirra {

// One line of the radio's station list: country code "#" identifier "#" name "#" country "#"
// stream address "#" logo "#".
struct RadioStation {
    std::string countryCode;  // three characters, e.g. "RUS"
    std::string id;           // seven characters
    std::string name;
    std::string country;
    std::string streamAddress;
    std::string logo;

    bool operator==(const RadioStation&) const = default;
};

// The logo of a station the list does not know.
inline constexpr std::string_view kUnknownStationLogo = "RRADIO_LOGO_RADIOUN";

// The stations of a Windows-1251 list, texts in UTF-8. Comment lines ("#" first) and damaged lines
// (too few fields, a code or identifier of the wrong length, no name or stream address, bytes that
// are not text) are skipped; the good lines are kept in order.
std::vector<RadioStation> parseStationList(std::string_view bytes);

// The stations of one country, in list order.
std::vector<RadioStation> stationsOfCountry(const std::vector<RadioStation>& stations, std::string_view countryCode);

// The station with this identifier; the last matching line wins. Null when none matches.
const RadioStation* findStation(const std::vector<RadioStation>& stations, std::string_view id);

}  // namespace kirra
