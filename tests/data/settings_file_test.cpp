#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/settings_file.h"
#include "tests/data/settings_fixtures.h"

namespace kirra {
namespace {

using namespace settings_fixtures;

// Splits saveSettings output at each CR LF and drops the terminators. A trailing fragment without
// CR LF is reported as a failure and not returned, so the last line written must also end in CR
// LF.
std::vector<std::string> savedLines(const Settings& settings) {
    const std::string bytes = saveSettings(settings);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no CR LF";
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Whatever a file gives is a record the program can use and write back unchanged.
void expectUsable(const Settings& s) {
    // Language indexes a table of languageCount entries, so any loaded value must lie below that
    // count.
    EXPECT_LT(static_cast<std::size_t>(s.language), languageCount);
    const std::pair<int, IntRange> numbers[] = {
        {s.clubViewMode, kClubViewModeRange},
        {s.speed, kSpeedRange},
        {s.windowSize, kWindowSizeRange},
        {s.captionColour, kCaptionColourRange},
        {s.auxHeaderStyle, kAuxHeaderStyleRange},
        {s.menuDesign, kDesignChoiceRange},
        {s.tableDesign, kDesignChoiceRange},
        {s.cardDesign, kCardDesignRange},
        {s.backDesign, kBackDesignRange},
        {s.backgroundPicture, kBackgroundPictureRange},
        {s.backgroundVariant, kBackgroundVariantRange},
        {s.rules.boltPenalty, kBoltPenaltyRange},
        {s.gifSource, kGifSourceRange},
        {s.gifFrameDelayMs, kGifFrameDelayRange},
    };
    // Each number is paired with the range it must fall in; the streamed value shows which one
    // fell outside.
    for (const auto& [value, range] : numbers) EXPECT_TRUE(range.contains(value)) << value;
    for (const FontSlot& slot : s.fonts) {
        // A face must encode in Windows-1251 and be at least two bytes long; a failed conversion
        // counts as empty, so unencodable faces fail too.
        EXPECT_GT(utf8ToCp1251(slot.face).value_or("").size(), 1u) << slot.face;
        EXPECT_TRUE(kFontScaleRange.contains(slot.scalePercent)) << slot.scalePercent;
    }
    // Each of the five text fields must be non-empty once encoded.
    for (const std::string* text : {&s.peerAddress, &s.peerPort, &s.playerName, &s.nick, &s.city})
        EXPECT_FALSE(utf8ToCp1251(*text).value_or("").empty()) << *text;
    // The limits are in encoded bytes, not in UTF-8 characters, so a Cyrillic letter counts once.
    EXPECT_LE(utf8ToCp1251(s.nick).value_or("").size(), kNickMaxLength);
    EXPECT_LE(utf8ToCp1251(s.city).value_or("").size(), kCityMaxLength);
    EXPECT_TRUE(isCountryCode(s.countryCode)) << s.countryCode;
    EXPECT_TRUE(s.sex == 'M' || s.sex == 'W') << s.sex;
    EXPECT_TRUE(isServiceAddress(s.topTenAddress)) << s.topTenAddress;
    EXPECT_TRUE(isServiceAddress(s.statAddress)) << s.statAddress;
    // Whatever was loaded must be written back in a form that loads as the same record, so a bad
    // value cannot get worse on the next save.
    EXPECT_EQ(loadSettings(saveSettings(s)), s);
}

TEST(SettingsFile, AFreshInstallationWritesTheKnownFile) {
    // Both directions are checked, so the default record and the default file define each other
    // exactly.
    EXPECT_EQ(saveSettings(Settings{}), join(defaultLines()));
    EXPECT_EQ(loadSettings(join(defaultLines())), Settings{});
}

TEST(SettingsFile, EveryFieldReachesItsPlaceInTheFile) {
    EXPECT_EQ(savedLines(changedSettings()), changedLines());
    EXPECT_EQ(loadSettings(join(changedLines())), changedSettings());
}

TEST(SettingsFile, CyrillicNamesAreWindows1251Bytes) {
    const std::vector<std::string> lines = savedLines(changedSettings());
    ASSERT_EQ(lines.size(), kSettingsLineCount);
    EXPECT_EQ(lines[23], "\xC8\xE2\xE0\xED\x20\xCF\xE5\xF2\xF0\xEE\xE2");  // Иван Петров
    EXPECT_EQ(lines[26], "\xA8\xE6\xE8\xEA");                              // Ёжик
}

TEST(SettingsFile, RuleStringKeepsHashAtItsSixthPlace) {
    for (const Settings& settings : {Settings{}, changedSettings()}) {
        const std::vector<std::string> lines = savedLines(settings);
        ASSERT_EQ(lines.size(), kSettingsLineCount);
        ASSERT_EQ(lines[7].size(), 6u);
        EXPECT_EQ(lines[7][5], '#');
        EXPECT_EQ(loadSettings(saveSettings(settings)), settings);
    }
}

// A file the program wrote must survive load and save byte for byte, or every start would rewrite
// it.
TEST(SettingsFile, AFileOfTheProgramIsByteIdenticalAfterLoadAndSave) {
    for (const std::vector<std::string>& lines : {defaultLines(), changedLines()})
        EXPECT_EQ(saveSettings(loadSettings(join(lines))), join(lines));
}

TEST(SettingsFile, SoundAndMusicRoundTripInEveryCombination) {
    for (const bool sound : {false, true})
        for (const bool music : {false, true}) {
            Settings settings = changedSettings();
            settings.soundOn = sound;
            settings.musicOn = music;
            EXPECT_EQ(loadSettings(saveSettings(settings)), settings) << sound << music;
        }
}

// Every value of every numbered field, written in its own place, reads back as itself.
TEST(SettingsFile, EveryNumberInItsRangeRoundTrips) {
    // A pointer to member lets one loop set any int field of an otherwise default record.
    struct Field {
        int Settings::*field;
        IntRange range;
    };
    const Field fields[] = {
        {&Settings::clubViewMode, kClubViewModeRange},
        {&Settings::speed, kSpeedRange},
        {&Settings::windowSize, kWindowSizeRange},
        {&Settings::captionColour, kCaptionColourRange},
        {&Settings::auxHeaderStyle, kAuxHeaderStyleRange},
        {&Settings::menuDesign, kDesignChoiceRange},
        {&Settings::tableDesign, kDesignChoiceRange},
        {&Settings::cardDesign, kCardDesignRange},
        {&Settings::backDesign, kBackDesignRange},
        {&Settings::backgroundPicture, kBackgroundPictureRange},
        {&Settings::backgroundVariant, kBackgroundVariantRange},
        {&Settings::gifSource, kGifSourceRange},
    };
    // Every value from min to max inclusive is tried, each on its own in a default record, so an
    // error in one field cannot be hidden by another.
    for (const Field& f : fields)
        for (int value = f.range.min; value <= f.range.max; ++value) {
            Settings settings;
            settings.*f.field = value;
            EXPECT_EQ(loadSettings(saveSettings(settings)), settings) << value;
        }
    // Language is an enum and is walked by its underlying index, up to but not including
    // languageCount.
    for (int language = 0; language < static_cast<int>(languageCount); ++language) {
        Settings settings;
        settings.language = static_cast<Language>(language);
        EXPECT_EQ(loadSettings(saveSettings(settings)), settings) << language;
    }
    for (int penalty = kBoltPenaltyRange.min; penalty <= kBoltPenaltyRange.max; ++penalty) {
        Settings settings;
        settings.rules.boltPenalty = penalty;
        EXPECT_EQ(loadSettings(saveSettings(settings)), settings) << penalty;
    }
    for (int scale = kFontScaleRange.min; scale <= kFontScaleRange.max; ++scale) {
        Settings settings;
        settings.fonts[3].scalePercent = scale;
        EXPECT_EQ(loadSettings(saveSettings(settings)), settings) << scale;
    }
    // The delay range is too wide to walk. The values where the digit count changes are tried,
    // including 10 and 5000, which DelayTooShort and DelayTooLong show to be the ends the reader
    // keeps.
    for (int delay : {10, 11, 99, 100, 999, 1000, 4999, 5000}) {
        Settings settings;
        settings.gifFrameDelayMs = delay;
        EXPECT_EQ(loadSettings(saveSettings(settings)), settings) << delay;
    }
}

// One character of a code string against the defaults.
struct CodeCase {
    // Used as the readable name of the generated test.
    const char* name;
    // Line and position are both 1-based, as in the file.
    int line;
    int position;
    char code;
    // Turns a default record into what loading the edited file should give; same means the
    // character is refused and the default stays.
    void (*expect)(Settings&);
    friend void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.name; }
};

class SettingsFileCode : public testing::TestWithParam<CodeCase> {};

TEST_P(SettingsFileCode, TakesOnlyTheListedCodes) {
    const CodeCase& c = GetParam();
    std::vector<std::string> lines = defaultLines();
    // Both numbers are lowered by one for indexing; every other character of the default file
    // stays as it was.
    lines[static_cast<std::size_t>(c.line - 1)][static_cast<std::size_t>(c.position - 1)] = c.code;
    Settings expected;
    c.expect(expected);
    EXPECT_EQ(loadSettings(join(lines)), expected);
}

// For characters the reader refuses: the field keeps its default and the record equals Settings{}.
void same(Settings&) {}

INSTANTIATE_TEST_SUITE_P(
    Positions, SettingsFileCode,
    testing::Values(
        CodeCase{"LanguageKorean", 2, 1, '9', [](Settings& s) { s.language = Language::Korean; }},
        CodeCase{"LanguageLetter", 2, 1, 'a', same},
        CodeCase{"LanguageHash", 2, 1, '#', same},
        CodeCase{"BothOff", 2, 2, '0', [](Settings& s) { s.soundOn = s.musicOn = false; }},
        CodeCase{"SoundWithoutMusic", 2, 2, '2', [](Settings& s) { s.musicOn = false; }},
        CodeCase{"MusicWithoutSound", 2, 2, '3', [](Settings& s) { s.soundOn = false; }},
        CodeCase{"SoundMusicFour", 2, 2, '4', same},
        CodeCase{"GifAnimationOff", 2, 3, '0', [](Settings& s) { s.gifAnimation = false; }},
        CodeCase{"GifAnimationUnknown", 2, 3, 'x', same},
        CodeCase{"FlyCardsOff", 2, 4, '0', [](Settings& s) { s.flyCards = false; }},
        CodeCase{"ClubViewTwo", 2, 5, '2', [](Settings& s) { s.clubViewMode = 2; }},
        CodeCase{"ClubViewThree", 2, 5, '3', same},
        CodeCase{"NetGameOn", 2, 6, '1', [](Settings& s) { s.netGame = true; }},
        CodeCase{"NetGameUnknown", 2, 6, 'x', same},
        CodeCase{"OwnCursorOff", 2, 7, '0', [](Settings& s) { s.ownCursor = false; }},
        CodeCase{"SpeedOne", 2, 8, '1', [](Settings& s) { s.speed = 1; }},
        CodeCase{"SpeedSeven", 2, 8, '7', same},
        CodeCase{"SpeedZero", 2, 8, '0', same},
        CodeCase{"WindowTwo", 2, 9, '2', [](Settings& s) { s.windowSize = 2; }},
        CodeCase{"WindowSix", 2, 9, '6', same},
        CodeCase{"NotRegistered", 2, 10, '#', [](Settings& s) { s.statRegistered = false; }},
        CodeCase{"RegisteredLowercase", 2, 10, 'r', [](Settings& s) { s.statRegistered = false; }},
        CodeCase{"LikeNotSent", 2, 11, '#', [](Settings& s) { s.likeSent = false; }},
        CodeCase{"RadioFromDisk", 2, 12, '1', [](Settings& s) { s.radioListFromServer = false; }},
        CodeCase{"RadioTwo", 2, 12, '2', same},
        CodeCase{"CaptionSeven", 2, 13, '7', [](Settings& s) { s.captionColour = 7; }},
        CodeCase{"CaptionEight", 2, 13, '8', same},
        CodeCase{"CaptionZero", 2, 13, '0', same},
        CodeCase{"NewButtons", 2, 14, '1', [](Settings& s) { s.newButtons = true; }},
        CodeCase{"AuxDesignFull", 2, 15, '1', [](Settings& s) { s.auxDesignFull = true; }},
        CodeCase{"AuxHeaderOne", 2, 16, '1', [](Settings& s) { s.auxHeaderStyle = 1; }},
        CodeCase{"AuxHeaderFour", 2, 16, '4', same},
        CodeCase{"MenuDesign", 2, 17, '1', [](Settings& s) { s.menuDesign = 1; }},
        CodeCase{"MenuDesignTwo", 2, 17, '2', same},
        CodeCase{"TableDesign", 2, 18, '1', [](Settings& s) { s.tableDesign = 1; }},
        CodeCase{"FireworksButtons", 2, 19, '1', [](Settings& s) { s.fireworksButtons = true; }},
        CodeCase{"FireworksCards", 2, 20, '1', [](Settings& s) { s.fireworksCards = true; }},
        CodeCase{"Start500", 8, 1, '1', [](Settings& s) { s.rules.start500 = true; }},
        CodeCase{"Start500Unknown", 8, 1, 'x', same},
        CodeCase{"NoRounding", 8, 2, '0', [](Settings& s) { s.rules.roundTo5 = false; }},
        CodeCase{"NoBolts", 8, 3, '0', [](Settings& s) { s.rules.bolts = false; }},
        CodeCase{"PenaltyTwo", 8, 4, '2', [](Settings& s) { s.rules.boltPenalty = 2; }},
        CodeCase{"PenaltyThree", 8, 4, '3', [](Settings& s) { s.rules.boltPenalty = 3; }},
        CodeCase{"PenaltyFour", 8, 4, '4', same},
        CodeCase{"PenaltyZero", 8, 4, '0', same},
        CodeCase{"NoBarrel", 8, 5, '0', [](Settings& s) { s.rules.barrel = false; }},
        CodeCase{"PaintingPlaceIgnored", 8, 6, '0', same}),
    [](const auto& info) { return std::string(info.param.name); });

// Short code strings: a position is taken only when the string reaches it.
TEST(SettingsFile, ShortCodeStringsTakeOnlyTheirPositions) {
    // Each case replaces a whole code line with a shorter or longer string; the expectation starts
    // from the default record.
    const struct {
        int line;
        const char* text;
        void (*expect)(Settings&);
    } cases[] = {
        {2, "1", [](Settings& s) { s.language = Language::Russian; }},
        {2, "1###################",
         [](Settings& s) {  // "#" is the code of a false letter flag
             s.language = Language::Russian;
             s.statRegistered = s.likeSent = false;
         }},
        {2, "", same},
        {2, "73", [](Settings& s) {
             // '7' in the first place gives Czech, and '3' in the second gives music without
             // sound, so only soundOn changes from its default.
             s.language = Language::Czech;
             s.soundOn = false;
         }},
        {2, "011110141RL010020000111", same},
        {8, "1", [](Settings& s) { s.rules.start500 = true; }},
        {8, "", same},
    };
    for (const auto& c : cases) {
        Settings expected;
        c.expect(expected);
        EXPECT_EQ(loadSettings(withLine(defaultLines(), c.line, c.text)), expected) << c.line << ": " << c.text;
    }
}

// Lines of the changed file replaced one at a time.
struct LineCase {
    const char* name;
    int line;
    // The whole replacement line, which can be empty, hold a NUL or run to 100000 bytes.
    std::string content;
    void (*expect)(Settings&);  // from the changed record to what the file gives; none: reading stops
    friend void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }
};

// The fields each line gives, for the lines after which the reading can stop.
struct LineFields {
    // The 1-based line whose content these fields come from.
    int line;
    // Copies from d, the default record, exactly the fields this line carries.
    void (*reset)(Settings& s, const Settings& d);
};
const LineFields kLineFields[] = {
    {6, [](Settings& s, const Settings& d) {
         s.backDesign = d.backDesign;
         s.sameBack = d.sameBack;
     }},
    {8, [](Settings& s, const Settings& d) { s.rules = d.rules; }},
    {10, [](Settings& s, const Settings& d) { s.fonts[0].face = d.fonts[0].face; }},
    {11, [](Settings& s, const Settings& d) { s.fonts[1].face = d.fonts[1].face; }},
    {12, [](Settings& s, const Settings& d) { s.fonts[2].face = d.fonts[2].face; }},
    {13, [](Settings& s, const Settings& d) { s.fonts[3].face = d.fonts[3].face; }},
    {14, [](Settings& s, const Settings& d) { s.fonts[0].scalePercent = d.fonts[0].scalePercent; }},
    {15, [](Settings& s, const Settings& d) { s.fonts[1].scalePercent = d.fonts[1].scalePercent; }},
    {16, [](Settings& s, const Settings& d) { s.fonts[2].scalePercent = d.fonts[2].scalePercent; }},
    {17, [](Settings& s, const Settings& d) { s.fonts[3].scalePercent = d.fonts[3].scalePercent; }},
    {19, [](Settings& s, const Settings& d) { s.peerAddress = d.peerAddress; }},
    {20, [](Settings& s, const Settings& d) { s.peerPort = d.peerPort; }},
    {22, [](Settings& s, const Settings& d) {
         s.backgroundPicture = d.backgroundPicture;
         s.backgroundVariant = d.backgroundVariant;
     }},
    {24, [](Settings& s, const Settings& d) { s.playerName = d.playerName; }},
    {26, [](Settings& s, const Settings& d) { s.topTenAddress = d.topTenAddress; }},
    {27, [](Settings& s, const Settings& d) { s.nick = d.nick; }},
    {28, [](Settings& s, const Settings& d) { s.countryCode = d.countryCode; }},
    {29, [](Settings& s, const Settings& d) { s.city = d.city; }},
    {30, [](Settings& s, const Settings& d) { s.sex = d.sex; }},
    {31, [](Settings& s, const Settings& d) { s.statAddress = d.statAddress; }},
    {33, [](Settings& s, const Settings& d) { s.saveGamesAsGif = d.saveGamesAsGif; }},
    {34, [](Settings& s, const Settings& d) { s.gifSource = d.gifSource; }},
    {35, [](Settings& s, const Settings& d) { s.gifFrameDelayMs = d.gifFrameDelayMs; }},
};

// The changed record as a file stopped at a line gives it: that line's fields and all later ones default.
Settings stoppedAt(int line) {
    Settings settings = changedSettings();
    for (const LineFields& fields : kLineFields)
        if (fields.line >= line) fields.reset(settings, Settings{});
    return settings;
}

class SettingsFileStop : public testing::TestWithParam<LineCase> {};

TEST_P(SettingsFileStop, KeepsWhatCameBeforeAndDefaultsTheRest) {
    const LineCase& c = GetParam();
    const Settings loaded = loadSettings(withLine(changedLines(), c.line, c.content));
    // Apart from the fields reset by the stop, the record must equal changedSettings, so earlier
    // lines are never lost because of a later one.
    EXPECT_EQ(loaded, stoppedAt(c.line));
    expectUsable(loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsFileStop,
    testing::Values(
        LineCase{"BacksOneCharacter", 6, "1", nullptr}, LineCase{"BacksTwoCharacters", 6, "12", nullptr},
        LineCase{"BacksEmpty", 6, "", nullptr}, LineCase{"FaceEmpty", 10, "", nullptr},
        LineCase{"FaceOneCharacter", 11, "X", nullptr}, LineCase{"FaceWithTab", 12, "Fixed\tSys", nullptr},
        LineCase{"LastFaceEmpty", 13, "", nullptr}, LineCase{"ScaleEmpty", 14, "", nullptr},
        LineCase{"ScaleNotANumber", 15, "abc", nullptr}, LineCase{"ScaleTooLarge", 16, "151", nullptr},
        LineCase{"ScaleTooSmall", 17, "49", nullptr}, LineCase{"ScaleWithBlank", 14, " 100", nullptr},
        LineCase{"IpMarkerEmpty", 18, "", nullptr}, LineCase{"PeerAddressEmpty", 19, "", nullptr},
        LineCase{"PeerPortEmpty", 20, "", nullptr}, LineCase{"BackgroundMarkerEmpty", 21, "", nullptr},
        LineCase{"BackgroundEmpty", 22, "", nullptr}, LineCase{"BackgroundTwoDigits", 22, "10", nullptr},
        LineCase{"BackgroundPictureEleven", 22, "110", nullptr},
        LineCase{"BackgroundPictureZero", 22, "000", nullptr},
        LineCase{"BackgroundVariantSeven", 22, "107", nullptr}, LineCase{"NameMarkerEmpty", 23, "", nullptr},
        LineCase{"NameEmpty", 24, "", nullptr}, LineCase{"NameUndefinedByte", 24, "Ann\x98", nullptr},
        LineCase{"NameNulByte", 24, std::string("A\0B", 3), nullptr},
        LineCase{"TopTenAddressEmpty", 26, "", nullptr}, LineCase{"NickEmpty", 27, "", nullptr},
        LineCase{"CountryEmpty", 28, "", nullptr}, LineCase{"CityEmpty", 29, "", nullptr},
        LineCase{"SexEmpty", 30, "", nullptr}, LineCase{"StatAddressEmpty", 31, "", nullptr},
        LineCase{"GifEmpty", 33, "", nullptr}, LineCase{"GifSourceEmpty", 34, "", nullptr},
        LineCase{"GifSourceThree", 34, "3", nullptr}, LineCase{"DelayEmpty", 35, "", nullptr},
        LineCase{"DelayTooShort", 35, "9", nullptr}, LineCase{"DelayTooLong", 35, "5001", nullptr},
        LineCase{"DelayExponent", 35, "1e3", nullptr},
        LineCase{"DelayOverflowing", 35, "99999999999999999999", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike SettingsFileStop, every later line here is still read, and expect describes the one field
// that changes.
class SettingsFileValue : public testing::TestWithParam<LineCase> {};

TEST_P(SettingsFileValue, OnlyThisFieldDiffersAndReadingGoesOn) {
    const LineCase& c = GetParam();
    Settings expected = changedSettings();
    // Applied to the changed record, since the edit is made to changedLines.
    c.expect(expected);
    const Settings loaded = loadSettings(withLine(changedLines(), c.line, c.content));
    EXPECT_EQ(loaded, expected);
    expectUsable(loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsFileValue,
    testing::Values(
        LineCase{"CardDesignOutOfRange", 4, "48", [](Settings& s) { s.cardDesign = 0; }},
        LineCase{"CardDesignNotANumber", 4, "4x", [](Settings& s) { s.cardDesign = 0; }},
        LineCase{"CardDesignEmpty", 4, "", [](Settings& s) { s.cardDesign = 0; }},
        LineCase{"BackDesignOutOfRange", 6, "131", [](Settings& s) { s.backDesign = 0; }},
        LineCase{"BackDesignNotDigits", 6, "x51", [](Settings& s) { s.backDesign = 0; }},
        LineCase{"SameBackOtherThanOne", 6, "12x", [](Settings& s) { s.sameBack = false; }},
        LineCase{"BacksLineLonger", 6, "0719", [](Settings& s) { s.backDesign = 7; }},
        LineCase{"TopTenMarkerOnlyCounted", 25, "", [](Settings&) {}},
        LineCase{"GifMarkerOnlyCounted", 32, "", [](Settings&) {}},
        LineCase{"EncipheredTopTenAddress", 26, "Zk3q9LmXwP2",
                 [](Settings& s) { s.topTenAddress = kDefaultTopTenAddress; }},
        LineCase{"FtpStatAddress", 31, "ftp://stat.example.org/",
                 [](Settings& s) { s.statAddress = kDefaultStatAddress; }},
        LineCase{"CountryContinentSeven", 28, "7-001", [](Settings& s) { s.countryCode = "1-001"; }},
        LineCase{"CountryBeyondContinentOne", 28, "1-049", [](Settings& s) { s.countryCode = "1-001"; }},
        LineCase{"CountryUnknownOfContinentThree", 28, "3-000", [](Settings& s) { s.countryCode = "3-000"; }},
        LineCase{"SexF", 30, "F", [](Settings& s) { s.sex = 'M'; }},
        LineCase{"SexLowercase", 30, "w", [](Settings& s) { s.sex = 'M'; }},
        LineCase{"SexFirstLetterCounts", 30, "Wx", [](Settings&) {}},
        LineCase{"GifOtherLetter", 33, "x", [](Settings& s) { s.saveGamesAsGif = false; }},
        LineCase{"GifTwoLetters", 33, "\xE8\xE8", [](Settings& s) { s.saveGamesAsGif = false; }},
        LineCase{"GifOffLetter", 33, "\xEB", [](Settings& s) { s.saveGamesAsGif = false; }},
        LineCase{"NickCut", 27, "ABCDEFGHIJKLMNOP", [](Settings& s) { s.nick = "ABCDEFGHIJKL"; }},
        LineCase{"NickCutBeforeAnUndefinedByte", 27, "ABCDEFGHIJKL\x98", [](Settings& s) { s.nick = "ABCDEFGHIJKL"; }},
        LineCase{"CityCut", 29, cp1251("Петропавловск-Камчатский"), [](Settings& s) { s.city = "Петропавловск-К"; }},
        LineCase{"ScaleWithLeadingZero", 14, "0100", [](Settings& s) { s.fonts[0].scalePercent = 100; }},
        LineCase{"LongName", 24, std::string(100000, 'A'), [](Settings& s) { s.playerName.assign(100000, 'A'); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, FilesOfFewerThan35LinesGivePureDefaults) {
    std::vector<std::string> lines = changedLines();
    lines.pop_back();
    std::string withoutFinalBreak = join(lines);
    withoutFinalBreak.resize(withoutFinalBreak.size() - 2);
    const std::string cases[] = {"", "\r\n", join({"<# General>", "730021065##171131111"}), join(lines),
                                 withoutFinalBreak};
    for (const std::string& bytes : cases) {
        const Settings loaded = loadSettings(bytes);
        EXPECT_EQ(loaded, Settings{}) << bytes.size() << " bytes";
        // Checked on its own as well, so a failure also names the language the empty record must
        // have.
        EXPECT_EQ(loaded.language, Language::English);
    }
}

TEST(SettingsFile, AnyLineEndAndExtraLinesReadTheSame) {
    std::string lfOnly, crOnly, unterminated = join(changedLines());
    for (const std::string& line : changedLines()) {
        lfOnly += line + "\n";
        crOnly += line + "\r";
    }
    unterminated.resize(unterminated.size() - 2);
    // Lines after the 35th, including empty ones, are ignored.
    const std::string longer = join(changedLines()) + "extra\r\n\r\nmore\r\n";
    for (const std::string& bytes : {lfOnly, crOnly, unterminated, longer})
        EXPECT_EQ(loadSettings(bytes), changedSettings()) << bytes.size() << " bytes";
}

// A file cut anywhere before its last line gives the defaults; cut within it, only the delay can differ.
TEST(SettingsFile, TruncatedAtEveryByte) {
    const std::string whole = join(changedLines());
    const std::size_t lastLine = whole.size() - std::string("5000\r\n").size();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Settings loaded = loadSettings(std::string_view(whole).substr(0, length));
        if (length <= lastLine) {
            EXPECT_EQ(loaded, Settings{}) << length;
            continue;
        }
        // Past lastLine the delay line is a prefix of "5000". For example, one more byte gives
        // "5", below the range, which stops the reading and leaves the delay at its default; two
        // more give "50", which is kept. So only the delay is set aside before comparing.
        Settings withoutDelay = loaded;
        withoutDelay.gifFrameDelayMs = changedSettings().gifFrameDelayMs;
        EXPECT_EQ(withoutDelay, changedSettings()) << length;
        expectUsable(loaded);
    }
}

struct WrittenCase {
    const char* name;
    void (*change)(Settings&);
    int line;
    // The exact bytes of the one line expected to differ from changedLines.
    std::string written;
    friend void PrintTo(const WrittenCase& c, std::ostream* out) { *out << c.name; }
};

class SettingsFileWrite : public testing::TestWithParam<WrittenCase> {};

// A value the reader would refuse is written as its default, so the rest of the file still reads.
TEST_P(SettingsFileWrite, WritesOnlyValuesTheReaderTakes) {
    const WrittenCase& c = GetParam();
    Settings settings = changedSettings();
    c.change(settings);
    std::vector<std::string> expected = changedLines();
    // The other 34 lines must come out exactly as in changedLines.
    expected[static_cast<std::size_t>(c.line - 1)] = c.written;
    EXPECT_EQ(savedLines(settings), expected);
    expectUsable(loadSettings(saveSettings(settings)));
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsFileWrite,
    testing::Values(
        WrittenCase{"UnencodableName", [](Settings& s) { s.playerName = "Ann \U0001F600"; }, 24, "Mr.X"},
        WrittenCase{"ChineseNick", [](Settings& s) { s.nick = "张伟"; }, 27, "Incognito"},
        WrittenCase{"NameWithLineBreak", [](Settings& s) { s.playerName = "A\r\nB"; }, 24, "Mr.X"},
        WrittenCase{"EmptyPort", [](Settings& s) { s.peerPort.clear(); }, 20, "25666"},
        WrittenCase{"OneLetterFace", [](Settings& s) { s.fonts[2].face = "X"; }, 12, "FixedSys"},
        WrittenCase{"ScaleOutOfRange", [](Settings& s) { s.fonts[1].scalePercent = 151; }, 15, "100"},
        WrittenCase{"NickCut", [](Settings& s) { s.nick = "ABCDEFGHIJKLMNOP"; }, 27, "ABCDEFGHIJKL"},
        WrittenCase{"CyrillicCityCut", [](Settings& s) { s.city = "Петропавловск-Камчатский"; }, 29,
                    cp1251("Петропавловск-К")},
        WrittenCase{"InvalidCountry", [](Settings& s) { s.countryCode = "6-055"; }, 28, "1-001"},
        WrittenCase{"SexF", [](Settings& s) { s.sex = 'F'; }, 30, "M"},
        WrittenCase{"NonAddress", [](Settings& s) { s.topTenAddress = "Zk3q9LmXwP2"; }, 26,
                    std::string(kDefaultTopTenAddress)},
        WrittenCase{"SpeedOutOfRange", [](Settings& s) { s.speed = 9; }, 2, "7300210#5##171131111"},
        WrittenCase{"LanguageBeyondTable", [](Settings& s) { s.language = static_cast<Language>(12); }, 2,
                    "#30021065##171131111"},
        WrittenCase{"CardDesignOutOfRange", [](Settings& s) { s.cardDesign = 48; }, 4, "0"},
        WrittenCase{"BackDesignOutOfRange", [](Settings& s) { s.backDesign = -1; }, 6, "001"},
        WrittenCase{"BackgroundOutOfRange", [](Settings& s) { s.backgroundVariant = 7; }, 22, "020"},
        WrittenCase{"BoltPenaltyOutOfRange", [](Settings& s) { s.rules.boltPenalty = 4; }, 8, "100#0#"},
        WrittenCase{"DelayOutOfRange", [](Settings& s) { s.gifFrameDelayMs = 5; }, 35, "1000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Random bytes, with line breaks sparse and dense, and random 35-line files.
TEST(SettingsFile, GarbageNeverGivesAnUnusableRecord) {
    // A fixed seed makes every run see the same inputs, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 300; ++round) {
        // The share of line breaks cycles through 1, 10 and 40 per round, giving few long lines,
        // many short lines, or mostly empty ones.
        const int breakPercent = round % 3 == 0 ? 1 : round % 3 == 1 ? 10 : 40;
        // The length grows by 13 a round modulo 4000, from 0 bytes in round 0 to 3887 in round
        // 299.
        std::string bytes(static_cast<std::size_t>(round * 13 % 4000), '\0');
        for (char& c : bytes)
            c = byte(random) % 100 < breakPercent ? "\r\n"[byte(random) % 2] : static_cast<char>(byte(random));
        expectUsable(loadSettings(bytes));
    }
    // The alphabet mixes characters found in valid lines with a tab and high bytes, so the edited
    // lines come close to valid content.
    const std::string alphabet = "0123456789#-MWRL \xE8\xEB\x98\t\xC0http://.";
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> lines = round % 2 ? changedLines() : defaultLines();
        for (std::string& line : lines) {
            // About one line in four is replaced, since byte % 4 is zero for exactly 64 of the 256
            // values.
            if (byte(random) % 4) continue;
            // The replacement is 0 to 24 characters long.
            line.assign(static_cast<std::size_t>(byte(random) % 25), ' ');
            for (char& c : line) c = alphabet[static_cast<std::size_t>(byte(random)) % alphabet.size()];
        }
        expectUsable(loadSettings(join(lines)));
    }
}

TEST(SettingsFile, VeryLongLinesAreCutOrTakenWithoutHarm) {
    std::vector<std::string> lines = changedLines();
    lines[1] = "0" + std::string(200000, '1');
    lines[26] = std::string(200000, 'N');
    lines[28] = std::string(200000, 'C');
    Settings expected = changedSettings();
    expected.language = Language::English;
    expected.soundOn = expected.musicOn = expected.gifAnimation = expected.flyCards = true;
    expected.clubViewMode = 1;
    expected.netGame = true;
    expected.ownCursor = true;
    expected.speed = expected.windowSize = 1;
    expected.statRegistered = expected.likeSent = false;
    expected.radioListFromServer = false;
    expected.captionColour = 1;
    expected.newButtons = expected.auxDesignFull = true;
    expected.auxHeaderStyle = 1;
    expected.menuDesign = expected.tableDesign = 1;
    expected.fireworksButtons = expected.fireworksCards = true;
    // Nick and city are cut to their limits rather than stopping the reading, so every other
    // changed field is kept.
    expected.nick = std::string(kNickMaxLength, 'N');
    expected.city = std::string(kCityMaxLength, 'C');
    EXPECT_EQ(loadSettings(join(lines)), expected);
}

}  // namespace
}  // namespace kirra
