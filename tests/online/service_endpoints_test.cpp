/*
 * Expects every service address to be built from one base address, with or without its trailing
 * slash, and hostOf to pull the host out of various address forms.
 */
#include "online/service_endpoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kirra {
namespace {

TEST(ServiceEndpoints, EveryPathOfOneServer) {
    const ServiceEndpoints expected{
        .account = "http://club.test:8080/account",
        .records = "http://club.test:8080/records",
        .statistics = "http://club.test:8080/stats",
        .tournament = "http://club.test:8080/tournament",
        .config = "http://club.test:8080/config",
        .avatars = "http://club.test:8080/avatars/",
        .news = "http://club.test:8080/news",
        .topup = "http://club.test:8080/topup",
        .packs = "http://club.test:8080/packs/",
        .publicAddress = "http://club.test:8080/get_ip.php",
        .radioList = "http://club.test:8080/radio",
        .defaultStation = "http://club.test:8080/radio/RUS0001.mp3",
        .music = "http://club.test:8080/playlist/",
        .upload = {.host = "club.test", .port = 21, .user = {}, .password = {}, .folder = "/"},
    };
    // Avatars, packs and music keep a trailing slash. The upload entry takes the base's host with
    // port 21, no user or password, and folder /.
    EXPECT_EQ(endpointsUnder("http://club.test:8080"), expected);
    EXPECT_EQ(endpointsUnder("http://club.test:8080/"), expected);
    EXPECT_EQ(endpointsUnder(kDefaultServiceUrl).account, "http://127.0.0.1:25680/account");
}

TEST(ServiceEndpoints, HostOfAnAddress) {
    const std::vector<std::pair<std::string, std::string>> rows{
        {"http://127.0.0.1:25680", "127.0.0.1"},
        {"https://club.test/path:x", "club.test"},
        {"http://user:pw@club.test:80/", "club.test"},
        {"http://[::1]:25680/", "::1"},
        {"club.test:21", "club.test"},
        {"http://club.test?q=1", "club.test"},
        {"", ""},
    };
    // The expected hosts show hostOf dropping the scheme, user info, port, path, query and IPv6
    // brackets, and ignoring a colon inside a path. An empty address gives an empty host.
    for (const auto& [url, host] : rows) EXPECT_EQ(hostOf(url), host) << url;
}

}  // namespace
}  // namespace kirra
