#include <gtest/gtest.h>

#include "data/extra_settings.h"
#include "temporary_folder.h"

using namespace kirra;

namespace {

TEST(ExtraSettings, AWrittenAddressReadsBack) {
    TemporaryFolder folder;
    EXPECT_EQ(readExtraSettings(folder.path()).packDownloadAddress, kDefaultPackDownloadAddress);
    ASSERT_TRUE(writeExtraSettings(folder.path(), {"http://127.0.0.1:8080/kirra"}));
    EXPECT_TRUE(folder.exists("Kirra2.ini"));
    EXPECT_EQ(readExtraSettings(folder.path()).packDownloadAddress, "http://127.0.0.1:8080/kirra");
}

TEST(ExtraSettings, AnAddressThatIsNoWebAddressGivesTheDefault) {
    for (const char* stored : {"", "not an address", "ftp://127.0.0.1/", "file:///tmp", "http://"}) {
        TemporaryFolder folder;
        folder.write("Kirra2.ini", std::string("[General]\npackDownloadAddress=") + stored + "\n");
        EXPECT_EQ(readExtraSettings(folder.path()).packDownloadAddress, kDefaultPackDownloadAddress) << stored;
    }
}

TEST(ExtraSettings, AFailedWriteSaysSo) {
    TemporaryFolder folder;
    folder.makeFolder("Kirra2.ini");
    EXPECT_FALSE(writeExtraSettings(folder.path(), {}));
}

}  // namespace
