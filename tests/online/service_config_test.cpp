/*
 * Each case applies one document to a fresh copy of a configuration with both services available
 * and three preset addresses, then compares the whole result. A case passes only if nothing but
 * the expected field changed. The second test expects the later document alone to decide the
 * switches.
 */
#include "online/service_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kirra {
namespace {

ServiceConfig configured() {
    return {true, true, "http://records.test/", "http://stat.test/", "http://account.test/"};
}

// Copies the baseline and lets the callable edit that copy, so each expected value differs only
// where the case says.
ServiceConfig with(auto change) {
    auto config = configured();
    change(config);
    return config;
}

struct ConfigCase {
    std::string document;
    ServiceConfig expected;
};

TEST(ServiceConfig, SwitchesAndAddressesFromTheDocument) {
    // A value must end at '#', and ':' works like '='. With WTGamesPause present, the new records
    // address is expected to stay unapplied.
    const std::vector<ConfigCase> cases{
        {"", configured()},
        {"nothing we know\n", configured()},
        {"CTGamesPause\n", with([](auto& c) { c.chatAvailable = false; })},
        {"WTGamesPause\nWTGamesPatt=http://new.test/#\n", with([](auto& c) { c.topTenAvailable = false; })},
        {"WTGamesPatt=http://new.test/r/#\n", with([](auto& c) { c.recordsAddress = "http://new.test/r/"; })},
        {"StatPath:http://s.test/#AccPath=http://a.test/#",
         with([](auto& c) {
             c.statAddress = "http://s.test/";
             c.accountAddress = "http://a.test/";
         })},
        // Damaged values keep the configured address.
        {"WTGamesPatt=http://new.test/r/\n", configured()},
        {"WTGamesPatt=#\n", configured()},
        {"WTGamesPatt", configured()},
        {"WTGamesPatt=", configured()},
        {"StatPath=http://a b.test/#", configured()},
        {"AccPath=http://a\r\n#", configured()},
        {std::string("\xFF\x00\xFE#$", 5), configured()},
    };
    for (const auto& c : cases) {
        auto config = configured();
        applyConfigDocument(c.document, config);
        EXPECT_EQ(config, c.expected) << c.document;
    }
}

TEST(ServiceConfig, ALaterDocumentWithoutPausesReopensBoth) {
    auto config = configured();
    applyConfigSwitches("CTGamesPause WTGamesPause", config);
    applyConfigSwitches("", config);
    EXPECT_EQ(config, configured());
}

}  // namespace
}  // namespace kirra
