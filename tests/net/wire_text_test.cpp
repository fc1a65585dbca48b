/*
 * Tests the conversion between QString and the Windows-1251 bytes peers exchange, including round
 * trips and the "?" that stands for any character the code page cannot hold.
 */
#include <gtest/gtest.h>

#include "net/wire_text.h"

namespace kirra {
namespace {

TEST(WireText, NamesAndChatInWindows1251) {
    EXPECT_EQ(toWireText(QStringLiteral("Привет, Bob")), "\xCF\xF0\xE8\xE2\xE5\xF2, Bob");
    EXPECT_EQ(fromWireText("\xCF\xF0\xE8\xE2\xE5\xF2, Bob"), QStringLiteral("Привет, Bob"));
    // Ё and № must survive a round trip through the code page.
    EXPECT_EQ(fromWireText(toWireText(QStringLiteral("Ёлка №1"))), QStringLiteral("Ёлка №1"));
}

TEST(WireText, WhatTheCodePageLacksBecomesAQuestionMark) {
    EXPECT_EQ(toWireText(QStringLiteral("a日b")), "a?b");
    EXPECT_EQ(toWireText(QStringLiteral("\U0001F600x")), "?x");  // one mark for the whole pair
    EXPECT_EQ(fromWireText("a\x98" "b"), QStringLiteral("a?b"));  // 0x98 is unassigned
}

}  // namespace
}  // namespace kirra
