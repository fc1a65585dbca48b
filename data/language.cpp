/*
 * Maps each Language to its display name, picture suffix and own suffix. Every lookup goes through
 * column, which indexes kColumns by the enum's value.
 */
#include "language.h"

#include <array>

namespace kirra {

namespace {

struct LanguageColumn {
    std::string_view name;
    std::string_view pictureSuffix;
    std::string_view ownSuffix;  // flags and voices: every language its own
};

// Rows follow the order of Language; Japanese and Korean share the "Eng" pictures but keep their
// own flags and voices.
constexpr std::array<LanguageColumn, languageCount> kColumns{{
    {"English", "Eng", "Eng"},
    {"Русский", "Rus", "Rus"},
    {"Deutsch", "Deu", "Deu"},
    {"Français", "Fra", "Fra"},
    {"Español", "Spa", "Spa"},
    {"中文", "Chi", "Chi"},
    {"Italiano", "Ita", "Ita"},
    {"Čeština", "Cze", "Cze"},
    {"日本語", "Eng", "Jap"},
    {"한국어", "Eng", "Kor"},
}};

const LanguageColumn& column(Language language) {
    // The modulo keeps any enum value, even one past Korean, inside the table.
    return kColumns[static_cast<std::size_t>(language) % languageCount];
}

}  // namespace

std::string_view languageName(Language language) { return column(language).name; }
std::string_view pictureSuffix(Language language) { return column(language).pictureSuffix; }
std::string flagPicture(Language language) { return "FlagO" + std::string(column(language).ownSuffix); }
std::string_view voiceSuffix(Language language) { return column(language).ownSuffix; }

}  // namespace kirra
