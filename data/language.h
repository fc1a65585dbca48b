#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kirra {

// The columns of the localisation table, in table order; the settings store this index.
enum class Language : unsigned char {
    English,
    Russian,
    German,
    French,
    Spanish,
    Chinese,
    Italian,
    Czech,
    Japanese,
    Korean,
};

inline constexpr std::size_t languageCount = 10;

// The language's own name, as the language list shows it.
std::string_view languageName(Language language);
// The suffix of pictures that carry text ("Eng", "Rus", …); Japanese and Korean use the English ones.
std::string_view pictureSuffix(Language language);
// The flag picture of the language list: "FlagO" and the suffix, "FlagOJap" and "FlagOKor".
std::string flagPicture(Language language);
// The suffix of the spoken card names: "Eng", "Rus", …, "Jap", "Kor".
std::string_view voiceSuffix(Language language);

}  // namespace kirra
