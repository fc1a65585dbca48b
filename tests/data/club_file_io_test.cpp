/*
 * Exercises the disk side of club files: seedClubFiles creates a folder and fills both the local
 * and the net file with the saved installation club, writeClubFile stores a club, and readClubFile
 * reports a problem, whether the file is writable and the loaded club. Seeding refuses as a whole
 * when either file already stands there. Every failed read tested here returns an empty ClubFile
 * that is marked unwritable.
 */
#include "data/club_file_io.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/data/club_fixtures.h"
#include "tests/data/temporary_folder.h"

namespace kirra {
namespace {

using namespace club_fixtures;

// Saved once, these are the exact bytes a fresh seed must put into each of the two files.
const std::string kInstallationBytes = saveClubFile(installationClub());

TEST(ClubFileIo, SeedsAFreshFolderWithBothFiles) {
    TemporaryFolder folder;
    ASSERT_TRUE(seedClubFiles(folder.path("data")));
    for (const char* name : {kLocalClubFileName, kNetClubFileName}) {
        EXPECT_EQ(folder.read(QString("data/") + name), kInstallationBytes) << name;
        const ClubFileRead read = readClubFile(folder.path(QString("data/") + name));
        EXPECT_EQ(read.problem, ClubFileProblem::None);
        EXPECT_TRUE(read.writable);
        EXPECT_EQ(read.club, installationClub());
    }
}

TEST(ClubFileIo, SeedingWritesNothingBesideAFileThatExists) {
    // With only one of the two names present, even holding damaged bytes, seeding returns false,
    // neither overwrites that file nor creates the other, and the folder keeps its single entry.
    for (const char* present : {kLocalClubFileName, kNetClubFileName}) {
        TemporaryFolder folder;
        folder.write(present, "damaged");
        EXPECT_FALSE(seedClubFiles(folder.path()));
        EXPECT_EQ(folder.read(present), "damaged");
        EXPECT_EQ(folder.entries(), QStringList{present});
    }
    TemporaryFolder folder;
    ASSERT_TRUE(seedClubFiles(folder.path()));
    // A successful seed followed by a real save still makes the next seed refuse, leaving the
    // saved club's bytes in place.
    ASSERT_TRUE(writeClubFile(folder.path(kLocalClubFileName), fixtureClub()));
    EXPECT_FALSE(seedClubFiles(folder.path()));
    EXPECT_EQ(folder.read(kLocalClubFileName), clubBytes());
}

TEST(ClubFileIo, SeedingFailsWhereTheFolderCannotBe) {
    TemporaryFolder folder;
    // A plain file named data stands where the folder should go, so seeding cannot create the
    // folder and must leave that file untouched.
    folder.write("data", "a file");
    EXPECT_FALSE(seedClubFiles(folder.path("data")));
    EXPECT_EQ(folder.read("data"), "a file");
}

TEST(ClubFileIo, WritesAndReadsAClub) {
    TemporaryFolder folder;
    ASSERT_TRUE(writeClubFile(folder.path(kNetClubFileName), fixtureClub()));
    EXPECT_EQ(folder.read(kNetClubFileName), clubBytes());
    const ClubFileRead read = readClubFile(folder.path(kNetClubFileName));
    EXPECT_EQ(read.problem, ClubFileProblem::None);
    EXPECT_EQ(read.club, fixtureClub());
}

TEST(ClubFileIo, AFailedWriteKeepsWhatStoodThere) {
    TemporaryFolder folder;
    // A folder occupies the file's name; the write must fail and the folder's content, a file
    // inside holding "kept", must survive.
    folder.makeFolder(kLocalClubFileName);
    EXPECT_FALSE(writeClubFile(folder.path(kLocalClubFileName), fixtureClub()));
    EXPECT_EQ(folder.read(QString(kLocalClubFileName) + "/inside"), "kept");
}

TEST(ClubFileIo, MissingAndIncorrectFilesAreTold) {
    std::string changed = clubBytes();
    changed[2 * 61 + 3] ^= 1;
    struct Case {
        const char* what;
        std::function<void(const TemporaryFolder&)> prepare;
        ClubFileProblem problem;
    };
    // Only the absent file counts as Missing; an empty file, a folder under the name, a flipped
    // byte and a valid file followed by 1 MiB of '#' all count as Incorrect.
    const std::vector<Case> cases{
        {"missing", [](const auto&) {}, ClubFileProblem::Missing},
        {"empty", [](const auto& f) { f.write(kLocalClubFileName, ""); }, ClubFileProblem::Incorrect},
        {"one byte changed", [&](const auto& f) { f.write(kLocalClubFileName, changed); }, ClubFileProblem::Incorrect},
        {"a folder", [](const auto& f) { f.makeFolder(kLocalClubFileName); }, ClubFileProblem::Incorrect},
        {"huge", [](const auto& f) { f.write(kLocalClubFileName, clubBytes() + std::string(1 << 20, '#')); },
         ClubFileProblem::Incorrect},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        c.prepare(folder);
        const ClubFileRead read = readClubFile(folder.path(kLocalClubFileName));
        EXPECT_EQ(read.problem, c.problem) << c.what;
        // Whatever the problem, a failed read gives an unwritable result holding a default
        // ClubFile.
        EXPECT_FALSE(read.writable) << c.what;
        EXPECT_EQ(read.club, ClubFile{}) << c.what;
    }
}

}  // namespace
}  // namespace kirra
