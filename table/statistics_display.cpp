/*
 * Turns what the statistics service answered into what the box shows. The seven-row kFigures
 * table, indexed by figure number minus one, gives each figure its digit colour set, its icon, its
 * hint word and the text added when no reading came. statisticsFace combines a row with the
 * reading. digitPlacement and digitPicture tell the painter where each character of the value
 * stands and which picture it uses.
 */
#include "statistics_display.h"

#include <array>
#include <cmath>

#include "data/words.h"

namespace kirra {

namespace {

struct Figure {
    const char* colourSet;
    const char* icon;
    std::optional<Word> hint;  // the Qivs figure's hint is not translated
    const char* noConnect;     // appended when the service does not answer
    bool topTen;               // the value is the first row of a world top ten
};

// The rows must stay in figure order 1 to 7; the rows marked topTen are figures 3 to 5.
const std::array<Figure, kStatisticsFigures> kFigures{{
    {"GRClock", "Windows", Word::DynamicIqForWindowsPercent, ": NO CONNECT", false},
    {"GAClock", "Windows", Word::GamesPlayedWithPc, ": NO CONNECT", false},
    {"GGClock", "Windows", Word::BestWindowsPlayer, "NO CONNECT", true},
    {"GYClock", "Android", Word::BestAndroidPlayer, "NO CONNECT", true},
    {"GVClock", "Account48", Word::TheBestPlayerOfGamesFromUnderTheAccount, "NO CONNECT", true},
    {"GLClock", "GQivs128", std::nullopt, ": NO CONNECT", false},
    {"GNClock", "Account48", Word::ClubMembers, " NO CONNECT", false},
}};

// at() throws std::out_of_range for a figure outside 1..7 instead of reading past the table.
const Figure& figureOf(int figure) { return kFigures.at(static_cast<std::size_t>(figure - 1)); }

// Row n serves a value of n characters and gives the digit width, then each digit's left edge. For
// example, "42" uses width 20 at 38 and 58.
const std::array<DigitPlacement, 6> kPlacements{{
    {20, {50}},
    {20, {38, 58}},
    {20, {29, 49, 69}},
    {15, {27, 42, 57, 72}},
    {12, {28, 40, 52, 64, 76}},
    {9, {15, 24, 33, 42, 51, 60}},
}};

}  // namespace

int statisticsFigure(int minute, bool loggedIn) {
    // Minute 12 gives 12 % 7 + 1 = 6, the Qivs figure, which becomes 7 when no one is logged in.
    // Minute 13 gives 7 directly.
    const int k = minute % kStatisticsFigures + 1;
    return k == kQivsFigure && !loggedIn ? kClubMembersFigure : k;
}

CountText countText(long long count) {
    struct Unit {
        long long size;
        char letter;
    };
    // The largest unit is tried first, so the first match wins. The division truncates: 1,999,999
    // becomes "1" with 'M', and 999 stays "999" with letter 0.
    static constexpr Unit units[] = {{1'000'000'000, 'G'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const Unit& unit : units) {
        if (count >= unit.size) return {std::to_string(count / unit.size), unit.letter};
    }
    return {std::to_string(count), 0};
}

long long dynamicIq(long long wins, long long losses) {
    if (wins + losses == 0) return 0;
    // 3 wins and 1 loss give 100 / 4 = 25. llround rounds halves away from zero, so 1 loss in 8
    // games, which is 12.5, gives 13.
    return std::llround(double(losses) * 100 / double(wins + losses));
}

std::optional<DigitPlacement> digitPlacement(std::size_t length) {
    // A length of 0 or more than six characters gets no placement.
    if (length == 0 || length > kPlacements.size()) return std::nullopt;
    return kPlacements[length - 1];
}

std::string digitPicture(int figure, char digit) {
    // Any character other than a minus sign is used as it stands.
    return figureOf(figure).colourSet + std::string(1, digit == '-' ? 'M' : digit);
}

std::string figureIcon(int figure) { return figureOf(figure).icon; }

StatisticsFace statisticsFace(int figure, const std::optional<StatisticsReading>& reading, Language language) {
    const Figure& f = figureOf(figure);
    StatisticsFace face;
    face.figure = figure;
    // Figure 6 has no word, so its hint is the literal "Qivs".
    face.hint = f.hint ? std::string(word(*f.hint, language)) : "Qivs";
    if (!reading) {
        face.hint += f.noConnect;
        return face;
    }
    if (f.topTen) {
        // "#" means the top ten is empty. The hint gets the translated "No" and the value keeps
        // its default "00".
        if (reading->nick == "#") {
            face.hint += word(Word::No, language);
            return face;
        }
        face.hint += reading->nick;
        // Only figure 3 carries a country flag.
        if (figure == 3) face.flag = reading->country;
    }
    // Only figure 2 is shortened with a unit letter; every other figure shows the full number,
    // including any minus sign.
    if (figure == 2) {
        const CountText text = countText(reading->value);
        face.value = text.digits;
        face.letter = text.letter;
    } else {
        face.value = std::to_string(reading->value);
    }
    return face;
}

}  // namespace kirra
