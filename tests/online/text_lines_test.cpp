/*
 * Tests three small text helpers: splitting on line feeds, reading plain decimal numbers, and
 * spotting control bytes.
 */
#include "online/text_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kirra {
namespace {

TEST(TextLines, LinesWithoutTheirEnds) {
    using Lines = std::vector<std::string_view>;
    const std::vector<std::pair<std::string, Lines>> cases{
        {"", {}},         {"a", {"a"}},          {"a\n", {"a"}},           {"a\r\nb\r\n", {"a", "b"}},
        {"\n\n", {"", ""}}, {"a\rb\n", {"a\rb"}}, {"a\n\nb", {"a", "", "b"}},
    };
    // Only a carriage return right before a line feed is dropped, and a final line feed adds no
    // empty last line.
    for (const auto& [text, lines] : cases) EXPECT_EQ(textLines(text), lines) << text;
}

TEST(TextLines, PlainNumbersOnly) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"0", 0},          {"42", 42},           {"007", 7},           {"2147483647", 2147483647},
        {"", std::nullopt}, {"-1", std::nullopt}, {"+1", std::nullopt}, {" 1", std::nullopt},
        {"1 ", std::nullopt}, {"1x", std::nullopt}, {"2147483648", std::nullopt},
    };
    // Only digits are accepted, leading zeros included, and a value past the int range gives
    // nullopt rather than wrapping.
    for (const auto& [line, number] : cases) EXPECT_EQ(plainNumber(line), number) << line;
}

TEST(TextLines, ControlBytes) {
    EXPECT_FALSE(hasControlByte("Привет, world!"));
    EXPECT_TRUE(hasControlByte("tab\there"));
    EXPECT_TRUE(hasControlByte("del\x7F"));
    // The explicit length keeps the NUL inside the string.
    EXPECT_TRUE(hasControlByte(std::string("nul\0", 4)));
}

}  // namespace
}  // namespace kirra
