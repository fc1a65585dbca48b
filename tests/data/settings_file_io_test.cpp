/*
 * Checks the disk side of the settings file. writeSettingsFile must leave exactly the bytes the
 * fixtures predict, going through a temporary path that is gone afterwards, and must keep an older
 * file whole when it fails. readSettingsFile must give a default Settings when the path is
 * missing, is a folder, or holds a file whose 35 lines do not fit within kSettingsReadLimit. Each
 * test works in its own folder, emptied in SetUp and removed in TearDown.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/settings_file.h"
#include "tests/data/settings_fixtures.h"

namespace kirra {
namespace {

namespace fs = std::filesystem;
using namespace settings_fixtures;

class SettingsFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent runs apart and the test name keeps tests apart;
        // remove_all first clears a folder that an earlier run with the same id never tore down.
        folder_ = fs::temp_directory_path() / ("kirra-settings-" + std::to_string(::getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = (folder_ / "Kirra.ini").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string contents() const {
        // Binary mode on both read and write keeps CR LF untranslated, so contents() returns
        // exactly what put() or the writer stored.
        std::ifstream file(path_, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    void put(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }

    fs::path folder_;
    std::string path_;
};

TEST_F(SettingsFileOnDisk, WritesTheFileAndReadsItBack) {
    ASSERT_TRUE(writeSettingsFile(path_, changedSettings()));
    EXPECT_EQ(contents(), join(changedLines()));
    EXPECT_EQ(readSettingsFile(path_), changedSettings());
    EXPECT_FALSE(fs::exists(temporarySettingsPath(path_))) << "the temporary file was renamed";
}

TEST_F(SettingsFileOnDisk, ReplacesAnOlderFile) {
    put(join(defaultLines()));
    ASSERT_TRUE(writeSettingsFile(path_, changedSettings()));
    EXPECT_EQ(contents(), join(changedLines()));
}

TEST_F(SettingsFileOnDisk, AMissingFileGivesTheDefaults) {
    EXPECT_EQ(readSettingsFile(path_), Settings{});
    EXPECT_EQ(readSettingsFile((folder_ / "absent" / "Kirra.ini").string()), Settings{});
}

TEST_F(SettingsFileOnDisk, AFolderInPlaceOfTheFileGivesTheDefaults) {
    fs::create_directory(path_);
    EXPECT_EQ(readSettingsFile(path_), Settings{});
}

// Tests run as root, so a write is made to fail by a folder where a file must go.
TEST_F(SettingsFileOnDisk, AFailedWriteKeepsTheOldFile) {
    put(join(defaultLines()));
    // A folder at the temporary path makes the write fail before any rename, so the old file must
    // keep every byte and the folder must still be there.
    fs::create_directory(temporarySettingsPath(path_));
    EXPECT_FALSE(writeSettingsFile(path_, changedSettings()));
    EXPECT_EQ(contents(), join(defaultLines()));
    EXPECT_TRUE(fs::is_directory(temporarySettingsPath(path_)));
}

TEST_F(SettingsFileOnDisk, AFolderAtTheFilesPlaceFailsAndLeavesNoTemporaryFile) {
    // Here the failure comes at the final path, so the test also checks that the temporary file
    // was cleaned up rather than left beside the folder.
    fs::create_directory(path_);
    EXPECT_FALSE(writeSettingsFile(path_, changedSettings()));
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_FALSE(fs::exists(temporarySettingsPath(path_)));
}

TEST_F(SettingsFileOnDisk, AMissingFolderFails) {
    EXPECT_FALSE(writeSettingsFile((folder_ / "absent" / "Kirra.ini").string(), changedSettings()));
}

TEST_F(SettingsFileOnDisk, OnlyTheBeginningOfAHugeFileIsRead) {
    // The 4096 extra bytes make the whole file longer than kSettingsReadLimit, while the 35 real
    // lines still come first.
    put(join(changedLines()) + std::string(kSettingsReadLimit + 4096, 'x'));
    EXPECT_EQ(readSettingsFile(path_), changedSettings()) << "the 35 lines lie within the limit";

    std::vector<std::string> lines = changedLines();
    lines[23] = std::string(kSettingsReadLimit, 'A');
    put(join(lines));
    EXPECT_EQ(readSettingsFile(path_), Settings{}) << "the limit falls before line 35";
}

}  // namespace
}  // namespace kirra
