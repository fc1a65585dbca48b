/*
 * Checks the extra settings stored in Kirra2.ini inside a folder. A full write and read must give
 * back every field. A default-built ExtraSettings must hold the local service addresses, FTP port
 * 21, folder "/" and the Faithful level. Any stored value the reader cannot use must fall back to
 * the default. A write that cannot replace the file must return false.
 */
#include <gtest/gtest.h>

#include "data/extra_settings.h"
#include "temporary_folder.h"

using namespace kirra;

namespace {

// Every field differs from its default, so a round trip that dropped or swapped any one field
// would fail the comparison. The password's space and '#' must come back unchanged through the ini
// text.
ExtraSettings elsewhere() {
    ExtraSettings s;
    s.packDownloadAddress = "http://127.0.0.1:8080/kirra";
    s.accountAddress = "http://club.test:9000/acc";
    s.tournamentAddress = "http://club.test:9000/t";
    s.configAddress = "https://club.test/c";
    s.avatarsAddress = "http://club.test/pics/";
    s.newsAddress = "http://club.test/n";
    s.topupAddress = "http://pay.test/top";
    s.packsAddress = "http://club.test/p/";
    s.ipQueryAddress = "http://club.test/ip";
    s.radioListAddress = "http://club.test/stations";
    s.defaultStationAddress = "http://radio.test:8000/live";
    s.musicAddress = "http://club.test/music/";
    s.ftpHost = "ftp.club.test";
    s.ftpPort = 2121;
    s.ftpUser = "photos";
    s.ftpPassword = "se cret#";
    s.ftpFolder = "/upload/";
    s.computerLevel = ComputerLevel::Strong;
    return s;
}

TEST(ExtraSettings, EverySettingReadsBackAsWritten) {
    TemporaryFolder folder;
    // A folder without a settings file reads as the plain defaults.
    EXPECT_EQ(readExtraSettings(folder.path()), ExtraSettings{});
    ASSERT_TRUE(writeExtraSettings(folder.path(), elsewhere()));
    // The file lands directly in the given folder under this fixed name.
    EXPECT_TRUE(folder.exists("Kirra2.ini"));
    EXPECT_EQ(readExtraSettings(folder.path()), elsewhere());
}

TEST(ExtraSettings, TheServiceAddressesDefaultToTheClubServerWeShip) {
    const ExtraSettings s;
    EXPECT_EQ(s.packDownloadAddress, kDefaultPackDownloadAddress);
    EXPECT_EQ(s.accountAddress, "http://127.0.0.1:25680/account");
    EXPECT_EQ(s.avatarsAddress, "http://127.0.0.1:25680/avatars/");
    EXPECT_EQ(s.ipQueryAddress, "http://127.0.0.1:25680/get_ip.php");
    EXPECT_EQ(s.ftpHost, "127.0.0.1");
    EXPECT_EQ(s.ftpPort, 21);
    EXPECT_EQ(s.ftpFolder, "/");
    EXPECT_EQ(s.computerLevel, ComputerLevel::Faithful);
}

TEST(ExtraSettings, AValueThatCannotBeUsedGivesTheDefault) {
    struct Row {
        const char* key;
        const char* stored;
    };
    // Each row is stored alone, so reading must equal the whole default object: one unusable value
    // gives its default without disturbing anything else. Refused here are empty, non-http or
    // host-less addresses, a relative path, a host with a space or a port, ports outside 1..65535
    // or not numeric, and level texts the reader does not accept, among them the bare name Strong
    // and the number 1.
    const Row rows[] = {
        {"packDownloadAddress", ""},
        {"packDownloadAddress", "not an address"},
        {"packDownloadAddress", "ftp://127.0.0.1/"},
        {"accountAddress", "file:///tmp"},
        {"configAddress", "http://"},
        {"avatarsAddress", "avatars/"},
        {"ftpHost", ""},
        {"ftpHost", "a host"},
        {"ftpHost", "host:21"},
        {"ftpPort", "0"},
        {"ftpPort", "65536"},
        {"ftpPort", "-21"},
        {"ftpPort", "twenty"},
        {"computerLevel", "Strong"},
        {"computerLevel", "expert"},
        {"computerLevel", "1"},
    };
    for (const Row& row : rows) {
        TemporaryFolder folder;
        // A fresh folder per row keeps one row's file from reaching the next.
        folder.write("Kirra2.ini", std::string("[General]\n") + row.key + "=" + row.stored + "\n");
        EXPECT_EQ(readExtraSettings(folder.path()), ExtraSettings{}) << row.key << " = " << row.stored;
    }
}

TEST(ExtraSettings, AFailedWriteSaysSo) {
    TemporaryFolder folder;
    // A folder stands at the settings file's name, so the write cannot put its file there.
    folder.makeFolder("Kirra2.ini");
    EXPECT_FALSE(writeExtraSettings(folder.path(), {}));
}

}  // namespace
