/*
 * Turns typed UTF-8 into the text a chat record carries by walking it one UTF-8 sequence at a
 * time: a sequence that converts to a single Windows-1251 name character keeps its UTF-8 bytes,
 * and any other sequence becomes one '_'. shownChatText undoes only the spacing, turning every '_'
 * into a space.
 */
#include "online/chat_text.h"

#include <algorithm>
#include <optional>

#include "engine/cp1251.h"
#include "online/name_validation.h"

namespace kirra {

namespace {

// Bytes of the UTF-8 sequence that starts `text`, or 1 for a byte that starts none.
std::size_t sequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 1;
    // A lead byte whose sequence runs past the end counts as one byte, so each byte of a truncated
    // sequence becomes its own '_'.
    if (length > text.size()) return 1;
    const bool continued = std::all_of(text.begin() + 1, text.begin() + static_cast<std::ptrdiff_t>(length),
                                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
    return continued ? length : 1;
}

bool isSafe(std::string_view character) {
    const std::optional<std::string> byte = utf8ToCp1251(character);
    // Only a sequence that converts to exactly one byte passes, so a Cyrillic letter such as 'я',
    // two bytes in UTF-8, is kept.
    return byte && byte->size() == 1 && isNameCharacter(static_cast<unsigned char>(byte->front()));
}

}  // namespace

std::string sentChatText(std::string_view typed) {
    std::string sent;
    while (!typed.empty()) {
        const std::string_view character = typed.substr(0, sequenceLength(typed));
        if (isSafe(character)) sent += character;
        else sent += '_';
        typed.remove_prefix(character.size());
    }
    return sent;
}

std::string shownChatText(std::string_view stored) {
    std::string shown(stored);
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return shown;
}

}  // namespace kirra
