#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kirra::service {

// In our station list this stands for the address the list is served from.
inline constexpr std::string_view kServicePlaceholder = "{service}";

// The station list as the program reads it: our UTF-8 list with the placeholder in its station
// lines replaced by `serviceAddress`, in Windows-1251 with Windows line ends. A line Windows-1251
// cannot carry is left out.
std::string stationListDocument(std::string_view utf8List, std::string_view serviceAddress);

// The music folder's playlist: one track file name a line, in name order.
std::string playlistDocument(std::vector<std::string> trackFiles);

// "http://" and the address a caller reached us at, from its Host header; "http://" and
// `fallback` when the header is missing or is more than a host name or address and a port.
std::string serviceAddressFor(std::string_view hostHeader, std::string_view fallback);

}  // namespace kirra::service
