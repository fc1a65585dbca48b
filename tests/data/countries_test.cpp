/*
 * Checks the country table: every continent lists its countries numbered from 0, an Unknown entry
 * without a flag, and each entry's code, built by countryCode, finds that very entry again through
 * findCountry. Further tests pin the one-word and flag forms, look up sample codes, return the
 * English name for German, and take continent names from the word table.
 */
#include "data/countries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "data/words.h"
#include "engine/cp1251.h"

namespace kirra {
namespace {

TEST(Countries, EveryContinentListsItsCountriesAfterAnUnknownEntry) {
    // Counts leave out the Unknown entry, so each list holds one entry more.
    constexpr int kExpectedCounts[kContinentCount] = {48, 51, 35, 14, 23, 54};
    for (int continent = 1; continent <= kContinentCount; ++continent) {
        const auto entries = continentCountries(continent);
        ASSERT_EQ(countryCount(continent), kExpectedCounts[continent - 1]) << "continent " << continent;
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(kExpectedCounts[continent - 1] + 1));
        EXPECT_EQ(entries.front().english, "Unknown");
        EXPECT_EQ(entries.front().russian, "Неизвестная");
        EXPECT_TRUE(entries.front().flag.empty());
        for (int number = 0; number < static_cast<int>(entries.size()); ++number) {
            const Country& country = entries[static_cast<std::size_t>(number)];
            EXPECT_EQ(country.continent, continent);
            EXPECT_EQ(country.number, number);
            EXPECT_EQ(country.code, countryCode(continent, number));
            // Comparing addresses requires findCountry to return the entry inside the listed table
            // itself.
            EXPECT_EQ(findCountry(country.code), &country);
        }
    }
    // Continents 0 and 7 lie outside the table and yield an empty list and a count of 0.
    EXPECT_TRUE(continentCountries(0).empty());
    EXPECT_TRUE(continentCountries(7).empty());
    EXPECT_EQ(countryCount(7), 0);
}

TEST(Countries, NamesFlagsAndOneWordFormsAreUsable) {
    std::set<std::string> flags;
    for (int continent = 1; continent <= kContinentCount; ++continent) {
        for (const Country& country : continentCountries(continent)) {
            // The one-word form goes into the service's blank-separated, "$"-delimited records.
            const bool plain = std::all_of(country.oneWord.begin(), country.oneWord.end(), [](char c) {
                // Only printable ASCII without the blank and without any of $ * ~ # & = passes.
                return c > ' ' && c < 0x7F && std::string_view("$*~#&=").find(c) == std::string_view::npos;
            });
            EXPECT_TRUE(plain && !country.oneWord.empty()) << country.code << " " << country.oneWord;
            // Every Russian name, the Unknown one included, must be expressible in CP1251.
            EXPECT_TRUE(utf8ToCp1251(country.russian).has_value()) << country.code;
            // Entry 0 has no flag, so the flag rules start at number 1.
            if (country.number == 0) continue;
            EXPECT_TRUE(country.flag.size() == 2 && std::all_of(country.flag.begin(), country.flag.end(),
                                                                [](char c) { return c >= 'a' && c <= 'z'; }))
                << country.code << " flag " << country.flag;
            // Flags are two lowercase letters and no flag repeats across all continents.
            EXPECT_TRUE(flags.insert(country.flag).second) << "two countries with the flag " << country.flag;
        }
    }
}

TEST(Countries, LookUpByCode) {
    struct Expected {
        const char* code;
        const char* english;
        const char* russian;
        const char* oneWord;
        const char* flag;
    };
    // A code is the continent digit, a dash and a three-digit number; the one-word form may differ
    // from the English name, abbreviate it or join words with underscores.
    const Expected cases[] = {
        {"1-001", "Russia", "Россия", "Russia", "ru"},
        {"1-040", "Serbia-Montenegro", "Сербия и Черногория", "Serbia-Mont.", "cs"},
        {"1-048", "United Kingdom", "Великобритания", "United_Kingdom", "gb"},
        {"2-048", "United Arab Emirates", "Объединённые Арабские Эмираты", "UAE", "ae"},
        {"3-000", "Unknown", "Неизвестная", "Unknown", ""},
        {"3-034", "USA", "США", "USA", "us"},
        {"4-006", "Ecuador", "Эквадор", "Equador", "ec"},
        {"5-016", "Papua New Guinea", "Папуа — Новая Гвинея", "Papua_New_G.", "pg"},
        {"6-012", "Congo Republic", "Республика Конго", "Congo_Republic", "cg"},
        {"6-054", "Zimbabwe", "Зимбабве", "Zimbabwe", "zw"},
    };
    for (const Expected& e : cases) {
        const Country* country = findCountry(e.code);
        ASSERT_NE(country, nullptr) << e.code;
        EXPECT_EQ(country->english, e.english);
        EXPECT_EQ(country->russian, e.russian);
        EXPECT_EQ(country->oneWord, e.oneWord);
        EXPECT_EQ(country->flag, e.flag);
        EXPECT_EQ(countryName(*country, Language::Russian), e.russian);
        // German has no names of its own here and gets the English one.
        EXPECT_EQ(countryName(*country, Language::German), e.english);
    }
    // Refused: a number past Europe's 48, continents 7 and 0, numbers of two or four digits,
    // another separator, a trailing blank, an empty code and a leading minus.
    for (const char* code : {"1-049", "7-001", "0-000", "1-01", "1-0011", "1_001", "", "1-001 ", "-1-01"})
        EXPECT_EQ(findCountry(code), nullptr) << code;
}

TEST(Countries, ContinentNamesComeFromTheLocalisationTable) {
    // Index continent - 1 gives the Russian word expected for continents 1 to 6.
    const char* russian[] = {"Европа", "Азия", "Северная Америка", "Южная Америка", "Океания", "Африка"};
    for (int continent = 1; continent <= kContinentCount; ++continent)
        EXPECT_EQ(word(continentName(continent), Language::Russian), russian[continent - 1]);
    EXPECT_EQ(word(continentName(3), Language::English), "North America");
}

}  // namespace
}  // namespace kirra
