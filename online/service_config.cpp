/*
 * Applies a downloaded configuration document to the service settings. A switch turns off when its
 * pause key appears anywhere in the document. The records, statistics and account addresses take
 * the text that follows their keys. Each group can be applied on its own.
 */
#include "service_config.h"

#include <algorithm>
#include <optional>

namespace kirra {

namespace {

bool contains(std::string_view text, std::string_view key) {
    return text.find(key) != std::string_view::npos;
}

bool isAddressByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7F;
}

// The text after the key and one separator up to the next "#". A value that is missing, empty,
// unterminated or holds blanks or control bytes is damage, and the address stays as it was.
std::optional<std::string> addressAfter(std::string_view document, std::string_view key) {
    const auto at = document.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    const auto begin = at + key.size() + 1;
    if (begin > document.size()) return std::nullopt;
    const auto end = document.find('#', begin);
    if (end == std::string_view::npos || end == begin) return std::nullopt;
    const auto value = document.substr(begin, end - begin);
    if (!std::all_of(value.begin(), value.end(), isAddressByte)) return std::nullopt;
    return std::string(value);
}

void replaceAddress(std::string_view document, std::string_view key, std::string& address) {
    if (auto value = addressAfter(document, key)) address = std::move(*value);
}

}  // namespace

void applyConfigSwitches(std::string_view document, ServiceConfig& config) {
    // The pause key's presence alone turns the feature off; any value after it is not read.
    config.chatAvailable = !contains(document, "CTGamesPause");
    config.topTenAvailable = !contains(document, "WTGamesPause");
    // A paused top ten keeps its old records address, even if the document holds a new one.
    if (config.topTenAvailable) replaceAddress(document, "WTGamesPatt", config.recordsAddress);
}

void applyConfigStatPath(std::string_view document, ServiceConfig& config) {
    replaceAddress(document, "StatPath", config.statAddress);
}

void applyConfigAccPath(std::string_view document, ServiceConfig& config) {
    replaceAddress(document, "AccPath", config.accountAddress);
}

void applyConfigDocument(std::string_view document, ServiceConfig& config) {
    applyConfigSwitches(document, config);
    applyConfigStatPath(document, config);
    applyConfigAccPath(document, config);
}

}  // namespace kirra
