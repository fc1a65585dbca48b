/*
 * Checks how configuredEndpoints turns Settings and ExtraSettings into ServiceEndpoints: with both
 * left default it must equal endpointsUnder(kDefaultServiceUrl), and each filled field must reach
 * its own endpoint unchanged.
 */
#include "table/club_endpoints.h"

#include <gtest/gtest.h>

namespace kirra {
namespace {

// Kirra.ini, Kirra2.ini and the online layer name the same server when nothing is configured.
TEST(ClubEndpoints, TheDefaultsAreTheServerWeShip) {
    EXPECT_EQ(configuredEndpoints(Settings{}, ExtraSettings{}), endpointsUnder(kDefaultServiceUrl));
    // The address constant and the URL constant must hold the same text, so both defaults name one
    // server.
    EXPECT_EQ(std::string_view(kDefaultServiceAddress), kDefaultServiceUrl);
}

TEST(ClubEndpoints, EachAddressComesFromItsSetting) {
    Settings settings;
    settings.topTenAddress = "http://top.test/r";
    settings.statAddress = "http://stat.test/s";
    ExtraSettings extra;
    extra.accountAddress = "http://acc.test/a";
    extra.avatarsAddress = "http://pics.test/";
    extra.ftpHost = "ftp.test";
    extra.ftpPort = 2121;
    extra.ftpUser = "u";
    extra.ftpPassword = "p";
    extra.ftpFolder = "/up/";
    const ServiceEndpoints endpoints = configuredEndpoints(settings, extra);
    EXPECT_EQ(endpoints.records, "http://top.test/r");
    EXPECT_EQ(endpoints.statistics, "http://stat.test/s");
    EXPECT_EQ(endpoints.account, "http://acc.test/a");
    EXPECT_EQ(endpoints.avatars, "http://pics.test/");
    EXPECT_EQ(endpoints.upload, (FtpEndpoint{"ftp.test", 2121, "u", "p", "/up/"}));
    // Neither settings struct sets the config endpoint here, so it keeps the default server's
    // value.
    EXPECT_EQ(endpoints.config, endpointsUnder(kDefaultServiceUrl).config);
}

}  // namespace
}  // namespace kirra
