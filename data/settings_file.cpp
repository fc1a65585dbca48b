#include "data/settings_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "engine/cp1251.h"

namespace kirra {

namespace {

// Fills every position no encoder sets. The OnOff, RadioIndex, Digit, language and sound decoders
// ignore it, so their field keeps its value; a Letter field reads it as false.
constexpr char kNoCode = '#';
// The GIF line holds one of these two bytes; reading compares the whole line with kGifOn, so any
// other non-empty line means off.
constexpr std::string_view kGifOn = "\xE8";   // "и"
constexpr std::string_view kGifOff = "\xEB";  // "л"

// The general code string and the rule code string: one character per field, "#" for no code.
template <class Record>
struct OnOff {
    // A member pointer into Settings or Rules, so one code type serves both strings; written '1'
    // or '0', and any other character leaves the field untouched.
    bool Record::*field;
};
struct Letter {  // the letter when true, "#" when false; any other character reads as false
    bool Settings::*field;
    char letter;
};
struct RadioIndex {  // the index of the radio item: "0" for true
    bool Settings::*field;
};
template <class Record>
struct Digit {
    // Written as one decimal digit, so an in-range value above 9 is written as '#' and reads back
    // as the field's default.
    int Record::*field;
    IntRange range;
};
// Tags without data, whose own overloads handle the language enum and the sound and music pair.
struct LanguageDigit {};
struct SoundAndMusic {};

using GeneralCode = std::variant<OnOff<Settings>, Letter, RadioIndex, Digit<Settings>, LanguageDigit, SoundAndMusic>;
using RuleCode = std::variant<OnOff<Rules>, Digit<Rules>>;

const std::array<GeneralCode, 20> kGeneralCodes{
    LanguageDigit{},
    SoundAndMusic{},
    OnOff<Settings>{&Settings::gifAnimation},
    OnOff<Settings>{&Settings::flyCards},
    Digit<Settings>{&Settings::clubViewMode, kClubViewModeRange},
    OnOff<Settings>{&Settings::netGame},
    OnOff<Settings>{&Settings::ownCursor},
    Digit<Settings>{&Settings::speed, kSpeedRange},
    Digit<Settings>{&Settings::windowSize, kWindowSizeRange},
    Letter{&Settings::statRegistered, 'R'},
    Letter{&Settings::likeSent, 'L'},
    RadioIndex{&Settings::radioListFromServer},
    Digit<Settings>{&Settings::captionColour, kCaptionColourRange},
    OnOff<Settings>{&Settings::newButtons},
    OnOff<Settings>{&Settings::auxDesignFull},
    Digit<Settings>{&Settings::auxHeaderStyle, kAuxHeaderStyleRange},
    Digit<Settings>{&Settings::menuDesign, kDesignChoiceRange},
    Digit<Settings>{&Settings::tableDesign, kDesignChoiceRange},
    OnOff<Settings>{&Settings::fireworksButtons},
    OnOff<Settings>{&Settings::fireworksCards},
};

// The sixth character of the rule string is always "#".
constexpr std::size_t kRuleStringLength = 6;
// Five codes for a six-character string: writeCodeString leaves the last position as kNoCode and
// readCodeString never looks at it.
const std::array<RuleCode, 5> kRuleCodes{
    OnOff<Rules>{&Rules::start500},
    OnOff<Rules>{&Rules::roundTo5},
    OnOff<Rules>{&Rules::bolts},
    Digit<Rules>{&Rules::boltPenalty, kBoltPenaltyRange},
    OnOff<Rules>{&Rules::barrel},
};

// Sound and music by code "0".."3".
constexpr std::array<std::pair<bool, bool>, 4> kSoundMusicCodes{
    {{false, false}, {true, true}, {true, false}, {false, true}}};

// Only '0'..'9' count; '#' and every other character give nothing, which is how decoders tell an
// unset position.
std::optional<int> digitValue(char code) {
    if (code < '0' || code > '9') return std::nullopt;
    return code - '0';
}

// Needs 0 <= value <= 9, since a larger value gives a non-digit character; callers check the value
// first.
char digitCode(int value) { return static_cast<char>('0' + value); }

template <class Record>
char encode(const OnOff<Record>& code, const Record& record) {
    return record.*code.field ? '1' : '0';
}
template <class Record>
void decode(const OnOff<Record>& code, Record& record, char c) {
    if (c == '1' || c == '0') record.*code.field = c == '1';
}

char encode(const Letter& code, const Settings& settings) { return settings.*code.field ? code.letter : kNoCode; }
void decode(const Letter& code, Settings& settings, char c) { settings.*code.field = c == code.letter; }

// True is written '0' and false '1', matching the decoder, which leaves the field alone on any
// other character.
char encode(const RadioIndex& code, const Settings& settings) { return settings.*code.field ? '0' : '1'; }
void decode(const RadioIndex& code, Settings& settings, char c) {
    if (c == '0' || c == '1') settings.*code.field = c == '0';
}

template <class Record>
char encode(const Digit<Record>& code, const Record& record) {
    const int value = record.*code.field;
    return code.range.contains(value) && value <= 9 ? digitCode(value) : kNoCode;
}
template <class Record>
void decode(const Digit<Record>& code, Record& record, char c) {
    const std::optional<int> value = digitValue(c);
    if (value && code.range.contains(*value)) record.*code.field = *value;
}

char encode(LanguageDigit, const Settings& settings) {
    const auto index = static_cast<std::size_t>(settings.language);
    // An enum value at or beyond languageCount is written '#', which the decoder skips, so the
    // default language stays on reading.
    return index < languageCount ? digitCode(static_cast<int>(index)) : kNoCode;
}
void decode(LanguageDigit, Settings& settings, char c) {
    if (const std::optional<int> value = digitValue(c)) settings.language = static_cast<Language>(*value);
}

char encode(SoundAndMusic, const Settings& settings) {
    // The table holds all four pairs of two bools, so the search always finds one and the digit is
    // 0..3; sound on with music off is index 2, written '2'.
    const auto found = std::find(kSoundMusicCodes.begin(), kSoundMusicCodes.end(),
                                 std::pair{settings.soundOn, settings.musicOn});
    return digitCode(static_cast<int>(found - kSoundMusicCodes.begin()));
}
void decode(SoundAndMusic, Settings& settings, char c) {
    const std::optional<int> value = digitValue(c);
    // Digits 4..9 are ignored like non-digits, keeping both flags.
    if (!value || *value >= static_cast<int>(kSoundMusicCodes.size())) return;
    std::tie(settings.soundOn, settings.musicOn) = kSoundMusicCodes[static_cast<std::size_t>(*value)];
}

template <class Record, class Code, std::size_t N>
std::string writeCodeString(const std::array<Code, N>& codes, const Record& record, std::size_t length) {
    // Prefilled with kNoCode, so positions past N stay '#'; length must be at least N for the
    // indexing below.
    std::string text(length, kNoCode);
    for (std::size_t i = 0; i < N; ++i)
        text[i] = std::visit([&](const auto& code) { return encode(code, record); }, codes[i]);
    return text;
}

// A position is read only when the string reaches it.
template <class Record, class Code, std::size_t N>
void readCodeString(const std::array<Code, N>& codes, Record& record, std::string_view text) {
    for (std::size_t i = 0; i < std::min(N, text.size()); ++i)
        std::visit([&](const auto& code) { decode(code, record, text[i]); }, codes[i]);
}

// A whole decimal number in range; nothing else around it.
std::optional<int> parseNumber(std::string_view text, IntRange range) {
    int value = 0;
    // from_chars takes a leading minus but no plus sign or spaces, so "+5" and " 5" fail; the end
    // check rejects trailing text such as "12a".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !range.contains(value))
        return std::nullopt;
    return value;
}

std::string writeNumber(int value, IntRange range, int fallback) {
    return std::to_string(range.contains(value) ? value : fallback);
}

// Two digits with a leading zero for values 0..99, so 7 gives "07"; callers pass only
// range-checked values.
std::string twoDigits(int value) { return {digitCode(value / 10), digitCode(value % 10)}; }

// Texts of the file: their length in Windows-1251 characters, of which the reader keeps at most
// maxLength, and no control characters (a line break would split the line).
struct TextRule {
    // Counted in bytes of the Windows-1251 form, one byte per character.
    std::size_t minLength;
    std::size_t maxLength;
};
// npos as the maximum means nothing is cut; face names need at least two characters.
constexpr TextRule kPlainText{1, std::string_view::npos};
constexpr TextRule kFaceText{2, std::string_view::npos};
constexpr TextRule kNickText{1, kNickMaxLength};
constexpr TextRule kCityText{1, kCityMaxLength};

// Catches the C0 controls, CR and LF among them, and DEL; bytes from 0x80 up are Windows-1251
// letters and pass.
bool hasControlByte(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// The text of a line as UTF-8, or nothing when the line fails the rule.
std::optional<std::string> readText(std::string_view line, TextRule rule) {
    // Cut first and then checked, so an overlong nick or city is shortened rather than refused.
    const std::string_view kept = line.substr(0, rule.maxLength);
    if (kept.size() < rule.minLength || hasControlByte(kept)) return std::nullopt;
    return cp1251ToUtf8(kept);
}

// A text's line as the reader takes it back, or nothing when it would fail the rule.
std::optional<std::string> encodeText(std::string_view text, TextRule rule) {
    // Fails when Windows-1251 cannot hold a character; the same cut and checks as readText follow,
    // so an accepted result reads back as the cut text.
    std::optional<std::string> bytes = utf8ToCp1251(text);
    if (!bytes) return std::nullopt;
    bytes->resize(std::min(bytes->size(), rule.maxLength));
    if (bytes->size() < rule.minLength || hasControlByte(*bytes)) return std::nullopt;
    return bytes;
}

std::string writeText(std::string_view text, TextRule rule, std::string_view fallback) {
    if (std::optional<std::string> bytes = encodeText(text, rule)) return *bytes;
    // The default comes from a default-constructed Settings and must pass the rule itself, because
    // its optional is dereferenced without a check.
    return *encodeText(fallback, rule);
}

std::string_view serviceAddressOr(std::string_view address, std::string_view fallback) {
    return isServiceAddress(address) ? address : fallback;
}

// Anything but 'W', such as '#' or a lowercase 'w', becomes 'M'.
char sexOrDefault(char sex) { return sex == 'W' ? 'W' : 'M'; }

// Built once on first use and shared by every save as the source of fallback values.
const Settings& defaults() {
    static const Settings settings;
    return settings;
}

// Line numbers count from 1.
constexpr std::size_t kGeneralLine = 2;
constexpr std::size_t kCardDesignLine = 4;
constexpr std::size_t kDecksLine = 6;
constexpr std::size_t kRulesLine = 8;
// The marker lines before this one are never read by loadSettings.
constexpr std::size_t kFirstFaceLine = 10;

// Lines end in CR LF; a lone LF or CR also ends one. Only the first maxLines lines are split off.
std::vector<std::string_view> splitLines(std::string_view bytes, std::size_t maxLines) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Stops once the bytes are used up, so a final line end adds no empty line: "a\r\n" gives only
    // "a".
    while (start < bytes.size() && lines.size() < maxLines) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end;
        // No terminator was left, so the last line has been taken.
        if (start == bytes.size()) break;
        // CR followed by LF is one end, and a CR followed by anything else ends a line alone;
        // "a\r\r\nb" gives "a", "", "b".
        const bool crLf = bytes[start] == '\r' && start + 1 < bytes.size() && bytes[start + 1] == '\n';
        start += crLf ? 2 : 1;
    }
    return lines;
}

// The lines from the fonts on: each takes its value only when it passes its test, and the first line
// that fails ends the reading.
class Chain {
public:
    // lines_ is held by reference, so the vector must outlive the chain; firstLine counts from 1.
    Chain(const std::vector<std::string_view>& lines, std::size_t firstLine) : lines_(lines), next_(firstLine) {}

