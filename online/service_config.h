#pragma once

#include <string>
#include <string_view>

namespace kirra {

// What the start-up configuration document may change. The caller fills the addresses with the
// configured values first; the switches start true.
struct ServiceConfig {
    bool chatAvailable = true;
    bool topTenAvailable = true;
    std::string recordsAddress;
    std::string statAddress;
    std::string accountAddress;

    friend bool operator==(const ServiceConfig&, const ServiceConfig&) = default;
};

// The document is fetched once per step group; a failed download skips only its own group, so
// each group is applied on its own. `document` is the downloaded text (UTF-8).
void applyConfigSwitches(std::string_view document, ServiceConfig& config);  // both switches, records
void applyConfigStatPath(std::string_view document, ServiceConfig& config);
void applyConfigAccPath(std::string_view document, ServiceConfig& config);

// All three groups, for one successful download.
void applyConfigDocument(std::string_view document, ServiceConfig& config);

}  // namespace kirra
