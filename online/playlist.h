#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kirra {

// One line of the music playlist document: artist "~" the track's file name ending in ".mp3".
struct PlaylistTrack {
    std::string artist;         // "_" shown as spaces
    std::string song;           // the file name without ".mp3", "_" shown as spaces
    std::string streamAddress;  // the music folder's address followed by the whole line

    bool operator==(const PlaylistTrack&) const = default;
};

// The tracks of a UTF-8 playlist, in order. Lines without "~", without a file name ending in
// ".mp3" or holding control characters are skipped.
std::vector<PlaylistTrack> parsePlaylist(std::string_view text, std::string_view musicFolder);

// The music player is offered only for a playlist of more than four tracks.
inline bool playlistPlayable(const std::vector<PlaylistTrack>& tracks) { return tracks.size() > 4; }

}  // namespace kirra
