/*
 * fitsFieldsBody accepts Latin and Cyrillic text, spaces, the empty string and punctuation such as
 * ".~#*$". It rejects "&", "=", other scripts, a newline, "\x7F" and the raw-byte case.
 * requestPassword turns each blank, "#" and "$" into one hyphen and keeps every other character,
 * Cyrillic included.
 */
#include "online/field_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kirra {
namespace {

TEST(FieldText, OnlyTextThatKeepsTheFieldsBodyWhole) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"Moscow", true},
        {"Санкт-Петербург", true},
        {"", true},
        {"a b.~#*$", true},
        {"Tom&Jerry", false},
        {"x=1", false},
        {"東京", false},
        {"two\nlines", false},
        {"\x7F", false},
        {"ab\xC3", false},
    };
    for (const auto& [text, fits] : cases) EXPECT_EQ(fitsFieldsBody(text), fits) << text;
}

TEST(FieldText, PasswordBlanksHashesAndDollarsBecomeHyphens) {
    EXPECT_EQ(requestPassword("a b#c$d"), "a-b-c-d");
    // Each of the three characters maps to its own hyphen, so the length stays 3.
    EXPECT_EQ(requestPassword(" #$"), "---");
    EXPECT_EQ(requestPassword("Secret_1"), "Secret_1");
    EXPECT_EQ(requestPassword("пароль 1"), "пароль-1");
}

}  // namespace
}  // namespace kirra
