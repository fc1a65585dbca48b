/*
 * Tests parsePlaylist and playlistPlayable. parsePlaylist turns lines of "artist~title.mp3" file
 * names into tracks, with underscores shown as spaces and a URL formed by appending the line to
 * the folder.
 */
#include "online/playlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kirra {
namespace {

constexpr std::string_view kFolder = "http://music.example/qiv/";

// Dropped lines: those without a tilde, not ending in .mp3, with an empty title or with a control
// character. The first tilde splits, so "A~B~C.mp3" gives artist A and title B~C. An empty artist
// is kept, and CRLF endings are accepted.
TEST(Playlist, GoodLinesBecomeTracksAndDamagedOnesAreSkipped) {
    const std::string text =
        "Some_Artist~My_Song.mp3\r\n"
        "\n"
        "No tilde.mp3\n"
        "Artist~cover.jpg\n"
        "Artist~.mp3\n"
        "Bell\x07~Song.mp3\n"
        "Группа_Кино~Звезда_по_имени_Солнце.mp3\n"
        "~Nameless.mp3\n"
        "A~B~C.mp3";
    const std::vector<PlaylistTrack> expected{
        {"Some Artist", "My Song", "http://music.example/qiv/Some_Artist~My_Song.mp3"},
        {"Группа Кино", "Звезда по имени Солнце", "http://music.example/qiv/Группа_Кино~Звезда_по_имени_Солнце.mp3"},
        {"", "Nameless", "http://music.example/qiv/~Nameless.mp3"},
        {"A", "B~C", "http://music.example/qiv/A~B~C.mp3"},
    };
    EXPECT_EQ(parsePlaylist(text, kFolder), expected);
    EXPECT_TRUE(parsePlaylist("", kFolder).empty());
}

// A playlist needs five good tracks; a broken line does not count toward the five.
TEST(Playlist, PlayableFromFiveTracks) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"", false},
        {"a~1.mp3\na~2.mp3\na~3.mp3\na~4.mp3\n", false},
        {"a~1.mp3\na~2.mp3\na~3.mp3\na~4.mp3\na~5.mp3\n", true},
        {"a~1.mp3\na~2.mp3\na~3.mp3\na~4.mp3\nbroken\n", false},
    };
    for (const auto& [text, playable] : cases)
        EXPECT_EQ(playlistPlayable(parsePlaylist(text, kFolder)), playable) << text;
}

}  // namespace
}  // namespace kirra
