#include "data/words.h"

#include "data/word_rows.h"

namespace kirra {

std::string_view word(Word row, Language language) {
    // An empty cell shows as empty text: there is no fallback to another language.
    return wordRows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(language)];
}

std::string_view wordIdentifier(Word row) {
    return wordRows[static_cast<std::size_t>(row)].identifier;
}

}  // namespace kirra
