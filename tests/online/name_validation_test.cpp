/*
 * Checks validateName against a table of texts, each paired with a name kind and two expected
 * results. Each row is run twice: once without a window argument, which fills the passport column,
 * and once with NameWindow::Account. One row therefore states both windows' rules side by side.
 * Every result is Invalid, Latin or Cyrillic.
 */
#include "online/name_validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kirra {
namespace {

// Short aliases keep each table row on one line.
constexpr auto Invalid = NameValidity::Invalid;
constexpr auto Cyrillic = NameValidity::Cyrillic;
constexpr auto Latin = NameValidity::Latin;

// One table row: the text, its kind, the validity expected with no window (passport) and the
// validity expected in the account window.
struct NameCase {
    std::string text;
    NameKind kind;
    NameValidity passport;
    NameValidity account;
};

// Concatenates piece times times. With a Cyrillic piece the byte length doubles while the
// character count the limits check stays at times: repeated("ж", 12) is 24 bytes but 12
// characters.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The rows fix the limits per kind: a nick takes 2 to 12 characters, a city up to 15, a password 4
// to 12, an e-mail up to 30 (28 letters plus "@x"), and only a keystroke may be a single
// character.
TEST(NameValidation, LengthsCharactersAndScriptsByKindAndWindow) {
    using K = NameKind;
    const std::vector<NameCase> cases{
        // Empty and single characters: only a keystroke may be one character long.
        {"", K::Nick, Invalid, Invalid},
        {"", K::Keystroke, Invalid, Invalid},
        {"a", K::Nick, Invalid, Invalid},
        {"a", K::City, Invalid, Invalid},
        {"a", K::EMail, Invalid, Invalid},
        {"a", K::Keystroke, Latin, Latin},
        {"я", K::Keystroke, Cyrillic, Cyrillic},
        {" ", K::Keystroke, Invalid, Invalid},
        {"ab", K::Nick, Latin, Latin},
        // Limits count characters, not the two bytes of a Cyrillic letter in UTF-8.
        {repeated("x", 12), K::Nick, Latin, Latin},
        {repeated("x", 13), K::Nick, Invalid, Invalid},
        {repeated("ж", 12), K::Nick, Cyrillic, Invalid},
        {repeated("ж", 13), K::Nick, Invalid, Invalid},
        {repeated("x", 15), K::City, Latin, Latin},
        {repeated("ж", 15), K::City, Cyrillic, Cyrillic},
        {repeated("x", 16), K::City, Invalid, Invalid},
        {"abc", K::Password, Invalid, Invalid},
        {"abcd", K::Password, Latin, Latin},
        {repeated("9", 12), K::Password, Latin, Latin},
        {repeated("9", 13), K::Password, Invalid, Invalid},
        {repeated("m", 28) + "@x", K::EMail, Latin, Latin},
        {repeated("m", 29) + "@x", K::EMail, Invalid, Invalid},
        // A nick with a space; a Cyrillic nick is for the passport only.
        {"Big Ben", K::Nick, Invalid, Invalid},
        {"Вася", K::Nick, Cyrillic, Invalid},
        {"Ёлка", K::Nick, Cyrillic, Invalid},
        {"ёж_01", K::Password, Cyrillic, Invalid},
        {"Вася", K::City, Cyrillic, Cyrillic},
        {"Санкт-Петербург", K::City, Cyrillic, Cyrillic},
        {"V(2).!,-_@", K::Nick, Latin, Latin},
        // Characters outside the set, even where Windows-1251 has them.
        {"a#b", K::Nick, Invalid, Invalid},
        {"a$b", K::Nick, Invalid, Invalid},
        {"a&b", K::City, Invalid, Invalid},
        {"a=b", K::City, Invalid, Invalid},
        {"a/b", K::Nick, Invalid, Invalid},
        {"a\tb", K::Nick, Invalid, Invalid},
        {"«ab»", K::Nick, Invalid, Invalid},
        {"Київ", K::City, Invalid, Invalid},
        {"Zürich", K::City, Invalid, Invalid},
        {"東京", K::City, Invalid, Invalid},
        {"ab\xC3", K::Nick, Invalid, Invalid},
        // The e-mail's "@": after the first character and not at the end.
        {"a@b", K::EMail, Latin, Latin},
        {"@ab", K::EMail, Invalid, Invalid},
        {"ab@", K::EMail, Invalid, Invalid},
        {"@a@b", K::EMail, Invalid, Invalid},
        {"ab", K::EMail, Invalid, Invalid},
        {"я@mail.ru", K::EMail, Cyrillic, Invalid},
        {"@", K::Keystroke, Latin, Latin},
    };
    // The kind is streamed as an int so that a failing row names it.
    for (const NameCase& c : cases) {
        EXPECT_EQ(validateName(c.text, c.kind), c.passport) << c.text << " kind " << static_cast<int>(c.kind);
        // In the account window Cyrillic is refused for nicks, passwords and e-mails but still
        // passes for cities and keystrokes.
        EXPECT_EQ(validateName(c.text, c.kind, NameWindow::Account), c.account)
            << c.text << " kind " << static_cast<int>(c.kind) << " in the account window";
    }
}

}  // namespace
}  // namespace kirra
