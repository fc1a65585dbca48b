#pragma once

#include <array>
#include <string_view>

#include "data/language.h"
#include "data/word_ids.h"

namespace kirra {

// The compiled-in localisation table; generated from words.tsv at build time.
struct WordRow {
    std::string_view identifier;
    std::array<std::string_view, languageCount> cells;
};

extern const std::array<WordRow, wordCount> wordRows;

}  // namespace kirra