    template <class Test>
    void take(Test test) {
        // After the first failure no test runs, so later fields keep what they hold, yet next_
        // still advances to keep positions aligned. Indexing relies on the caller having checked
        // the line count.
        if (intact_) intact_ = test(lines_[next_ - 1]);
        ++next_;
    }
    // A marker line that is only counted.
    void skip() { ++next_; }

    void text(std::string& field, TextRule rule) {
        // A text failing its rule leaves the field unchanged, because assign writes only a present
        // value.
        take([&](std::string_view line) { return assign(field, readText(line, rule)); });
    }
    void number(int& field, IntRange range) {
        take([&](std::string_view line) { return assign(field, parseNumber(line, range)); });
    }
    void marker() {
        // Checks only that the line is non-empty; its wording is not compared.
        take([](std::string_view line) { return !line.empty(); });
    }
    // An address that is not one (an enciphered form, say) gives way to our own default.
    void serviceAddress(std::string& field, std::string_view fallback) {
        // The field is set to the line or the fallback before the result is known, and only an
        // empty line fails.
        take([&](std::string_view line) {
            field = serviceAddressOr(line, fallback);
            return !line.empty();
        });
    }

private:
    template <class T>
    static bool assign(T& field, std::optional<T> value) {
        // Moves the value in only when it exists; the result tells take whether the line passed.
        if (value) field = std::move(*value);
        return value.has_value();
    }

