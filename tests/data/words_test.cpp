/*
 * Checks the word table file against itself and the compiled-in table. Every line must have 11
 * tab-separated columns, no carriage return, and the line count must equal wordCount. Parsing the
 * file must give the compiled rows' identifiers and cells in the same order. English and Russian
 * are never empty, and sample rows read back their known text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "data/word_rows.h"
#include "data/words.h"
#include "data/words_tsv.h"

namespace kirra {
namespace {

std::string tableFile() {
    std::ifstream file(KIRRA_WORDS_TSV, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(WordsFile, EveryLineHasTheIdentifierAndTenLanguageColumns) {
    const std::string text = tableFile();
    ASSERT_FALSE(text.empty());
    // A final newline means getline yields one string per row, so number can be compared with
    // wordCount.
    ASSERT_EQ(text.back(), '\n');
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Ten tabs give the identifier column plus ten language columns.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 10) << "line " << number << ": " << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << "line " << number;
    }
    EXPECT_EQ(number, static_cast<int>(wordCount));
}

// The compiled-in rows are the file's rows, in order, cell for cell.
TEST(WordsFile, CompiledTableMatchesTheFile) {
    const WordsTableParse table = parseWordsTable(tableFile());
    ASSERT_FALSE(table.error) << table.error->line << ": " << table.error->message;
    ASSERT_EQ(table.rows.size(), wordCount);
    for (std::size_t i = 0; i < wordCount; ++i) {
        // Word values are taken as row indices 0 to wordCount - 1, so file row i must match Word
        // i.
        const auto row = static_cast<Word>(i);
        const WordsTableRow& source = table.rows[i];
        EXPECT_EQ(wordIdentifier(row), source.identifier);
        // Language values are likewise cast from cell indices 0 to languageCount - 1.
        for (std::size_t language = 0; language < languageCount; ++language)
            EXPECT_EQ(word(row, static_cast<Language>(language)), source.cells[language])
                << source.identifier << " in column " << language;
    }
}

TEST(WordsFile, EveryRowHasEnglishAndRussian) {
    for (std::size_t i = 0; i < wordCount; ++i) {
        const auto row = static_cast<Word>(i);
        EXPECT_FALSE(word(row, Language::English).empty()) << wordIdentifier(row);
        EXPECT_FALSE(word(row, Language::Russian).empty()) << wordIdentifier(row);
    }
}

struct Lookup {
    Word row;
    std::string_view english;
    std::string_view russian;
    friend void PrintTo(const Lookup& lookup, std::ostream* out) { *out << wordIdentifier(lookup.row); }
};

class WordLookup : public testing::TestWithParam<Lookup> {};

TEST_P(WordLookup, GivesTheTextOfTheLanguage) {
    EXPECT_EQ(word(GetParam().row, Language::English), GetParam().english);
    EXPECT_EQ(word(GetParam().row, Language::Russian), GetParam().russian);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WordLookup,
    testing::Values(Lookup{Word::ToBeginOfRound, "Start round", "Начало Раунда"}, Lookup{Word::Pass, "Pass", "Пас"},
                    Lookup{Word::IPlayOn, "I play ", "Играю на "},
                    Lookup{Word::ToOpenCards, "Open the talon", "Открыть прикуп"},
                    Lookup{Word::Hundred, "Hundred", "Сто"}, Lookup{Word::Round, "Round:", "Раунд:"},
                    Lookup{Word::YouWantToLeaveInTheMainMenu, "Do you want to return to the main menu?",
                           "Вы хотите выйти в главное меню?"},
                    Lookup{Word::SelectAFlightSpeedOfCards, "Select the speed of flying cards:",
                           "Выберете скорость полёта карт:"},
                    Lookup{Word::ExcuseHelpNotTranslated,
                           "Sorry!\nThe help file has not been translated into English.",
                           "Извините!\nФайл справки не переведён на английский язык."}));

TEST(WordLookup, EmptyCellShowsAsEmptyText) {
    // The one cell the table leaves empty: "Player" in Korean.
    EXPECT_EQ(word(Word::Player, Language::Korean), "");
    // Checking English in the same row shows the empty result comes from the cell, not from a
    // missing row.
    EXPECT_EQ(word(Word::Player, Language::English), "Player");
}

}  // namespace
}  // namespace kirra
