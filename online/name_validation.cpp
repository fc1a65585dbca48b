/*
 * Classifies a typed name after converting it to Windows-1251, where each allowed character is one
 * byte. To pass, the text must convert, stay within the length limits for its kind and use only
 * name characters; an e-mail must also hold an '@' after its first byte and must not end with one.
 * Passing texts are Latin when they hold no Cyrillic byte and Cyrillic otherwise. Cyrillic is
 * refused for a nick, password or e-mail in the account window.
 */
#include "online/name_validation.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/cp1251.h"

namespace kirra {

namespace {

struct LengthLimits {
    std::size_t min;
    std::size_t max;
};

// Indexed by NameKind. Every allowed character is one Windows-1251 byte, so bytes count characters.
constexpr LengthLimits kLimits[] = {
    {2, 12},                                       // nick
    {2, 15},                                       // city
    {4, 12},                                       // password
    {2, 30},                                       // e-mail
    {1, std::numeric_limits<std::size_t>::max()},  // keystroke
};

// Windows-1251 puts the Cyrillic letters at 0xC0 to 0xFF, with Ё and ё outside that run, so
// isCyrillic needs all three tests.
constexpr unsigned char kCapitalYo = 0xA8, kSmallYo = 0xB8, kFirstCyrillic = 0xC0;  // Ё, ё, А

bool isCyrillic(unsigned char byte) { return byte >= kFirstCyrillic || byte == kCapitalYo || byte == kSmallYo; }

}  // namespace

bool isNameCharacter(unsigned char byte) {
    constexpr std::string_view kMarks = "!(),-.@_";
    const bool latin = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    const bool digit = byte >= '0' && byte <= '9';
    return latin || digit || isCyrillic(byte) || kMarks.find(static_cast<char>(byte)) != std::string_view::npos;
}

namespace {

bool hasMailShape(std::string_view bytes) {
    const std::size_t at = bytes.find('@');
    return at != std::string_view::npos && at > 0 && bytes.back() != '@';
}

bool mustBeLatin(NameKind kind, NameWindow window) {
    return window == NameWindow::Account &&
           (kind == NameKind::Nick || kind == NameKind::Password || kind == NameKind::EMail);
}

}  // namespace

NameValidity validateName(std::string_view text, NameKind kind, NameWindow window) {
    const std::optional<std::string> bytes = utf8ToCp1251(text);
    if (!bytes) return NameValidity::Invalid;
    // The kind's enumerator value indexes kLimits, so NameKind and the table must stay in the same
    // order; a keystroke only needs at least one byte.
    const LengthLimits limits = kLimits[static_cast<std::size_t>(kind)];
    if (bytes->size() < limits.min || bytes->size() > limits.max) return NameValidity::Invalid;
    const auto allowed = [](char c) { return isNameCharacter(static_cast<unsigned char>(c)); };
    if (!std::all_of(bytes->begin(), bytes->end(), allowed)) return NameValidity::Invalid;
    if (kind == NameKind::EMail && !hasMailShape(*bytes)) return NameValidity::Invalid;
    const bool cyrillic =
        std::any_of(bytes->begin(), bytes->end(), [](char c) { return isCyrillic(static_cast<unsigned char>(c)); });
    if (!cyrillic) return NameValidity::Latin;
    return mustBeLatin(kind, window) ? NameValidity::Invalid : NameValidity::Cyrillic;
}

}  // namespace kirra
