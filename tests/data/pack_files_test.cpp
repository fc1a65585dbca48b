/*
 * Tests pack lookup and loading. findPack looks in the data folder first and then in its parent,
 * and returns the cleaned path, or empty if neither holds the pack. loadPack refuses a file that
 * is no resource file, and a missing one. packResource puts a pack's resources under :/packs/ and
 * the pack's name without .rcc.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "data/pack_files.h"

using namespace kirra;

namespace {

void touch(const QString& path, const QByteArray& bytes = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(PackFiles, TheDataFolderComesFirstThenItsParent) {
    QTemporaryDir root;
    const QString data = root.filePath("Kirra");
    ASSERT_TRUE(QDir().mkpath(data));
    EXPECT_TRUE(findPack("QivCards06B.rcc", data).isEmpty());
    touch(root.filePath("QivCards06B.rcc"));
    EXPECT_EQ(findPack("QivCards06B.rcc", data), QDir::cleanPath(root.filePath("QivCards06B.rcc")));
    // With a copy in both places, the data folder's copy wins over the parent's.
    touch(data + "/QivCards06B.rcc");
    EXPECT_EQ(findPack("QivCards06B.rcc", data), QDir::cleanPath(data + "/QivCards06B.rcc"));
}

TEST(PackFiles, AFileThatIsNoResourceFileIsNoPack) {
    QTemporaryDir data;
    touch(data.filePath("QivBroken.rcc"), QByteArray(64, 'q'));
    EXPECT_FALSE(loadPack("QivBroken.rcc", data.path()));
    EXPECT_FALSE(loadPack("QivMissing.rcc", data.path()));
}

TEST(PackFiles, ResourcesLieUnderThePacksStem) {
    EXPECT_EQ(packResource("QivCalendar01.rcc", "R_BASE.svg"), ":/packs/QivCalendar01/R_BASE.svg");
}

}  // namespace