    const std::vector<std::string_view>& lines_;
    std::size_t next_;
    // Once false, it stays false for the rest of the chain.
    bool intact_ = true;
};

void readChain(Settings& settings, const std::vector<std::string_view>& lines) {
    Chain chain(lines, kFirstFaceLine);
    // All faces come first and then all scales, the order saveSettings writes them in.
    for (FontSlot& slot : settings.fonts) chain.text(slot.face, kFaceText);
    for (FontSlot& slot : settings.fonts) chain.number(slot.scalePercent, kFontScaleRange);
    chain.marker();
    chain.text(settings.peerAddress, kPlainText);
    chain.text(settings.peerPort, kPlainText);
    chain.marker();
    chain.take([&](std::string_view line) {
        // Line "123" gives picture 12 from the first two characters and variant 3 from the third,
        // and anything after is ignored; "12" alone fails for want of a variant.
        const auto picture = parseNumber(line.substr(0, 2), kBackgroundPictureRange);
        const auto variant = line.size() >= 3 ? parseNumber(line.substr(2, 1), kBackgroundVariantRange) : std::nullopt;
        // Both fields are set together or not at all, and a failure here ends the chain.
        if (!picture || !variant) return false;
        settings.backgroundPicture = *picture;
        settings.backgroundVariant = *variant;
        return true;
    });
    chain.marker();
    chain.text(settings.playerName, kPlainText);
    chain.skip();  // unlike the three markers before it, the top-ten marker is not tested
    chain.serviceAddress(settings.topTenAddress, kDefaultTopTenAddress);
    chain.text(settings.nick, kNickText);
    chain.take([&](std::string_view line) {
        // An unknown code still passes when the line is non-empty: the field keeps its value and
        // reading goes on.
        if (isCountryCode(line)) settings.countryCode = line;
        return !line.empty();
    });
    chain.text(settings.city, kCityText);
    chain.take([&](std::string_view line) {
        // Only the first character matters: "Woman" reads as 'W' and "x" as 'M'.
        if (!line.empty()) settings.sex = sexOrDefault(line.front());
        return !line.empty();
    });
    chain.serviceAddress(settings.statAddress, kDefaultStatAddress);
    chain.skip();  // nor is the GIF marker
    chain.take([&](std::string_view line) {
        // Any non-empty line other than kGifOn reads as off and still passes.
        settings.saveGamesAsGif = line == kGifOn;
        return !line.empty();
    });
    chain.number(settings.gifSource, kGifSourceRange);
    chain.number(settings.gifFrameDelayMs, kGifFrameDelayRange);
}

}  // namespace

