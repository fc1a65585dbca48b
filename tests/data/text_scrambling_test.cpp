/*
 * Tests the reversible scrambling of arbitrary bytes with a 16-bit key. Every byte value and
 * length must round-trip, and the output must stay within a 64-character alphabet. A running key
 * must vary repeated input, a wrong key must not read it, and malformed text must give no result.
 */
#include "data/text_scrambling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace kirra {
namespace {

constexpr std::uint16_t kKey = 0x1234;

std::string everyByte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

TEST(TextScrambling, EveryByteAndEveryLengthComesBack) {
    const std::string all = everyByte();
    for (std::size_t length = 0; length <= all.size(); ++length) {
        // Taking the last length bytes covers lengths 0 to 256, each ending on byte 255.
        const std::string bytes = all.substr(all.size() - length);
        const std::string text = scrambleText(bytes, kKey);
        // For example, 1 byte gives 2 characters, 2 give 3 and 7 give (28 + 2) / 3 = 10.
        EXPECT_EQ(text.size(), (length * 4 + 2) / 3) << "three bytes to four characters";
        EXPECT_EQ(unscrambleText(text, kKey), bytes) << "length " << length;
    }
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(unscrambleText(scrambleText(one, 0xFFFF), 0xFFFF), one) << b;
    }
}

TEST(TextScrambling, TheTextIsOurAlphabetAndHidesTheBytes) {
    const std::string text = scrambleText(everyByte() + "password password", kKey);
    const std::set<char> used(text.begin(), text.end());
    EXPECT_LE(used.size(), 64u);
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    })) << text;
    EXPECT_EQ(text.find("password"), std::string::npos);
    // The running key: the same word twice does not scramble the same way twice.
    const std::string twice = scrambleText("abcabc", kKey);
    // Three bytes fill one four-character group exactly, so the two copies of abc occupy
    // characters 0–3 and 4–7.
    EXPECT_NE(twice.substr(0, 4), twice.substr(4, 4));
    EXPECT_NE(scrambleText("secret", kKey), scrambleText("secret", kKey + 1)) << "each use has its own key";
}

TEST(TextScrambling, AnotherKeyDoesNotReadIt) {
    const std::string text = scrambleText("secret", kKey);
    EXPECT_NE(unscrambleText(text, kKey ^ 0x0100), "secret");
}

TEST(TextScrambling, DamagedTextGivesNothing) {
    const std::string text = scrambleText("secret1", kKey);  // 7 bytes: 10 characters
    // Nine and five characters leave one character after full groups, too few for a byte; a blank,
    // '=' or byte above 127 is outside the alphabet.
    for (const std::string& damaged : {
             text.substr(0, 9),  // one character over after the groups
             text.substr(0, 5),
             text.substr(0, 4) + " " + text.substr(5),
             text.substr(0, 4) + "=" + text.substr(5),
             text.substr(0, 4) + "\xD0" + text.substr(5),
             std::string("p"),
         })
        EXPECT_EQ(unscrambleText(damaged, kKey), std::nullopt) << damaged;
    // Two characters hold one byte: only the four second characters whose high bits are clear read.
    std::string stray = scrambleText("x", kKey);
    // One byte spreads over two six-bit characters, leaving 4 spare bits in the second; only 2^2 =
    // 4 of the 64 alphabet characters have them zero, and the other 192 byte values are outside
    // the alphabet.
    int readable = 0;
    for (int c = 0; c < 256; ++c) {
        stray[1] = static_cast<char>(c);
        readable += unscrambleText(stray, kKey).has_value();
    }
    EXPECT_EQ(readable, 4);
}

}  // namespace
}  // namespace kirra
