/*
 * Derives every service address from one base URL, and extracts the bare host of a URL for the
 * upload endpoint.
 */
#include "online/service_endpoints.h"

namespace kirra {

ServiceEndpoints endpointsUnder(std::string_view baseUrl) {
    if (baseUrl.ends_with('/')) baseUrl.remove_suffix(1);
    const std::string base(baseUrl);
    return {
        .account = base + "/account",
        .records = base + "/records",
        .statistics = base + "/stats",
        .tournament = base + "/tournament",
        .config = base + "/config",
        .avatars = base + "/avatars/",
        .news = base + "/news",
        .topup = base + "/topup",
        .packs = base + "/packs/",
        .publicAddress = base + "/get_ip.php",
        .radioList = base + "/radio",
        .defaultStation = base + "/radio/RUS0001.mp3",
        .music = base + "/playlist/",
        .upload = {.host = hostOf(baseUrl), .port = 21, .user = {}, .password = {}, .folder = "/"},
    };
}

std::string hostOf(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    url = url.substr(0, url.find_first_of("/?#"));
    // Anything up to the last "@", such as user credentials, is dropped.
    if (const auto at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
    if (url.starts_with('[')) return std::string(url.substr(1, url.find(']') - 1));
    return std::string(url.substr(0, url.find(':')));
}

}  // namespace kirra