Settings loadSettings(std::string_view bytes) {
    Settings settings;
    // Lines beyond the limit are neither split off nor read.
    const std::vector<std::string_view> lines = splitLines(bytes, kSettingsLineCount);
    // From here on, line(n) may index any of the lines the format holds.
    if (lines.size() < kSettingsLineCount) return settings;
    const auto line = [&](std::size_t number) { return lines[number - 1]; };

    readCodeString(kGeneralCodes, settings, line(kGeneralLine));
    if (const auto design = parseNumber(line(kCardDesignLine), kCardDesignRange)) settings.cardDesign = *design;

    // A line of backs too short to hold its three digits ends the reading.
    const std::string_view decks = line(kDecksLine);
    if (decks.size() <= 2) return settings;
    // "071" gives back design 7 and sameBack true; a third character other than '1' means false,
    // and an invalid pair keeps the default back.
    if (const auto back = parseNumber(decks.substr(0, 2), kBackDesignRange)) settings.backDesign = *back;
    settings.sameBack = decks[2] == '1';

    readCodeString(kRuleCodes, settings.rules, line(kRulesLine));
    readChain(settings, lines);
    return settings;
}

std::string saveSettings(const Settings& settings) {
    // Each refused value is replaced by the same field of a default record.
    const Settings& fallback = defaults();
    std::vector<std::string> lines;
    lines.reserve(kSettingsLineCount);
    const auto add = [&](std::string line) { lines.push_back(std::move(line)); };

    // Only the markers inside the chain are checked on reading, and then only for being non-empty.
    add("<# General>");
    // The length equals the number of codes, so every character comes from an encoder.
    add(writeCodeString(kGeneralCodes, settings, kGeneralCodes.size()));
    add("<# Cards>");
    add(writeNumber(settings.cardDesign, kCardDesignRange, fallback.cardDesign));
    add("<# Decks>");
    // An out-of-range back design falls back before twoDigits, which holds only two digits.
    add(twoDigits(kBackDesignRange.contains(settings.backDesign) ? settings.backDesign : fallback.backDesign) +
        (settings.sameBack ? '1' : '0'));
    add("<# Individual>");
    add(writeCodeString(kRuleCodes, settings.rules, kRuleStringLength));
    add("<# Fonts>");
    for (std::size_t slot = 0; slot < kFontSlotCount; ++slot)
        add(writeText(settings.fonts[slot].face, kFaceText, fallback.fonts[slot].face));
    for (std::size_t slot = 0; slot < kFontSlotCount; ++slot)
        add(writeNumber(settings.fonts[slot].scalePercent, kFontScaleRange, fallback.fonts[slot].scalePercent));
    add("<# IP & Port>");
    add(writeText(settings.peerAddress, kPlainText, fallback.peerAddress));
    add(writeText(settings.peerPort, kPlainText, fallback.peerPort));
    add("<# Background>");
    const bool backgroundValid = kBackgroundPictureRange.contains(settings.backgroundPicture) &&
                                 kBackgroundVariantRange.contains(settings.backgroundVariant);
    // Picture and variant fall back together, since the reader accepts the line only when both are
    // valid.
    const Settings& background = backgroundValid ? settings : fallback;
    add(twoDigits(background.backgroundPicture) + digitCode(background.backgroundVariant));
    add("<# Name Of Player>");
    add(writeText(settings.playerName, kPlainText, fallback.playerName));
    add("<# World Top Ten>");
    // The address is written as it stands; only what isServiceAddress refuses is replaced by the
    // default.
    add(std::string(serviceAddressOr(settings.topTenAddress, kDefaultTopTenAddress)));
    add(writeText(settings.nick, kNickText, fallback.nick));
    add(isCountryCode(settings.countryCode) ? settings.countryCode : fallback.countryCode);
    add(writeText(settings.city, kCityText, fallback.city));
    add(std::string(1, sexOrDefault(settings.sex)));
    add(std::string(serviceAddressOr(settings.statAddress, kDefaultStatAddress)));
    add("<# Save Games as GIF>");
    add(std::string(settings.saveGamesAsGif ? kGifOn : kGifOff));
    add(writeNumber(settings.gifSource, kGifSourceRange, fallback.gifSource));
    add(writeNumber(settings.gifFrameDelayMs, kGifFrameDelayRange, fallback.gifFrameDelayMs));

    std::string bytes;
    // Every line, the last included, ends in CR LF.
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace kirra
