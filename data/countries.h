#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/language.h"
#include "data/word_ids.h"

namespace kirra {

// The passport's countries, from data/countries.tsv: each continent 1..6 numbers its countries
// from 1, and its entry 0 is an unknown country of it. A code is the continent digit, "-" and
// the three-digit number: "1-001" is Russia.
inline constexpr int kContinentCount = 6;

struct Country {
    int continent = 0;
    int number = 0;
    std::string code;     // "3-034"
    std::string flag;     // ISO 3166 letters of the flag picture, lower case; empty for an unknown country
    std::string english;  // shown in every language but Russian
    std::string russian;
    std::string oneWord;  // what the service receives: no blanks
};

// The continent's entries in number order, entry 0 first; empty for a continent outside 1..6.
std::span<const Country> continentCountries(int continent);

// The highest country number of a continent; 0 outside 1..6.
int countryCount(int continent);

// The entry of a code; nullptr for anything that is not the code of an entry.
const Country* findCountry(std::string_view code);

// "3-034" for continent 3, entry 34.
std::string countryCode(int continent, int number);

// The name shown in a language.
const std::string& countryName(const Country& country, Language language);

// The localisation row of a continent; continent must be 1..6.
Word continentName(int continent);

}  // namespace kirra
