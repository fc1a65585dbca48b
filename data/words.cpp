#include "data/words.h"

#include "data/word_rows.h"

namespace kirra {

std::string_view cellOrEnglish(const WordRow& row, Language language) {
    const std::string_view cell = row.cells[static_cast<std::size_t>(language)];
    const bool mayFallBack = language != Language::English && language != Language::Russian;
    return cell.empty() && mayFallBack ? row.cells[static_cast<std::size_t>(Language::English)] : cell;
}

std::string_view word(Word row, Language language) {
    return cellOrEnglish(wordRows[static_cast<std::size_t>(row)], language);
}

std::string_view wordIdentifier(Word row) {
    return wordRows[static_cast<std::size_t>(row)].identifier;
}

}  // namespace kirra
