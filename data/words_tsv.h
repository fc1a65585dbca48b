#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/language.h"

namespace kirra {

// One line of words.tsv: the row's identifier and its ten cells, escapes already decoded.
struct WordsTableRow {
    int line = 0;
    std::string identifier;
    std::array<std::string, languageCount> cells;
};

struct WordsTableError {
    int line = 0;  // 1-based; 0 when the whole text is at fault
    std::string message;
};

struct WordsTableParse {
    std::vector<WordsTableRow> rows;
    std::optional<WordsTableError> error;  // set on the first damaged line; rows are then incomplete
};

// Reads the localisation table: one row per line, identifier and ten cells separated by tabs,
// LF line ends, UTF-8. In a cell "\n" stands for a line break and "\\" for a backslash.
// Identifiers are UpperCamelCase and unique; the English cell, the fallback of every other, is never empty.
WordsTableParse parseWordsTable(std::string_view text);

}  // namespace kirra
