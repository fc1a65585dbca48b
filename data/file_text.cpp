#include "data/file_text.h"

#include <algorithm>

#include "engine/cp1251.h"

namespace kirra {

namespace {

bool isControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The length of the UTF-8 sequence a lead byte starts; 1 for a stray byte, which then fails alone.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string toFileText(std::string_view utf8) {
    std::string bytes;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(utf8[at]));
        const std::optional<std::string> byte = utf8ToCp1251(utf8.substr(at, length));
        if (byte && byte->size() == 1 && !isControl(static_cast<unsigned char>(byte->front()))) bytes += *byte;
        at += length;
    }
    return bytes;
}

std::optional<std::string> fromFileText(std::string_view bytes) {
    if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return isControl(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return cp1251ToUtf8(bytes);
}

}  // namespace kirra
