#pragma once

#include <cstddef>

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

}  // namespace kirra
