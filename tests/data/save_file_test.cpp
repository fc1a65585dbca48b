/*
 * Tests saveFileAtomically. It creates missing folders, replaces an existing file with the exact
 * bytes given (NUL and CRLF included), and leaves no temporary file beside the target. When the
 * target is a folder or a parent is a plain file, it returns false and what stood there stays
 * unchanged.
 */
#include "data/save_file.h"

#include <gtest/gtest.h>

#include "tests/data/temporary_folder.h"

namespace kirra {
namespace {

TEST(SaveFile, WritesReplacesAndCreatesMissingFolders) {
    TemporaryFolder folder;
    ASSERT_TRUE(saveFileAtomically(folder.path("a/b/file"), "first"));
    EXPECT_EQ(folder.read("a/b/file"), "first");
    ASSERT_TRUE(saveFileAtomically(folder.path("a/b/file"), QByteArray("\0\r\n", 3)));
    EXPECT_EQ(folder.read("a/b/file"), std::string("\0\r\n", 3));
    EXPECT_EQ(folder.entries("a/b"), QStringList{"file"}) << "no temporary file is left";
}

TEST(SaveFile, AFailedWriteLeavesWhatStoodThere) {
    TemporaryFolder folder;
    folder.makeFolder("file");
    EXPECT_FALSE(saveFileAtomically(folder.path("file"), "bytes"));
    EXPECT_EQ(folder.read("file/inside"), "kept");
    EXPECT_EQ(folder.entries(), QStringList{"file"}) << "no temporary file is left";

    folder.write("plain", "old");
    EXPECT_FALSE(saveFileAtomically(folder.path("plain/file"), "bytes")) << "a file where the folder must go";
    EXPECT_EQ(folder.read("plain"), "old");
}

}  // namespace
}  // namespace kirra
