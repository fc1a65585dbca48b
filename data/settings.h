#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/language.h"
#include "engine/engine_options.h"
#include "engine/rules.h"

namespace kirra {

// An inclusive range of the whole numbers a field may hold.
struct IntRange {
    int min;
    int max;
    constexpr bool contains(int value) const { return value >= min && value <= max; }
};

inline constexpr IntRange kClubViewModeRange{1, 2};
inline constexpr IntRange kSpeedRange{1, 6};
inline constexpr IntRange kWindowSizeRange{1, 5};
inline constexpr IntRange kCaptionColourRange{1, 7};
inline constexpr IntRange kAuxHeaderStyleRange{1, 3};
inline constexpr IntRange kDesignChoiceRange{0, 1};  // menuDesign, tableDesign
inline constexpr IntRange kCardDesignRange{0, 47};
inline constexpr IntRange kBackDesignRange{0, 12};
inline constexpr IntRange kBackgroundPictureRange{1, 10};
inline constexpr IntRange kBackgroundVariantRange{0, 6};
inline constexpr IntRange kBoltPenaltyRange{1, 3};
inline constexpr IntRange kFontScaleRange{50, 150};
inline constexpr IntRange kGifSourceRange{1, 2};
inline constexpr IntRange kGifFrameDelayRange{10, 5000};

inline constexpr std::size_t kNickMaxLength = 12;
inline constexpr std::size_t kCityMaxLength = 15;
// The passport's nick until the player gives one.
inline constexpr char kDefaultNick[] = "Incognito";

// The club server we ship, on its default port; the start-up configuration document may replace
// the records and statistics addresses for a run.
inline constexpr char kDefaultServiceHost[] = "127.0.0.1";
inline constexpr char kDefaultServiceAddress[] = "http://127.0.0.1:25680";
inline constexpr std::string_view kDefaultTopTenAddress = "http://127.0.0.1:25680/records";
inline constexpr std::string_view kDefaultStatAddress = "http://127.0.0.1:25680/stats";

// The four font roles, in the order of their slots: large, small, special 1, special 2.
enum class FontRole { Decor, Serif, Fixed, Conew };
inline constexpr std::size_t kFontSlotCount = 4;

struct FontSlot {
    std::string face;
    int scalePercent = 100;
    friend bool operator==(const FontSlot&, const FontSlot&) = default;
};

// Every user preference, rule option and profile value, with the values of a fresh installation.
// Texts are UTF-8; the settings file holds them in Windows-1251.
struct Settings {
    // General preferences.
    Language language = Language::English;
    bool soundOn = true;
    bool musicOn = true;
    bool gifAnimation = true;
    bool flyCards = true;
    int clubViewMode = 1;
    bool netGame = false;
    bool ownCursor = true;
    int speed = 4;
    int windowSize = 1;
    bool statRegistered = true;
    bool likeSent = true;
    bool radioListFromServer = true;
    int captionColour = 1;
    bool newButtons = false;
    bool auxDesignFull = false;
    int auxHeaderStyle = 2;
    int menuDesign = 0;
    int tableDesign = 0;
    bool fireworksButtons = false;
    bool fireworksCards = false;

    // Cards, backs and background.
    int cardDesign = 0;
    int backDesign = 0;
    bool sameBack = false;
    int backgroundPicture = 2;
    int backgroundVariant = 0;

    // The rule options the engine reads. Painting has no place in the file's rule string and no
    // rule of this game reads it, so it can never change.
    Rules rules;
    static constexpr bool rulePainting = true;

    std::array<FontSlot, kFontSlotCount> fonts{{
        {"Comic Sans MS", 100},
        {"Comic Sans MS", 100},
        {"FixedSys", 100},
        {"Courier New", 100},
    }};

    // Network defaults of a peer game.
    std::string peerAddress = "127.0.0.1";
    std::string peerPort = "25666";

    // The localisation entry "Mr.X", the same in every language.
    std::string playerName = "Mr.X";

    // The passport and the two service addresses of the online layer.
    std::string topTenAddress{kDefaultTopTenAddress};
    std::string nick = kDefaultNick;
    std::string countryCode = "1-001";
    std::string city = "Moscow";
    char sex = 'M';
    std::string statAddress{kDefaultStatAddress};

    // Recording of deals as animated GIF files.
    bool saveGamesAsGif = false;
    int gifSource = 1;
    int gifFrameDelayMs = 1000;

    const FontSlot& font(FontRole role) const { return fonts[static_cast<std::size_t>(role)]; }

    // A base text height scaled by the role's slot, rounded to nearest with ties to even.
    int fontHeight(int baseHeight, FontRole role) const;

    // Recording captures the window at its base size only.
    bool gifRecordingAllowed() const { return windowSize == 1; }

    // Sets the window size (values outside the range are ignored); any size but the base one
    // switches GIF recording off, and coming back does not switch it on again.
    void chooseWindowSize(int size);

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Passport values the online services accept: a continent digit, "-", a country number of that
// continent ("000" is an unknown country of it).
bool isCountryCode(std::string_view code);

// A service address: http or https, printable ASCII without blanks.
bool isServiceAddress(std::string_view text);

// Lets the engine read the rules and card flights of the settings at the moment of use; a network
// client's adopted rules become its own settings.
class SettingsEngineOptions : public EngineOptions {
public:
    explicit SettingsEngineOptions(Settings& settings) : settings_(settings) {}
    Rules rules() const override { return settings_.rules; }
    bool flyCards() const override { return settings_.flyCards; }
    void adoptRules(const Rules& rules) override { settings_.rules = rules; }

private:
    Settings& settings_;
};

}  // namespace kirra
