#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace kirra {

// The records the club's service fills. Texts are UTF-8 in memory; the request codecs convert
// them to and from Windows-1251. Every default is what a request leaves in a field its reply
// does not carry: integers 0, ratings 0.0, texts "#".

inline constexpr char kNoText[] = "#";
inline constexpr char kUnknownDate[] = "00.00.0000";

// The public profile: fourteen texts in the order the profile requests send and read them.
struct TInfo14 {
    enum Field : std::size_t {
        Name1,
        Name2,
        About,
        Telephone,
        EMailO,
        WebSite,
        Skype,
        OK,
        VK,
        Telegram,
        FaceBook,
        Twitter,
        Instagramm,
        YouTube,
    };
    static constexpr std::size_t kCount = 14;

    std::array<std::string, kCount> fields{kNoText, kNoText, kNoText, kNoText, kNoText, kNoText, kNoText,
                                           kNoText, kNoText, kNoText, kNoText, kNoText, kNoText, kNoText};

    std::string& operator[](Field field) { return fields[field]; }
    const std::string& operator[](Field field) const { return fields[field]; }

    friend bool operator==(const TInfo14&, const TInfo14&) = default;
};

// The logged-in club account.
struct TQivUser {
    std::string nick = kNoText;
    std::string pw = kNoText;       // in clear
    std::string city = kNoText;
    std::string country1 = kNoText;  // the country's one-word name
    std::string country2 = kNoText;  // the five-character country code, "1-001"
    char sex = 'M';
    std::string email = kNoText;
    std::string dateR = kUnknownDate;
    std::string r01 = kNoText;
    std::string r02 = kNoText;
    std::string r03 = kNoText;
    int r04 = 0;  // the Qivs balance as last read
    int r05 = 0;
    int r06 = 0;
    std::string pwC = kNoText;  // the password as the local user file keeps it
    TInfo14 info;

    friend bool operator==(const TQivUser&, const TQivUser&) = default;
};

// The account game record: what the rating of the club's account players is made of.
struct TQivGame {
    int kon = 0;       // account games played in all
    int score = 0;     // running score of the current cycle
    int sessions = 0;  // completed cycles
    double rating = 0.0;
    char playNow = 'N';
    int r1 = 0;
    std::string r2 = kNoText;
    int place = 0;  // among the account players, from the account place request
    int best = 0;   // best cycle score
    int konL = 0;   // games played in the current cycle, 0 to 24

    friend bool operator==(const TQivGame&, const TQivGame&) = default;
};

// One row of a world top ten (and one chat message).
struct TQivRecord {
    int rid = 0;
    int gid = 0;
    int score = 0;
    std::string nick = kNoText;
    std::string country = kNoText;
    std::string city = kNoText;
    std::string r07 = kNoText;  // the sex letter in a top-ten row
    std::string r08 = kNoText;  // the program version in a top-ten row
    std::string r09 = kNoText;
    std::string r10 = "#*";
    int place = 0;

    friend bool operator==(const TQivRecord&, const TQivRecord&) = default;
};

// One row of the account players' top list.
struct TQivTop10 {
    std::string nick = kNoText;
    std::string city = kNoText;
    std::string country = kNoText;  // the country code
    char sex = 'M';
    double rating = 0.0;

    friend bool operator==(const TQivTop10&, const TQivTop10&) = default;
};

inline constexpr std::size_t kGameCounterCount = 12;

// The world statistics of one game number.
struct TQivStat {
    int gid = 0;
    int stat1 = 0;  // starts
    int stat2 = 0;  // unique starts
    int stat3 = 0;  // likes
    std::string stat4 = kNoText;  // the nick of the last like
    std::array<int, kGameCounterCount> statX{};  // the totals of the game counters R1..R12
    int statY = 0;
    std::string statZ = kNoText;

    friend bool operator==(const TQivStat&, const TQivStat&) = default;
};

}  // namespace kirra
