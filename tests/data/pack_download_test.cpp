/*
 * Tests pack checks and downloads against a local HttpResponder. isPackFile accepts the bytes only
 * as the pack the file name names, or as a station list for the station list name. PackDownload
 * asks for the file under kCardsPath at its address and emits finished with the file name and a
 * success flag. It saves the file in the parent of the data folder, where findPack and loadPack
 * find it. A failed download must leave the existing files untouched and nothing in the data
 * folder, and only one download may run at a time.
 */
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "data/pack_check.h"
#include "data/pack_download.h"
#include "data/pack_files.h"
#include "temporary_folder.h"
#include "tests/packs/http_responder.h"

using namespace kirra;

namespace {

const QString kFacePack = "QivCards06A.rcc";
const QString kCardsPath = "/downloads/progr/cards/";

// Reads the test pack from KIRRA_TEST_PACK; if the file cannot be opened the test fails and the
// bytes are empty.
QByteArray testPack() {
    QFile file(KIRRA_TEST_PACK);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(PackCheck, OnlyTheNamedPackOrAStationListPasses) {
    const QByteArray pack = testPack();
    struct Row {
        const char* what;
        QString fileName;
        QByteArray bytes;
        bool pack;
    };
    // The real pack fails under another pack's name, so the check ties the contents to the file
    // name. Half a pack, the "qres" text alone, a web page or nothing fail too. A station list
    // passes as text, but not with a NUL inside or as a web page.
    const Row rows[] = {
        {"the pack", kFacePack, pack, true},
        {"another pack's file", "QivCards06B.rcc", pack, false},
        {"cut short", kFacePack, pack.left(pack.size() / 2), false},
        {"the magic alone", kFacePack, "qres", false},
        {"a web page", kFacePack, "<html><body>Not found</body></html>", false},
        {"nothing", kFacePack, {}, false},
        {"a station list", "QivRadio.rad", "# stations\n1-001#Radio#http://127.0.0.1/#\n", true},
        {"a station list with a NUL", "QivRadio.rad", QByteArray("1-001#Ra\0dio#", 13), false},
        {"a web page for a station list", "QivRadio.rad", "<html>Not found</html>", false},
    };
    for (const Row& row : rows) EXPECT_EQ(isPackFile(row.fileName, row.bytes), row.pack) << row.what;
}

class PackDownloadTest : public testing::Test {
protected:
    // The data folder Kirra is created inside the temporary root, whose own path is where
    // downloaded packs must land.
    PackDownloadTest() {
        EXPECT_TRUE(QDir().mkpath(dataFolder()));
        download.setAddress(server.address());
    }

    QString dataFolder() const { return root.path("Kirra"); }

    // Runs one download to its end; whether it succeeded.
    bool fetch(const QString& fileName) {
        // The spy is made before the download starts, so an early finished signal is still caught.
        // Success needs exactly one signal, naming this file, with true as its second argument;
        // the wait gives up after 60 seconds.
        QSignalSpy finished(&download, &PackDownload::finished);
        EXPECT_TRUE(download.downloadPack(fileName));
        EXPECT_TRUE(finished.wait(60'000));
        EXPECT_EQ(finished.count(), 1);
        EXPECT_FALSE(download.running());
        return !finished.isEmpty() && finished.first().at(0).toString() == fileName && finished.first().at(1).toBool();
    }

    TemporaryFolder root;
    HttpResponder server;
    PackDownload download{dataFolder()};
};

TEST_F(PackDownloadTest, APackLandsInTheParentOfTheDataFolder) {
    const QByteArray pack = testPack();
    struct Row {
        const char* what;
        QString fileName;
        QString address;
        std::vector<std::pair<QString, HttpAnswer>> answers;
    };
    // The pack comes straight, after a 302 to a mirror path, or from an address ending in a slash.
    // The station list comes the same way.
    const Row rows[] = {
        {"straight", kFacePack, {}, {{kCardsPath + kFacePack, {200, pack}}}},
        {"after a redirect", kFacePack, {},
         {{kCardsPath + kFacePack, {302, {}, -1, "/mirror/" + kFacePack.toLatin1()}}, {"/mirror/" + kFacePack, {200, pack}}}},
        {"from an address ending in a slash", kFacePack, server.address() + "/", {{kCardsPath + kFacePack, {200, pack}}}},
        {"the station list", "QivRadio.rad", {}, {{kCardsPath + "QivRadio.rad", {200, "1-001#Radio#http://127.0.0.1/#\n"}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Removing the previous row's file makes each row prove its own save.
        QFile::remove(root.path(row.fileName));
        for (const auto& [path, answer] : row.answers) server.serve(path, answer);
        download.setAddress(row.address.isEmpty() ? server.address() : row.address);
        // Counting before and after shows the file was asked for exactly once more, at the cards
        // path with no doubled slash.
        const qsizetype asked = server.requested().count(kCardsPath + row.fileName);
        ASSERT_TRUE(fetch(row.fileName));
        EXPECT_EQ(server.requested().count(kCardsPath + row.fileName), asked + 1);
        EXPECT_EQ(QByteArray::fromStdString(root.read(row.fileName)), row.answers.back().second.body);
        EXPECT_EQ(findPack(row.fileName, dataFolder()), QDir::cleanPath(root.path(row.fileName)));
        // Neither the pack nor any partial file is left in the data folder.
        EXPECT_TRUE(root.entries("Kirra").isEmpty());
    }
    // The pack saved by the rows above loads from the parent folder, and its resources are then
    // reachable through packResource.
    EXPECT_TRUE(loadPack(kFacePack, dataFolder()));
    EXPECT_TRUE(QFile::exists(packResource(kFacePack, "Ch09Med")));
}

TEST_F(PackDownloadTest, AFailedDownloadLeavesNothingBehind) {
    const QByteArray pack = testPack();
    struct Row {
        const char* what;
        QString fileName;
        HttpAnswer answer;
        qint64 limit = 1 << 20;
    };
    const QByteArray endless = (kCardsPath + kFacePack).toLatin1();
    // Besides bad statuses and wrong contents, the answers include bodies closed before their
    // announced length and a redirect pointing back at its own path. The two limit rows set
    // maxBytes one byte below the pack size, once with the size announced and once without.
    const Row rows[] = {
        {"not found", kFacePack, {404, pack}},
        {"a server error", kFacePack, {500, pack}},
        {"closed in the middle of the body", kFacePack, {200, pack.left(pack.size() / 2), pack.size()}},
        {"a station list closed in the middle", "QivRadio.rad", {200, "1-001#Radio#", 100}},
        {"not a resource file", kFacePack, {200, "<html><body>Here is your pack</body></html>"}},
        {"another pack's file", "QivCards06B.rcc", {200, pack}},
        {"over the limit, announced", kFacePack, {200, pack}, pack.size() - 1},
        {"over the limit, unannounced", kFacePack, {200, pack, -2}, pack.size() - 1},
        {"redirected without end", kFacePack, {302, {}, -1, endless}},
    };
    // Every row runs with no file in place and again over an earlier file, which must keep its
    // bytes.
    for (const bool packThere : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (packThere ? ", a pack there" : ""));
            if (packThere) root.write(row.fileName, "the good pack");
            const QStringList before = root.entries();
            server.serve(kCardsPath + row.fileName, row.answer);
            download.setLimits({.maxBytes = row.limit});
            EXPECT_FALSE(fetch(row.fileName));
            EXPECT_EQ(root.entries(), before);
            EXPECT_TRUE(root.entries("Kirra").isEmpty());
            EXPECT_EQ(root.read(row.fileName), packThere ? "the good pack" : "<none>");
        }
    }
}

TEST_F(PackDownloadTest, AFolderInThePacksPlaceFailsTheSave) {
    // A folder at the pack's name blocks the save; the folder and its content stay.
    root.makeFolder(kFacePack);
    server.serve(kCardsPath + kFacePack, {200, testPack()});
    EXPECT_FALSE(fetch(kFacePack));
    EXPECT_EQ(root.read(kFacePack + "/inside"), "kept");
}

TEST_F(PackDownloadTest, OneDownloadAtATime) {
    server.serve(kCardsPath + kFacePack, {200, testPack()});
    QSignalSpy finished(&download, &PackDownload::finished);
    ASSERT_TRUE(download.downloadPack(kFacePack));
    EXPECT_TRUE(download.running());
    // A second request while one runs is refused, not queued: only one finished signal arrives.
    EXPECT_FALSE(download.downloadPack("QivCards06B.rcc"));
    ASSERT_TRUE(finished.wait(60'000));
    EXPECT_EQ(finished.count(), 1);
    // Once the first download has finished, a new one is accepted.
    EXPECT_TRUE(download.downloadPack("QivCards06B.rcc"));
}

}  // namespace
