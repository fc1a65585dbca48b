/*
 * Tests the word table parser on text built in memory. Well-formed rows split into an identifier
 * and per-language cells, with escapes decoded and line numbers kept. Each kind of damaged input
 * yields an error carrying the 1-based line number and a message naming the fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/words_tsv.h"

namespace kirra {
namespace {

std::string row(const std::string& id, const std::string& english, const std::string& russian,
                const std::string& rest = "\t\t\t\t\t\t\t") {
    // With the default rest of 7 tabs the row has 3 + 7 = 10 tabs and so 11 columns; a rest with 6
    // or 8 tabs gives 10 or 12.
    return id + '\t' + english + '\t' + russian + '\t' + rest;
}

TEST(WordsTsv, ReadsRowsAndDecodesCells) {
    const std::string text = row("Pass", "Pass", "Пас", "Passen\t\t\t\t\t\t\t") + '\n' +
                             row("IPlayOn", "I play ", "Играю на ") + '\n' +
                             row("TwoLines", "First\\nSecond", "Back\\\\slash\\\\n");  // no final newline
    const WordsTableParse table = parseWordsTable(text);
    ASSERT_FALSE(table.error) << table.error->message;
    ASSERT_EQ(table.rows.size(), 3u);

    EXPECT_EQ(table.rows[0].identifier, "Pass");
    EXPECT_EQ(table.rows[0].cells[0], "Pass");
    EXPECT_EQ(table.rows[0].cells[1], "Пас");
    EXPECT_EQ(table.rows[0].cells[2], "Passen");
    for (std::size_t language = 3; language < languageCount; ++language) EXPECT_EQ(table.rows[0].cells[language], "");

    EXPECT_EQ(table.rows[1].cells[0], "I play ") << "trailing blanks belong to the text";
    EXPECT_EQ(table.rows[1].cells[1], "Играю на ");
    EXPECT_EQ(table.rows[1].line, 2);

    EXPECT_EQ(table.rows[2].cells[0], "First\nSecond");
    EXPECT_EQ(table.rows[2].cells[1], "Back\\slash\\n");
}

struct Damage {
    const char* name;
    std::string text;
    int line;
    const char* fault;  // a part of the message that names the fault
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

class WordsTsvDamage : public testing::TestWithParam<Damage> {};

TEST_P(WordsTsvDamage, RejectsTheLineWithItsFault) {
    const WordsTableParse table = parseWordsTable(GetParam().text);
    ASSERT_TRUE(table.error);
    EXPECT_EQ(table.error->line, GetParam().line);
    EXPECT_NE(table.error->message.find(GetParam().fault), std::string::npos) << table.error->message;
}

const std::string good = row("Pass", "Pass", "Пас") + '\n';

INSTANTIATE_TEST_SUITE_P(
    Lines, WordsTsvDamage,
    testing::Values(
        Damage{"TenColumns", good + row("Short", "Short", "Кратко", "\t\t\t\t\t\t") + '\n', 2, "10 columns, expected 11"},
        Damage{"TwelveColumns", good + row("Long", "Long", "Длинно", "\t\t\t\t\t\t\t\t") + '\n', 2,
               "12 columns, expected 11"},
        Damage{"SpacesForTabs", "Pass Pass Пас\n", 1, "1 columns, expected 11"},
        Damage{"LowerCaseIdentifier", good + row("pass", "Pass", "Пас") + '\n', 2, "not UpperCamelCase"},
        Damage{"IdentifierWithBlank", row("Next Round", "Next round", "Следующий Раунд") + '\n', 1,
               "not UpperCamelCase"},
        Damage{"EmptyIdentifier", row("", "Pass", "Пас") + '\n', 1, "not UpperCamelCase"},
        Damage{"DuplicateIdentifier", good + row("Ok", "Ok", "Ok") + '\n' + good, 3, "on line 1"},
        Damage{"Windows1251Bytes", row("Pass", "Pass", "\xCF\xE0\xF1") + '\n', 1, "Russian cell is not valid UTF-8"},
        Damage{"OverlongUtf8", row("Pass", "P\xC0\xAF", "Пас") + '\n', 1, "English cell is not valid UTF-8"},
        Damage{"CrLf", row("Pass", "Pass", "Пас") + "\r\n", 1, "carriage return"},
        Damage{"UnknownEscape", row("Pass", "Pa\\tss", "Пас") + '\n', 1, "unknown escape \\t"},
        Damage{"BackslashAtCellEnd", row("Pass", "Pass\\", "Пас") + '\n', 1, "backslash ends the cell"},
        Damage{"EmptyEnglish", row("Pass", "", "Пас") + '\n', 1, "English cell is empty"},
        Damage{"EmptyLineBetweenRows", good + '\n' + good, 2, "empty line"},
        Damage{"EmptyFile", "", 0, "no rows"}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kirra
