#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/language.h"

namespace kirra {

// The box under the right candle shows one of seven service figures, chosen by the minute.
inline constexpr int kStatisticsFigures = 7;
inline constexpr int kQivsFigure = 6;
inline constexpr int kClubMembersFigure = 7;

// Figure k = minute mod 7 + 1; the Qivs balance needs a logged-in account, else the club members.
int statisticsFigure(int minute, bool loggedIn);

// A count of games with the PC: up to 999 as it is, then in thousands, millions or billions,
// truncated, with the letter 'K', 'M' or 'G' (0 for none).
struct CountText {
    std::string digits;
    char letter = 0;
    friend bool operator==(const CountText&, const CountText&) = default;
};
CountText countText(long long count);

// Dynamic IQ: the people's losses in percent of their games, 0 without games.
long long dynamicIq(long long wins, long long losses);

// Where the digit pictures of a value stand in the box (all at y 15, 40 high): narrower and
// closer the longer the value; nothing for values longer than six characters.
inline constexpr int kDigitTop = 15;
inline constexpr int kDigitHeight = 40;
struct DigitPlacement {
    int width = 0;
    std::vector<int> lefts;
    friend bool operator==(const DigitPlacement&, const DigitPlacement&) = default;
};
std::optional<DigitPlacement> digitPlacement(std::size_t length);

// The digit picture of a figure's colour set ("GRClock7"); a minus sign is the set's "M".
std::string digitPicture(int figure, char digit);
// The 16 x 16 icon at (10, 10) of the box.
std::string figureIcon(int figure);

// What the service answered for a figure.
struct StatisticsReading {
    // 1: the dynamic IQ; 2: games with the PC; 3-5: the score of the top ten's first row;
    // 6: the Qivs balance; 7: the number of club members.
    long long value = 0;
    std::string nick;  // 3-5: the first row's nick, "#" when the list is empty
    std::string country{};  // 3: the first row's country code, whose flag the box shows
};

// What the box shows for a figure; nothing read means the service did not answer.
struct StatisticsFace {
    int figure = kClubMembersFigure;
    std::string value = "00";
    char letter = 0;   // figure 2's K, M or G
    std::string hint;  // UTF-8
    std::string flag;  // figure 3: the country code of the flag drawn at (90, 10)
    friend bool operator==(const StatisticsFace&, const StatisticsFace&) = default;
};
StatisticsFace statisticsFace(int figure, const std::optional<StatisticsReading>& reading, Language language);

}  // namespace kirra
