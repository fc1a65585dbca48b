/*
 * Reads and writes the radio settings file as seven lines: four Windows-1251 station texts (name,
 * stream, country, logo), then the on switch, the volume and the country filter. Reading starts
 * from the defaults and replaces only what passes its checks, so a damaged line falls back on its
 * own.
 */
#include "online/radio_settings.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/cp1251.h"
#include "online/radio_volume.h"
#include "online/text_lines.h"

namespace kirra {

namespace {

std::optional<std::string> lineText(const std::vector<std::string_view>& lines, std::size_t index) {
    if (index >= lines.size() || lines[index].empty()) return std::nullopt;
    if (hasControlByte(lines[index])) return std::nullopt;
    return cp1251ToUtf8(lines[index]);
}

std::optional<int> lineNumber(const std::vector<std::string_view>& lines, std::size_t index, int max) {
    if (index >= lines.size()) return std::nullopt;
    const std::optional<int> number = plainNumber(lines[index]);
    return number && *number <= max ? number : std::nullopt;
}

bool hasStation(const RadioSettings& settings) {
    return !settings.name.empty() && !settings.streamAddress.empty() && !settings.country.empty() &&
           !settings.logo.empty();
}

// A text that Windows-1251 cannot hold is written as an empty line, which makes the next read fall
// back to the whole default station.
std::string fileText(std::string_view utf8) { return utf8ToCp1251(utf8).value_or(std::string()); }

}  // namespace

RadioSettings readRadioSettings(std::string_view bytes, const RadioSettings& defaults) {
    const std::vector<std::string_view> lines = textLines(bytes);
    RadioSettings settings = defaults;
    std::optional<std::string> texts[4];
    for (std::size_t i = 0; i < 4; ++i) texts[i] = lineText(lines, i);
    // The four station lines are taken together or not at all, so one bad line keeps the entire
    // default station.
    if (std::all_of(std::begin(texts), std::end(texts), [](const auto& text) { return text.has_value(); })) {
        settings.name = *texts[0];
        settings.streamAddress = *texts[1];
        settings.country = *texts[2];
        settings.logo = *texts[3];
    }
    // Only exactly "1" switches the radio on; any other line that is present, even an empty one,
    // means off.
    settings.enabled = lines.size() > 4 ? lines[4] == "1" : defaults.enabled;
    const std::optional<int> volume = lineNumber(lines, 5, 100);
    // The volume must be at most 100 and a multiple of the step; with steps of 10, a stored 75
    // falls back to the default.
    settings.volume = volume && *volume % kRadioVolumeStep == 0 ? *volume : defaults.volume;
    settings.countryFilter = lineNumber(lines, 6, kRadioCountryFilters - 1).value_or(defaults.countryFilter);
    return settings;
}

std::string writeRadioSettings(const RadioSettings& settings, const RadioSettings& defaults) {
    // The station is written only when all four of its texts are non-empty, otherwise the
    // defaults' four are written; the switch, volume and filter always come from settings.
    const RadioSettings& station = hasStation(settings) ? settings : defaults;
    std::string bytes;
    for (const std::string* text : {&station.name, &station.streamAddress, &station.country, &station.logo})
        bytes += fileText(*text) + '\n';
    bytes += settings.enabled ? "1\n" : "0\n";
    bytes += std::to_string(settings.volume) + '\n' + std::to_string(settings.countryFilter) + '\n';
    return bytes;
}

}  // namespace kirra
