/*
 * Turns UTF-8 fields into the two body styles the service reads. One is raw name=value text
 * converted to Windows-1251 in a single step; the other is percent-encoded Windows-1251 bytes
 * joined with "&&".
 */
#include "request_body.h"

#include "engine/cp1251.h"

namespace kirra {

namespace {

bool isRawSafe(std::string_view text) {
    return text.find_first_of("&=") == std::string_view::npos;
}

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Every byte outside the unreserved set becomes "%" followed by two uppercase hex digits; the byte
// 0xE0 gives "%E0".
std::optional<std::string> percentEncoded(std::string_view text) {
    const auto bytes = utf8ToCp1251(text);
    if (!bytes) return std::nullopt;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : *bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> fieldsBody(const std::vector<BodyField>& fields) {
    std::string text;
    for (const auto& field : fields) {
        if (!isRawSafe(field.name) || !isRawSafe(field.value)) return std::nullopt;
        // "&" goes only between fields, so an empty field list gives an empty body.
        if (!text.empty()) text += '&';
        text += field.name + '=' + field.value;
    }
    // The whole joined text is converted at once, so one unencodable character in any field fails
    // the entire body.
    return utf8ToCp1251(text);
}

std::optional<std::string> formBody(const std::vector<BodyField>& fields) {
    std::string body;
    for (const auto& field : fields) {
        const auto name = percentEncoded(field.name);
        const auto value = percentEncoded(field.value);
        if (!name || !value) return std::nullopt;
        if (!body.empty()) body += "&&";
        body += *name + '=' + *value;
    }
    return body;
}

}  // namespace kirra
