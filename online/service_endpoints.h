#pragma once

#include <string>
#include <string_view>

namespace kirra {

// Where the photo upload goes (passive FTP).
struct FtpEndpoint {
    std::string host;
    int port = 21;
    std::string user;
    std::string password;
    std::string folder;

    friend bool operator==(const FtpEndpoint&, const FtpEndpoint&) = default;
};

// Every address of the club's service. The account, records and statistics addresses may be
// replaced at start-up by the configuration document.
struct ServiceEndpoints {
    std::string account;
    std::string records;
    std::string statistics;
    std::string tournament;
    std::string config;
    std::string avatars;  // a folder: the nick and ".jpg" follow directly
    std::string news;
    std::string topup;
    std::string packs;  // a folder
    std::string publicAddress;
    std::string radioList;       // the radio's station list
    std::string defaultStation;  // the stream of the radio's default station
    std::string music;           // a folder: "_playlist.html" and the tracks' files
    FtpEndpoint upload;

    friend bool operator==(const ServiceEndpoints&, const ServiceEndpoints&) = default;
};

// The club server we ship listens here unless told otherwise.
inline constexpr std::string_view kDefaultServiceUrl = "http://127.0.0.1:25680";

// The paths of one kirra-service under `baseUrl` (a trailing "/" is dropped): base + "/account",
// "/records", "/stats", "/tournament", "/config", "/avatars/", "/news", "/topup", "/packs/",
// "/get_ip.php", "/radio", "/radio/RUS0001.mp3", "/playlist/"; the upload goes to the base's host, port 21, folder "/", without credentials.
ServiceEndpoints endpointsUnder(std::string_view baseUrl);

// The host of a web address ("http://host:port/path" gives "host"; an IPv6 host keeps no brackets).
std::string hostOf(std::string_view url);

}  // namespace kirra
