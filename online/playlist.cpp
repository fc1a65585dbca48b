/*
 * Turns a playlist text into tracks line by line, keeping only the lines parseTrack accepts, in
 * their order.
 */
#include "online/playlist.h"

#include <algorithm>
#include <optional>

#include "online/text_lines.h"

namespace kirra {

namespace {

std::string withSpaces(std::string_view text) {
    std::string shown(text);
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return shown;
}

std::optional<PlaylistTrack> parseTrack(std::string_view line, std::string_view musicFolder) {
    constexpr std::string_view kExtension = ".mp3";
    // Splits at the first tilde: "Old_Band~Blue_Sky.mp3" gives artist "Old Band", song "Blue Sky"
    // and the folder followed by the raw line with its underscores. "~.mp3" is refused because the
    // name must be longer than the extension, while an empty artist passes.
    const std::size_t tilde = line.find('~');
    if (hasControlByte(line) || tilde == std::string_view::npos) return std::nullopt;
    const std::string_view file = line.substr(tilde + 1);
    if (file.size() <= kExtension.size() || !file.ends_with(kExtension)) return std::nullopt;
    return PlaylistTrack{withSpaces(line.substr(0, tilde)), withSpaces(file.substr(0, file.size() - kExtension.size())),
                         std::string(musicFolder) + std::string(line)};
}

}  // namespace

std::vector<PlaylistTrack> parsePlaylist(std::string_view text, std::string_view musicFolder) {
    std::vector<PlaylistTrack> tracks;
    for (const std::string_view line : textLines(text)) {
        if (std::optional<PlaylistTrack> track = parseTrack(line, musicFolder)) tracks.push_back(std::move(*track));
    }
    return tracks;
}

}  // namespace kirra
