/*
 * Reads a Windows-1251 radio station list into RadioStation records with UTF-8 texts and looks
 * stations up among them. parseStationList cuts the bytes into lines with textLines and skips
 * comment lines. parseStation splits each remaining line at "#", checks the field count, the code
 * and identifier lengths and the bytes, and then converts each field. The two lookups work on the
 * resulting vector and keep its order.
 */
#include "online/station_list.h"

#include <algorithm>
#include <optional>

#include "engine/cp1251.h"
#include "online/text_lines.h"

namespace kirra {

namespace {

std::vector<std::string_view> hashFields(std::string_view line) {
    std::vector<std::string_view> fields;
    // Only text that ends in a "#" becomes a field, and whatever follows the last "#" is dropped.
    // For example, "RUS#1234567#Name" gives two fields, so a station line needs its closing "#".
    for (std::size_t end = line.find('#'); end != std::string_view::npos; end = line.find('#')) {
        fields.push_back(line.substr(0, end));
        line.remove_prefix(end + 1);
    }
    return fields;
}

std::optional<RadioStation> parseStation(std::string_view line) {
    constexpr std::size_t kCodeLength = 3, kIdLength = 7, kFields = 6;
    const std::vector<std::string_view> fields = hashFields(line);
    // More than six fields are accepted, and the extra ones are ignored.
    if (fields.size() < kFields || fields[0].size() != kCodeLength || fields[1].size() != kIdLength)
        return std::nullopt;
    if (fields[2].empty() || fields[4].empty()) return std::nullopt;
    RadioStation station;
    // The targets are in the line's field order, so fields[i] lands in targets[i].
    std::string* const targets[kFields] = {&station.countryCode, &station.id,            &station.name,
                                           &station.country,     &station.streamAddress, &station.logo};
    for (std::size_t i = 0; i < kFields; ++i) {
        std::optional<std::string> text = cp1251ToUtf8(fields[i]);
        // A control byte or a failed conversion in any one field drops the whole line, not just
        // that field.
        if (hasControlByte(fields[i]) || !text) return std::nullopt;
        *targets[i] = std::move(*text);
    }
    return station;
}

}  // namespace

std::vector<RadioStation> parseStationList(std::string_view bytes) {
    std::vector<RadioStation> stations;
    for (const std::string_view line : textLines(bytes)) {
        if (line.empty() || line.front() == '#') continue;
        if (std::optional<RadioStation> station = parseStation(line)) stations.push_back(std::move(*station));
    }
    return stations;
}

std::vector<RadioStation> stationsOfCountry(const std::vector<RadioStation>& stations, std::string_view countryCode) {
    std::vector<RadioStation> found;
    std::copy_if(stations.begin(), stations.end(), std::back_inserter(found),
                 [countryCode](const RadioStation& station) { return station.countryCode == countryCode; });
    return found;
}

const RadioStation* findStation(const std::vector<RadioStation>& stations, std::string_view id) {
    // The search runs from the back, so a duplicate identifier later in the list wins. The pointer
    // refers into the vector and is valid only while the vector is not changed.
    const auto last = std::find_if(stations.rbegin(), stations.rend(),
                                   [id](const RadioStation& station) { return station.id == id; });
    return last == stations.rend() ? nullptr : &*last;
}

}  // namespace kirra
