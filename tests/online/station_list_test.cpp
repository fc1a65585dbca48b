/*
 * Runs parseStationList over single-byte station files, where each record is a line of '#'-ended
 * fields, and tests the two lookups over its result. Each damaged line is expected to drop alone,
 * leaving the rest usable. A file with nothing valid yields an empty list.
 */
#include "online/station_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cp1251.h"

namespace kirra {
namespace {

// Turns readable UTF-8 test text into the single-byte form the parser reads; since expected
// records hold UTF-8, parsing is expected to convert names back.
std::string cp1251(std::string_view utf8) { return utf8ToCp1251(utf8).value(); }

TEST(StationList, GoodLinesAreKeptAndDamagedOnesSkipped) {
    // The last three lines are appended after conversion, so their raw bytes reach the parser
    // unchanged. The final line shows that text after the last '#' and a missing line end are
    // tolerated.
    const std::string bytes = cp1251(
                                  "# Russian stations\r\n"
                                  "RUS#AVTO001#Авторадио Moscow#Russian Federation#http://a.example/live#"
                                  "RRADIO_LOGO_AVTORADIO#\r\n"
                                  "\r\n"
                                  "RUS#SHORT#Too short id#Russian Federation#http://b.example#LOGO#\n"
                                  "RUSS#LONGCODE#Bad code#Russian Federation#http://c.example#LOGO#\n"
                                  "UA0#KIEV001#Kyiv FM#Ukraine#http://d.example#LOGO#\n"
                                  "UA0#KIEV002#Missing fields#Ukraine#\n"
                                  "UA0#KIEV003##Ukraine#http://e.example#LOGO#\n"
                                  "UA0#KIEV004#No address#Ukraine##LOGO#\n") +
                              "UA0#KIEV005#Bell\x07#Ukraine#http://f.example#LOGO#\n"
                              "UA0#KIEV006#Bad\x98#Ukraine#http://g.example#LOGO#\n"
                              "USA#JAZZ001#Jazz#USA#http://h.example#LOGO_JAZZ#trailing";
    // Only three lines survive. A line is dropped for an identifier other than seven characters, a
    // code other than three, too few fields, an empty name or address, or a control or \x98 byte
    // in its name.
    const std::vector<RadioStation> expected{
        {"RUS", "AVTO001", "Авторадио Moscow", "Russian Federation", "http://a.example/live",
         "RRADIO_LOGO_AVTORADIO"},
        {"UA0", "KIEV001", "Kyiv FM", "Ukraine", "http://d.example", "LOGO"},
        {"USA", "JAZZ001", "Jazz", "USA", "http://h.example", "LOGO_JAZZ"},
    };
    EXPECT_EQ(parseStationList(bytes), expected);
}

TEST(StationList, NothingUsableGivesAnEmptyList) {
    // A line opening with '#' is a comment even when the rest is a well-formed record.
    for (const std::string bytes : {"", "\n\n", "# only comments\n#RUS#AVTO001#x#y#z#w#\n", "garbage\xFF bytes"})
        EXPECT_TRUE(parseStationList(bytes).empty()) << bytes;
}

TEST(StationList, CountryFilterAndTheLastMatchingIdentifierWins) {
    const std::vector<RadioStation> stations = parseStationList(
        "RUS#AAA0001#One#Russian Federation#http://1#L1#\n"
        "UA0#BBB0001#Two#Ukraine#http://2#L2#\n"
        "RUS#CCC0001#Three#Russian Federation#http://3#L3#\n"
        "RUS#AAA0001#One again#Russian Federation#http://4#L4#\n");
    // Country filtering keeps file order and duplicates, so the repeated AAA0001 makes three.
    const std::vector<RadioStation> russian = stationsOfCountry(stations, "RUS");
    ASSERT_EQ(russian.size(), 3u);
    EXPECT_EQ(russian[1].name, "Three");
    EXPECT_TRUE(stationsOfCountry(stations, "JAP").empty());

    ASSERT_NE(findStation(stations, "AAA0001"), nullptr);
    // findStation returns the last record with that identifier, and nullptr when none matches.
    EXPECT_EQ(findStation(stations, "AAA0001")->streamAddress, "http://4");
    EXPECT_EQ(findStation(stations, "BBB0001")->name, "Two");
    EXPECT_EQ(findStation(stations, "ZZZ0001"), nullptr);
}

}  // namespace
}  // namespace kirra
