/*
 * Tests the user file: scrambling and unscrambling the stored password, and the byte format of
 * three CRLF-ended lines (a fixed header, the nick in Windows-1251, the scrambled password). It
 * also tests the strict reader that refuses damaged input, and saving, loading and deleting the
 * file beside the data folder. The last test covers what happens when something else already
 * stands at the file's path.
 */
#include "data/user_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/temporary_folder.h"

namespace kirra {
namespace {

TEST(UserFile, PasswordsComeBackFromTheirScrambledForm) {
    for (const std::string password : {"abcd", "Secret_12345", "пароль", "a b#c$d", "x"}) {
        const std::string scrambled = scramblePassword(password);
        EXPECT_NE(scrambled, password);
        EXPECT_EQ(unscramblePassword(scrambled), password);
    }
    // The twelve-character "Secret_12345" comes back while the thirteen-character one below does
    // not.
    EXPECT_EQ(unscramblePassword(scramblePassword("")), std::nullopt) << "no password is not a password";
    EXPECT_EQ(unscramblePassword(scramblePassword("1234567890123")), std::nullopt) << "longer than any password";
    EXPECT_EQ(unscramblePassword("not scrambled!"), std::nullopt);
}

TEST(UserFile, ThreeWindows1251LinesWithCrLf) {
    const UserFile file{"Вася", scramblePassword("pass1")};
    const std::string bytes = userFileBytes(file);
    // The source holds the nick as UTF-8, but the file must carry it as Windows-1251, one byte per
    // letter.
    EXPECT_EQ(bytes, "Qiv User File\r\n\xC2\xE0\xF1\xFF\r\n" + file.scrambledPassword + "\r\n");
    const auto read = readUserFile(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->nick, "Вася");
    EXPECT_EQ(read->scrambledPassword, file.scrambledPassword);
    EXPECT_TRUE(readUserFile(bytes.substr(0, bytes.size() - 2))) << "the last line end may be missing";
    EXPECT_TRUE(readUserFile(bytes + "more\r\n")) << "lines after the third are not read";
}

TEST(UserFile, DamagedOrHostileBytesAreNoFile) {
    const std::string pw = scramblePassword("pass1");
    // Each case breaks one rule: exact header, three lines ending in CRLF, a non-empty nick of
    // fewer than 13 letters without control or unassigned Windows-1251 bytes, and a scrambled, not
    // overlong password.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"empty", ""},
        {"header only", "Qiv User File\r\n"},
        {"no password line", "Qiv User File\r\nAnn\r\n"},
        {"another header", "Qiv User Fil\r\nAnn\r\n" + pw + "\r\n"},
        {"header with a blank", "Qiv User File \r\nAnn\r\n" + pw + "\r\n"},
        {"line feeds only", "Qiv User File\nAnn\n" + pw + "\n"},
        {"empty nick", "Qiv User File\r\n\r\n" + pw + "\r\n"},
        {"nick too long", "Qiv User File\r\nAbcdefghijklm\r\n" + pw + "\r\n"},
        {"control byte in the nick", "Qiv User File\r\nA\x01n\r\n" + pw + "\r\n"},
        {"byte outside Windows-1251", "Qiv User File\r\nA\x98n\r\n" + pw + "\r\n"},
        {"empty password", "Qiv User File\r\nAnn\r\n\r\n"},
        {"password in clear", "Qiv User File\r\nAnn\r\npass1\r\n"},
        {"overlong password", "Qiv User File\r\nAnn\r\n" + std::string(5000, 'p') + "\r\n"},
        {"binary junk", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_EQ(readUserFile(bytes), std::nullopt) << name;
}

TEST(UserFile, SavedBesideTheDataFolderLoadedAndDeleted) {
    TemporaryFolder folder;
    const QString data = folder.path("Qiv/Kirra");
    // The user file sits in the parent of the data folder, and a trailing slash on the data path
    // gives the same place.
    EXPECT_EQ(userFilePath(data), folder.path("Qiv/QivUser.qiv"));
    EXPECT_EQ(userFilePath(data + "/"), folder.path("Qiv/QivUser.qiv"));
    EXPECT_EQ(loadUserFile(data), std::nullopt);

    const UserFile file{"Ann", scramblePassword("pass1")};
    ASSERT_TRUE(saveUserFile(data, file));
    EXPECT_EQ(folder.read("Qiv/QivUser.qiv"), userFileBytes(file));
    const auto loaded = loadUserFile(data);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->nick, "Ann");
    EXPECT_EQ(unscramblePassword(loaded->scrambledPassword), "pass1");

    EXPECT_TRUE(deleteUserFile(data));
    EXPECT_FALSE(folder.exists("Qiv/QivUser.qiv"));
    EXPECT_EQ(loadUserFile(data), std::nullopt);
    // A missing file counts as a successful delete, so deleting twice is harmless.
    EXPECT_TRUE(deleteUserFile(data)) << "nothing left to delete";
}

TEST(UserFile, WhatStandsInTheFilesPlaceIsNoFileAndIsKept) {
    TemporaryFolder folder;
    const QString data = folder.path("Qiv/Kirra");
    // A directory with a file inside stands where the user file goes, so loading finds no file and
    // saving cannot replace it.
    folder.makeFolder("Qiv/QivUser.qiv");
    EXPECT_EQ(loadUserFile(data), std::nullopt);
    EXPECT_FALSE(saveUserFile(data, {"Ann", scramblePassword("pass1")}));
    EXPECT_EQ(folder.read("Qiv/QivUser.qiv/inside"), "kept");

    TemporaryFolder other;
    const QString otherData = other.path("Qiv/Kirra");
    // The third line is 100000 bytes with no line end, far beyond any password, so the loader must
    // refuse it.
    other.write("Qiv/QivUser.qiv", "Qiv User File\r\nAnn\r\n" + std::string(100000, 'p'));
    EXPECT_EQ(loadUserFile(otherData), std::nullopt) << "a huge file is not read whole";
    ASSERT_TRUE(saveUserFile(otherData, {"Ann", scramblePassword("pass1")})) << "saving replaces a damaged file";
    EXPECT_TRUE(loadUserFile(otherData));
}

}  // namespace
}  // namespace kirra
