// The music playlist: every track kept streams from the music folder and holds no control
// character.
#include <algorithm>

#include "fuzz_support.h"
#include "online/playlist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kirra;
    constexpr std::string_view folder = "http://127.0.0.1:25680/playlist/";
    // Only bytes below 0x20 and DEL count; the unsigned cast lets bytes from 0x80 up, such as
    // UTF-8 text, pass.
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    // Every track the parser keeps must stream from the given folder as an .mp3, with no control
    // byte in its address, artist or song.
    for (const PlaylistTrack& track : parsePlaylist(fuzz::bytesOf(data, size), folder)) {
        fuzz::require(track.streamAddress.starts_with(folder) && track.streamAddress.ends_with(".mp3"));
        fuzz::require(std::none_of(track.streamAddress.begin(), track.streamAddress.end(), control));
        fuzz::require(std::none_of(track.artist.begin(), track.artist.end(), control));
        fuzz::require(std::none_of(track.song.begin(), track.song.end(), control));
    }
    return 0;
}
