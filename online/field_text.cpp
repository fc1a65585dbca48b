/*
 * Two checks on free text bound for a raw Fields body: fitsFieldsBody refuses control bytes (below
 * 0x20, and 0x7F), '&', '=' and anything Windows-1251 cannot carry, while requestPassword replaces
 * characters that would split a reply with '-'.
 */
#include "online/field_text.h"

#include <algorithm>

#include "engine/cp1251.h"

namespace kirra {

bool fitsFieldsBody(std::string_view text) {
    const bool control = std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    return !control && text.find_first_of("&=") == std::string_view::npos && utf8ToCp1251(text).has_value();
}

std::string requestPassword(std::string_view password) {
    std::string sent(password);
    std::replace_if(sent.begin(), sent.end(), [](char c) { return c == ' ' || c == '#' || c == '$'; }, '-');
    return sent;
}

}  // namespace kirra
