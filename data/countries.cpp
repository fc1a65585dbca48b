/*
 * Parses the compiled-in country table once, on first use, into one vector per continent, and
 * answers lookups by continent, by code or by number from it. A line becomes an entry only if it
 * has five tab-separated cells, a well-formed code, the required names, and a number equal to the
 * next free position of its continent. Blank lines and lines starting with '#' are skipped.
 * Because out-of-sequence rows are dropped, an entry's number is always its index in its vector,
 * and findCountry and countryCount rely on that.
 */
#include "data/countries.h"
#include "data/text_split.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "data/country_text.h"

namespace kirra {

namespace {

constexpr std::size_t kColumns = 5;

// Indexed by continent - 1, each in number order from entry 0.
using CountryTable = std::array<std::vector<Country>, kContinentCount>;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct CodeParts {
    int continent;
    int number;
};

// Accepts only the exact shape D-DDD, so "1-001" gives continent 1 and number 1. A continent digit
// of 0 or 7..9 passes this check and is rejected later by the callers' range checks.
std::optional<CodeParts> splitCode(std::string_view code) {
    if (code.size() != 5 || code[1] != '-' || !isDigit(code[0]) || !isDigit(code[2]) || !isDigit(code[3]) ||
        !isDigit(code[4]))
        return std::nullopt;
    return CodeParts{code[0] - '0', (code[2] - '0') * 100 + (code[3] - '0') * 10 + (code[4] - '0')};
}

// A row is taken only as the next entry of its continent, so the numbers stay the list positions.
void addRow(CountryTable& table, std::string_view line) {
    const std::vector<std::string_view> cells = splitText(line, '\t');
    if (cells.size() != kColumns) return;
    const std::optional<CodeParts> code = splitCode(cells[0]);
    if (!code || code->continent < 1 || code->continent > kContinentCount) return;
    std::vector<Country>& entries = table[static_cast<std::size_t>(code->continent - 1)];
    // A row out of order is dropped. If row 1-005 is missing, 1-006 and every later row of
    // continent 1 are dropped as well, unless a row numbered 005 appears further down.
    if (static_cast<std::size_t>(code->number) != entries.size()) return;
    // The English, Russian and one-word names must be present, and the one-word name may contain
    // no blank. The flag cell (cells[1]) may be empty.
    if (cells[2].empty() || cells[3].empty() || cells[4].empty() || cells[4].find(' ') != std::string_view::npos)
        return;
    entries.push_back(Country{code->continent, code->number, std::string(cells[0]), std::string(cells[1]),
                              std::string(cells[2]), std::string(cells[3]), std::string(cells[4])});
}

const CountryTable& table() {
    // A function-local static: the table is built on the first call and shared by every later
    // lookup.
    static const CountryTable countries = [] {
        CountryTable read;
        for (const std::string_view line : splitText(countryTableText(), '\n'))
            if (!line.empty() && line.front() != '#') addRow(read, line);
        return read;
    }();
    return countries;
}

bool isContinent(int continent) { return continent >= 1 && continent <= kContinentCount; }

}  // namespace

std::span<const Country> continentCountries(int continent) {
    if (!isContinent(continent)) return {};
    return table()[static_cast<std::size_t>(continent - 1)];
}

int countryCount(int continent) {
    const std::span<const Country> entries = continentCountries(continent);
    // Entry 0 is the unknown country, so a continent holding entries 0..34 reports 34. An empty
    // continent reports 0, not -1.
    return entries.empty() ? 0 : static_cast<int>(entries.size()) - 1;
}

const Country* findCountry(std::string_view code) {
    const std::optional<CodeParts> parts = splitCode(code);
    if (!parts) return nullptr;
    const std::span<const Country> entries = continentCountries(parts->continent);
    // The number is used directly as an index, which works because addRow kept positions. A number
    // beyond the continent's last entry gives nullptr.
    return static_cast<std::size_t>(parts->number) < entries.size() ? &entries[parts->number] : nullptr;
}

std::string countryCode(int continent, int number) {
    char code[16];
    std::snprintf(code, sizeof code, "%d-%03d", continent, number);
    return code;
}

const std::string& countryName(const Country& country, Language language) {
    return language == Language::Russian ? country.russian : country.english;
}

Word continentName(int continent) {
    constexpr std::array<Word, kContinentCount> kNames{Word::Europe,       Word::Asia,    Word::NorthAmerica,
                                                       Word::SouthAmerica, Word::Oceania, Word::Africa};
    // There is no range check here, so the continent must be 1..6 or the array index goes out of
    // bounds.
    return kNames[static_cast<std::size_t>(continent - 1)];
}

}  // namespace kirra
