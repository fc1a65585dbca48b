#include "media_documents.h"

#include <algorithm>

#include "engine/cp1251.h"
#include "online/text_lines.h"

namespace kirra::service {

namespace {

// What a Host header may hold: a name, an IPv4 address or a bracketed IPv6 address, and a port.
bool isPlainHost(std::string_view host) {
    if (host.empty() || host.size() > 255) return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == ':' || c == '[' || c == ']';
    });
}

}  // namespace

std::string stationListDocument(std::string_view utf8List, std::string_view serviceAddress) {
    std::string document;
    for (const std::string_view line : textLines(utf8List)) {
        std::string text(line);
        // Comment lines may name the placeholder.
        for (auto at = line.starts_with('#') ? std::string::npos : text.find(kServicePlaceholder);
             at != std::string::npos;
             at = text.find(kServicePlaceholder, at + serviceAddress.size()))
            text.replace(at, kServicePlaceholder.size(), serviceAddress);
        if (const auto bytes = utf8ToCp1251(text)) document += *bytes + "\r\n";
    }
    return document;
}

std::string playlistDocument(std::vector<std::string> trackFiles) {
    std::sort(trackFiles.begin(), trackFiles.end());
    std::string document;
    for (const std::string& file : trackFiles) document += file + "\n";
    return document;
}

std::string serviceAddressFor(std::string_view hostHeader, std::string_view fallback) {
    return "http://" + std::string(isPlainHost(hostHeader) ? hostHeader : fallback);
}

}  // namespace kirra::service
