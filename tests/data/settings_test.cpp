/*
 * Checks the Settings record through its public calls. It covers font heights scaled by a per-slot
 * percentage, the slot each FontRole reads, and window-size choices with their effect on GIF
 * recording. It also covers the EngineOptions view that reads and writes the live record, and the
 * validators for country codes and service addresses. Each parameterised suite supplies its own
 * name generator, because gtest allows only letters, digits and underscores in parameter names.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "data/settings.h"

namespace kirra {
namespace {

// A test name from a case's text: its index, then its letters and digits.
std::string caseName(std::size_t index, std::string_view text) {
    // The index prefix keeps names unique after stripping: "1-001" at index 0 becomes Case0_1001
    // while "1_001" at index 18 becomes Case18_1001, and the empty text at index 20 still gives
    // the valid name Case20_.
    std::string name = "Case" + std::to_string(index) + "_";
    // The cast keeps bytes above 127, such as the one in the address cases, from reaching isalnum
    // as negative values.
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

struct HeightCase {
    int base;
    int scalePercent;
    int height;
};

class SettingsFontHeight : public testing::TestWithParam<HeightCase> {};

TEST_P(SettingsFontHeight, ScalesTheBaseHeightRoundingHalvesToEven) {
    const HeightCase c = GetParam();
    Settings settings;
    // Slot 1 is the one Serif reads, as EachRoleUsesItsOwnSlot shows, so this percentage is what
    // the Serif height depends on.
    settings.fonts[1].scalePercent = c.scalePercent;
    EXPECT_EQ(settings.fontHeight(c.base, FontRole::Serif), c.height) << c.base << " at " << c.scalePercent << "%";
}

// Each height is base × percent / 100 rounded half to even: 13 at 150% is 19.5 and goes up to 20,
// 15 at 150% is 22.5 and goes down to 22, and -13 at 50% is -6.5 and goes to -6.
INSTANTIATE_TEST_SUITE_P(Heights, SettingsFontHeight,
                         testing::Values(HeightCase{12, 100, 12}, HeightCase{13, 150, 20},  // 19.5
                                         HeightCase{15, 150, 22},                          // 22.5
                                         HeightCase{13, 50, 6},                            // 6.5
                                         HeightCase{15, 50, 8},                            // 7.5
                                         HeightCase{9, 133, 12},                           // 11.97
                                         HeightCase{10, 51, 5},                            // 5.1
                                         HeightCase{11, 55, 6},                            // 6.05
                                         HeightCase{-13, 50, -6}, HeightCase{0, 150, 0}),
                         [](const auto& info) {
                             const HeightCase& c = info.param;
                             // A minus sign cannot appear in a parameter name, so -13 at 50% is
                             // named Minus13At50.
                             return (c.base < 0 ? "Minus" : "Base") + std::to_string(c.base < 0 ? -c.base : c.base) +
                                    "At" + std::to_string(c.scalePercent);
                         });

TEST(SettingsFontRoles, EachRoleUsesItsOwnSlot) {
    Settings settings;
    settings.fonts[0] = {"Large", 50};
    settings.fonts[1] = {"Small", 100};
    settings.fonts[2] = {"Special one", 120};
    settings.fonts[3] = {"Special two", 150};
    const struct {
        FontRole role;
        const char* face;
        int height;
    } cases[] = {{FontRole::Decor, "Large", 10},
                 {FontRole::Serif, "Small", 20},
                 {FontRole::Fixed, "Special one", 24},
                 {FontRole::Conew, "Special two", 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(settings.font(c.role).face, c.face);
        EXPECT_EQ(settings.fontHeight(20, c.role), c.height) << c.face;
    }
}

struct WindowSizeCase {
    const char* name;
    bool gifOn;
    std::vector<int> chosen;
    int size;
    bool gifAfter;
    friend void PrintTo(const WindowSizeCase& c, std::ostream* out) { *out << c.name; }
};

class SettingsWindowSize : public testing::TestWithParam<WindowSizeCase> {};

TEST_P(SettingsWindowSize, OnlyTheBaseSizeKeepsGifRecording) {
    const WindowSizeCase& c = GetParam();
    Settings settings;
    settings.saveGamesAsGif = c.gifOn;
    // Sizes are applied in order, so a case can show that leaving size 1 switches GIF saving off
    // and returning to 1 does not switch it back on.
    for (int size : c.chosen) settings.chooseWindowSize(size);
    EXPECT_EQ(settings.windowSize, c.size);
    EXPECT_EQ(settings.saveGamesAsGif, c.gifAfter);
    // Recording is allowed exactly when the final size is 1, whatever the GIF flag ended as.
    EXPECT_EQ(settings.gifRecordingAllowed(), c.size == 1);
}

// The last case shows that the starting size is 1 and that 0 and 6 are refused without touching
// the GIF flag, while 2, 3 and 5 are accepted.
INSTANTIATE_TEST_SUITE_P(
    Choices, SettingsWindowSize,
    testing::Values(WindowSizeCase{"MediumSwitchesGifOff", true, {3}, 3, false},
                    WindowSizeCase{"BackToSmallLeavesItOff", true, {3, 1}, 1, false},
                    WindowSizeCase{"SmallKeepsIt", true, {1}, 1, true},
                    WindowSizeCase{"FullScreenSwitchesItOff", true, {2}, 2, false},
                    WindowSizeCase{"LargeWithoutGif", false, {5}, 5, false},
                    WindowSizeCase{"OutOfRangeIsIgnored", true, {0, 6}, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsEngineOptions, TheEngineReadsAndAdoptsTheLiveRecord) {
    Settings settings;
    SettingsEngineOptions options(settings);
    // The engine reaches the options only through this EngineOptions reference, so the checks go
    // through the view rather than the wrapper.
    const EngineOptions& engineView = options;

    settings.rules.start500 = true;
    settings.flyCards = false;
    EXPECT_TRUE(engineView.rules().start500) << "read at the moment of use, not copied at construction";
    EXPECT_FALSE(engineView.flyCards());

    const Rules server{.start500 = false, .roundTo5 = false, .bolts = true, .boltPenalty = 2, .barrel = false};
    // adoptRules replaces the whole rules member with the server's record, as the equality check
    // shows.
    options.adoptRules(server);
    EXPECT_EQ(settings.rules, server);
    EXPECT_FALSE(settings.flyCards) << "adopting rules leaves the presentation options alone";
}

struct CountryCase {
    const char* code;
    bool valid;
};

class SettingsCountryCode : public testing::TestWithParam<CountryCase> {};

TEST_P(SettingsCountryCode, ContinentDigitHyphenAndACountryOfThatContinent) {
    EXPECT_EQ(isCountryCode(GetParam().code), GetParam().valid) << GetParam().code;
}

// A valid code is a digit 1 to 6, a hyphen and exactly three digits no larger than that digit's
// limit; the cases bracket each limit, e.g. 1-048 passes and 1-049 fails.
INSTANTIATE_TEST_SUITE_P(
    Codes, SettingsCountryCode,
    testing::Values(CountryCase{"1-001", true}, CountryCase{"1-000", true}, CountryCase{"1-048", true},
                    CountryCase{"1-049", false}, CountryCase{"2-051", true}, CountryCase{"2-052", false},
                    CountryCase{"3-035", true}, CountryCase{"3-036", false}, CountryCase{"4-014", true},
                    CountryCase{"4-015", false}, CountryCase{"5-023", true}, CountryCase{"5-024", false},
                    CountryCase{"6-054", true}, CountryCase{"6-055", false}, CountryCase{"7-001", false},
                    CountryCase{"0-001", false}, CountryCase{"1-01", false}, CountryCase{"1-0011", false},
                    CountryCase{"1_001", false}, CountryCase{"1-0a1", false}, CountryCase{"", false}),
    [](const auto& info) { return caseName(info.index, info.param.code); });

struct AddressCase {
    const char* text;
    bool valid;
};

class SettingsServiceAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(SettingsServiceAddress, HttpOrHttpsWithoutBlanks) {
    EXPECT_EQ(isServiceAddress(GetParam().text), GetParam().valid) << GetParam().text;
}

// Only http or https with something after the scheme passes; another scheme, no scheme, a blank or
// a byte above 127 each fail.
INSTANTIATE_TEST_SUITE_P(Addresses, SettingsServiceAddress,
                         testing::Values(AddressCase{"https://a.example/x.php", true},
                                         AddressCase{"http://10.0.0.1:8080/", true}, AddressCase{"https://", false},
                                         AddressCase{"ftp://a.example/", false}, AddressCase{"Zk3q9LmXwP2", false},
                                         AddressCase{"https://a b.example/", false},
                                         AddressCase{"https://\xE0.example/", false}, AddressCase{"", false}),
                         [](const auto& info) { return caseName(info.index, info.param.text); });

}  // namespace
}  // namespace kirra
