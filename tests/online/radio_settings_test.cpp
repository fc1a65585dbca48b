/*
 * Tests the radio settings file. writeRadioSettings produces seven lines of Windows-1251 text, and
 * readRadioSettings parses them back, taking values from a defaults object where a line is missing
 * or damaged. The station's four text lines fall back as one group. The switch and the two numbers
 * keep their values when only the station is damaged.
 */
#include "online/radio_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cp1251.h"

namespace kirra {
namespace {

const RadioSettings kDefaults{"Авторадио Moscow", "http://default.example/live", "Russian Federation",
                              "RRADIO_LOGO_AVTORADIO", false, 30, 0};
const RadioSettings kJazz{"Jazz", "http://jazz.example", "USA", "LOGO_JAZZ", true, 70, 12};

// Converts a UTF-8 literal into the bytes the writer produces; value() throws if the text has no
// Windows-1251 form.
std::string cp1251(std::string_view utf8) { return utf8ToCp1251(utf8).value(); }

// Round trips the defaults, a Latin station at volume 70 and a Cyrillic one at volume 0 with
// filter 27.
TEST(RadioSettings, ReadsBackWhatWasWritten) {
    const RadioSettings rocks{"Радио Рокс", "http://r.example", "Россия", "L", false, 0, 27};
    for (const RadioSettings& settings : {kDefaults, kJazz, rocks})
        EXPECT_EQ(readRadioSettings(writeRadioSettings(settings, kDefaults), kDefaults), settings);
}

TEST(RadioSettings, MissingOrDamagedValuesTakeTheDefaults) {
    RadioSettings jazzDefaultsForNumbers = kJazz;
    jazzDefaultsForNumbers.volume = kDefaults.volume;
    jazzDefaultsForNumbers.countryFilter = kDefaults.countryFilter;
    RadioSettings defaultStationJazzSwitches = kDefaults;
    defaultStationJazzSwitches.enabled = true;
    defaultStationJazzSwitches.volume = 70;
    defaultStationJazzSwitches.countryFilter = 12;
    // In every row shown, a volume above 100, below 0, off the step or not a whole number sends
    // both volume and filter to the defaults. An empty station line or one with a control or
    // damaged byte replaces all four station lines.
    const std::vector<std::pair<std::string, RadioSettings>> cases{
        {"", kDefaults},
        {"Jazz\r\nhttp://jazz.example\r\nUSA\r\nLOGO_JAZZ\r\n1\r\n70\r\n12\r\n", kJazz},
        {"Jazz\nhttp://jazz.example\nUSA\nLOGO_JAZZ\n1\n75x\n28\n", jazzDefaultsForNumbers},
        {"Jazz\nhttp://jazz.example\nUSA\nLOGO_JAZZ\n1\n-10\n-1\n", jazzDefaultsForNumbers},
        {"Jazz\nhttp://jazz.example\nUSA\nLOGO_JAZZ\n1\n101\n", jazzDefaultsForNumbers},
        {"Jazz\nhttp://jazz.example\nUSA\nLOGO_JAZZ\n1\n75\n", jazzDefaultsForNumbers},  // off the radio's step
        {"Jazz\n\nUSA\nLOGO_JAZZ\n1\n70\n12\n", defaultStationJazzSwitches},
        {"Jazz\nhttp://jazz.example\nUS\x01\nLOGO_JAZZ\n1\n70\n12\n", defaultStationJazzSwitches},
        {"Jazz\x98\nhttp://jazz.example\nUSA\nLOGO_JAZZ\n1\n70\n12\n", defaultStationJazzSwitches},
        {"Jazz\nhttp://jazz.example\n", kDefaults},
    };
    for (const auto& [bytes, settings] : cases) EXPECT_EQ(readRadioSettings(bytes, kDefaults), settings) << bytes;
}

// Clearing only the logo writes all four default station lines while keeping the switch and the
// numbers; lines end in LF.
TEST(RadioSettings, AStationWithAnEmptyTextIsWrittenAsTheDefaultStation) {
    RadioSettings noLogo = kJazz;
    noLogo.logo.clear();
    const std::string expected = cp1251("Авторадио Moscow\nhttp://default.example/live\nRussian Federation\n"
                                        "RRADIO_LOGO_AVTORADIO\n1\n70\n12\n");
    EXPECT_EQ(writeRadioSettings(noLogo, kDefaults), expected);
}

}  // namespace
}  // namespace kirra
