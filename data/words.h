#pragma once

#include <string_view>

#include "data/language.h"
#include "data/word_ids.h"

namespace kirra {

// The text of a row in a language: UTF-8, '\n' for a line break. Untranslated cells fall back to English.
std::string_view word(Word row, Language language);

// The row's identifier as written in words.tsv, for logs and tests.
std::string_view wordIdentifier(Word row);

}  // namespace kirra
