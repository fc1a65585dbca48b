/*
 * Splits a text at each separator with empty pieces kept, so n separators give n + 1 pieces and an
 * empty text gives one empty piece.
 */
#include "data/text_split.h"

namespace kirra {

std::vector<std::string_view> splitText(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

}  // namespace kirra
