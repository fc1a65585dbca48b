/*
 * sentChatText replaces every character it does not allow with one underscore, so "東京 ok" becomes
 * "___ok": three underscores for two ideographs and a space. It keeps Latin, Cyrillic and the
 * punctuation in the cases unchanged. Each of its results, including "", must pass fitsFieldsBody.
 * shownChatText turns underscores back into spaces and leaves every other character as it is.
 */
#include "online/chat_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/field_text.h"

namespace kirra {
namespace {

TEST(ChatText, UnsafeCharactersAreSentAsUnderscores) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Hi all!", "Hi_all!"},
        {"Tom&Jerry=friends", "Tom_Jerry_friends"},
        {"Привет, Ёжик ёлка", "Привет,_Ёжик_ёлка"},
        {"(a-b.c@d)_1", "(a-b.c@d)_1"},
        {"東京 ok", "___ok"},
        {"tab\there\nline", "tab_here_line"},
        {"a#b$c%d'e\"f", "a_b_c_d_e_f"},
        {"€ and №", "__and__"},
        {"broken\xC3", "broken_"},
        {"\xE0\x80 x", "___x"},
        {"", ""},
    };
    for (const auto& [typed, sent] : cases) {
        EXPECT_EQ(sentChatText(typed), sent) << typed;
        // The check runs on every case, including the raw-byte inputs, so no typed text can
        // produce a body that the field check rejects.
        EXPECT_TRUE(fitsFieldsBody(sentChatText(typed))) << typed;
    }
}

TEST(ChatText, UnderscoresAreShownAsSpaces) {
    EXPECT_EQ(shownChatText(sentChatText("Hi all!")), "Hi all!");
    EXPECT_EQ(shownChatText("12:05:00_13.12.2026_Kirra"), "12:05:00 13.12.2026 Kirra");
    EXPECT_EQ(shownChatText("Привет"), "Привет");
}

}  // namespace
}  // namespace kirra
