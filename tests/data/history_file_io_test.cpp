/*
 * Tests the folder layer over history files, numbered Kirra_I####.hst under a History folder.
 * appendHistory creates the folder on the first entry and starts the next number once a file holds
 * 840 entries. listHistoryFiles and readHistoryFile see only files that pass checkHistoryFile and
 * stay under kHistoryFileReadLimit. A damaged or oversized file is renamed aside with a .damaged
 * suffix, then .damaged2, and its number is begun anew. A failed write returns false and leaves
 * existing files as they were.
 */
#include "data/history_file_io.h"

#include <gtest/gtest.h>

#include "tests/data/history_fixtures.h"
#include "tests/data/temporary_folder.h"

namespace kirra {
namespace {

using namespace history_fixtures;

const QString kFirst = "History/Kirra_I0001.hst";
const QString kSecond = "History/Kirra_I0002.hst";

// Numbers in the order listHistoryFiles returns them, so tests can check both which files are
// listed and their order.
std::vector<int> listedNumbers(const QString& historyFolder) {
    std::vector<int> numbers;
    for (const HistoryFileInfo& file : listHistoryFiles(historyFolder)) numbers.push_back(file.number);
    return numbers;
}

// Byte 20 lies in the first entry's line, which the totals no longer match, so the file no longer
// passes checkHistoryFile.
std::string damaged(std::string bytes) {
    bytes[20] = 'J';
    return bytes;
}

TEST(HistoryFileIo, TheFirstGameBeginsTheFolderAndFile1) {
    TemporaryFolder folder;
    ASSERT_TRUE(appendHistory(folder.path("History"), networkEntry()));
    EXPECT_EQ(folder.read(kFirst), firstFile());
    const std::vector<HistoryFileInfo> files = listHistoryFiles(folder.path("History"));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].number, 1);
    EXPECT_TRUE(files[0].modified.isValid());
    // Files are read by number; number 2 does not exist and gives no rows.
    const auto rows = readHistoryFile(folder.path("History"), 1);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().players, "Ivan/Пётр");
    EXPECT_FALSE(readHistoryFile(folder.path("History"), 2));
}

TEST(HistoryFileIo, File1TakesIts840thEntryAndTheNextBeginsFile2) {
    TemporaryFolder folder;
    // With 839 entries there is room for one more: the first append fills file 1 to 840 without
    // creating file 2, and only the second append begins file 2 as a fresh first file.
    folder.write(kFirst, fileOf(839));
    ASSERT_TRUE(appendHistory(folder.path("History"), networkEntry()));
    EXPECT_EQ(checkHistoryFile(folder.read(kFirst)).entries, 840);
    EXPECT_FALSE(folder.exists(kSecond));
    ASSERT_TRUE(appendHistory(folder.path("History"), networkEntry()));
    EXPECT_EQ(checkHistoryFile(folder.read(kFirst)).entries, 840);
    EXPECT_EQ(folder.read(kSecond), firstFile());
    EXPECT_EQ(listedNumbers(folder.path("History")), (std::vector<int>{1, 2}));
}

TEST(HistoryFileIo, ADamagedFileIsSetAsideAndBegunAnew) {
    TemporaryFolder folder;
    const std::string first = damaged(fileOf(3));
    folder.write(kFirst, first);
    EXPECT_TRUE(listHistoryFiles(folder.path("History")).empty());
    EXPECT_FALSE(readHistoryFile(folder.path("History"), 1));

    ASSERT_TRUE(appendHistory(folder.path("History"), networkEntry()));
    EXPECT_EQ(folder.read(kFirst), firstFile());
    EXPECT_EQ(folder.read(kFirst + ".damaged"), first);

    const std::string second = damaged(firstFile());
    folder.write(kFirst, second);
    ASSERT_TRUE(appendHistory(folder.path("History"), networkEntry()));
    EXPECT_EQ(folder.read(kFirst), firstFile());
    EXPECT_EQ(folder.read(kFirst + ".damaged"), first);
    // The second damaged copy takes the next suffix, so the first set-aside copy is not
    // overwritten.
    EXPECT_EQ(folder.read(kFirst + ".damaged2"), second);
    EXPECT_EQ(listedNumbers(folder.path("History")), std::vector<int>{1});
}

TEST(HistoryFileIo, AHugeFileIsNeitherListedNorLost) {
    TemporaryFolder folder;
    // A valid one-entry file padded with kHistoryFileReadLimit '#' bytes. Bytes after the totals
    // line do not affect the check, so only the size keeps it from being listed. The append still
    // sets it aside instead of overwriting it.
    const std::string huge = fileOf(1) + std::string(kHistoryFileReadLimit, '#');
    folder.write(kFirst, huge);
    EXPECT_TRUE(checkHistoryFile(huge).valid) << "only its size makes it invalid";
    EXPECT_TRUE(listHistoryFiles(folder.path("History")).empty());
    EXPECT_FALSE(readHistoryFile(folder.path("History"), 1));
    ASSERT_TRUE(appendHistory(folder.path("History"), networkEntry()));
    EXPECT_EQ(folder.read(kFirst), firstFile());
    EXPECT_EQ(folder.read(kFirst + ".damaged"), huge);
}

TEST(HistoryFileIo, OnlyValidHistoryFilesAreListedInOrder) {
    TemporaryFolder folder;
    const std::string valid = fileOf(2);
    // These are skipped for their names: a .damaged suffix, wrong case, wrong extension, too few
    // digits. Number 2 is damaged and number 7 is a folder, so only 1 and 3 remain, in ascending
    // order.
    for (const char* name : {"Kirra_I0003.hst", "Kirra_I0001.hst", "Kirra_I0004.hst.damaged", "kirra_i0005.hst",
                             "Kirra_I0006.txt", "Kirra_I06.hst"})
        folder.write(QString("History/") + name, valid);
    folder.write("History/Kirra_I0002.hst", damaged(valid));
    folder.makeFolder("History/Kirra_I0007.hst");
    EXPECT_EQ(listedNumbers(folder.path("History")), (std::vector<int>{1, 3}));
    // A folder that does not exist lists as empty.
    EXPECT_TRUE(listHistoryFiles(folder.path("absent")).empty());
}

TEST(HistoryFileIo, AFailedWriteReturnsFalseAndKeepsTheFiles) {
    TemporaryFolder folder;
    const std::string full = fileOf(840);
    folder.write(kFirst, full);
    // File 1 is full, so the entry must go to file 2, but a folder holds that name. The append
    // fails, and file 1 and the folder's content stay as they were.
    folder.makeFolder(kSecond);
    EXPECT_FALSE(appendHistory(folder.path("History"), networkEntry()));
    EXPECT_EQ(folder.read(kFirst), full);
    EXPECT_EQ(folder.read(kSecond + "/inside"), "kept");

    // The history path is a plain file, so no folder can be made there and the file keeps its
    // bytes.
    folder.write("Plain", "a file");
    EXPECT_FALSE(appendHistory(folder.path("Plain"), networkEntry()));
    EXPECT_EQ(folder.read("Plain"), "a file");
}

}  // namespace
}  // namespace kirra
