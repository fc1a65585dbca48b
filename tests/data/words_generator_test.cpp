/*
 * Runs the word-table generator program as a child process against small tables in a per-test
 * temporary folder and checks what it writes. On success it writes an enum header and a rows
 * source. On a malformed row it writes a file:line: error and neither output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class WordsGenerator : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name make the folder unique across concurrent runs, and removing
        // it first clears anything an aborted run left.
        folder_ = fs::temp_directory_path() / ("kirra-words-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs the generator on a table with this text; returns its exit status, its messages in `errors`.
    int generate(const std::string& table, std::string& errors) {
        std::ofstream(folder_ / "words.tsv", std::ios::binary) << table;
        // Each path is single-quoted for the shell, and stderr is sent to errors.txt so the test
        // can read the generator's messages.
        const std::string command = std::string("'") + KIRRA_WORDS_GENERATOR + "' '" + path("words.tsv") + "' '" +
                                    path("word_ids.h") + "' '" + path("word_rows.cpp") + "' 2> '" +
                                    path("errors.txt") + "'";
        const int status = std::system(command.c_str());
        errors = read("errors.txt");
        // A process that did not exit normally gives -1, so a crash never counts as success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string path(const char* name) const { return (folder_ / name).string(); }
    std::string read(const char* name) const {
        std::ifstream file(folder_ / name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path folder_;
};

TEST_F(WordsGenerator, WritesTheEnumerationAndTheRows) {
    std::string errors;
    ASSERT_EQ(generate("Pass\tPass\t\xD0\x9F\t\t\t\t\t\t\t\t\nTwoLines\tA\\nB\tx\t\t\t\t\t\t\t\t\n", errors), 0) << errors;
    const std::string header = read("word_ids.h");
    EXPECT_NE(header.find("enum class Word"), std::string::npos);
    EXPECT_NE(header.find("    Pass,\n    TwoLines,\n"), std::string::npos);
    EXPECT_NE(header.find("wordCount = 2;"), std::string::npos);
    const std::string rows = read("word_rows.cpp");
    // Non-ASCII bytes come out as octal escapes in the generated source: \xD0 as \320 and \x9F as
    // \237.
    EXPECT_NE(rows.find("{\"Pass\", {{\"Pass\", \"\\320\\237\", \"\""), std::string::npos) << rows;
    EXPECT_NE(rows.find("\"A\\nB\""), std::string::npos) << rows;
}

TEST_F(WordsGenerator, FailsOnADamagedLineNamingFileLineAndFault) {
    std::string errors;
    EXPECT_NE(generate("Pass\tPass\tx\t\t\t\t\t\t\t\t\nNextRound\tNext round\tx\t\t\n", errors), 0);
    // The second line holds 4 tabs and so 5 columns.
    EXPECT_NE(errors.find("words.tsv:2: error: 5 columns, expected 11"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(folder_ / "word_ids.h"));
    EXPECT_FALSE(fs::exists(folder_ / "word_rows.cpp"));
}

}  // namespace
