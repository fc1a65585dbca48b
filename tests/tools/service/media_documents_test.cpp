/*
 * Tests the text documents the service hands out, namely a station list rewritten for the
 * requesting server, a playlist of track names, and the address the service derives for itself
 * from a Host header. Each document is read back through the client's own parsers,
 * parseStationList and parsePlaylist, so passing means the client reads what the service writes.
 */
#include "media_documents.h"

#include <gtest/gtest.h>

#include "online/playlist.h"
#include "online/station_list.h"

namespace kirra::service {
namespace {

TEST(MediaDocuments, StationListTakesTheServersAddressInWindows1251) {
    const std::string list =
        "# {service} is where the list is served from\n"
        "RUS#RUS0001#Авторадио Moscow#Russian Federation#{service}/radio/RUS0001.mp3#RRADIO_LOGO_AVTORADIO#\n"
        "USA#USA0001#Far Away#USA#http://radio.test:8000/live#RRADIO_LOGO_POP#\n"
        "JAP#JAP0001#東京#Japan#{service}/radio/JAP0001.mp3#RRADIO_LOGO_POP#\n";
    // Each {service} in a station address becomes the given address, as stations[0] shows, while a
    // station with its own full address keeps it unchanged.
    const std::string document = stationListDocument(list, "http://club.test:8080");

    EXPECT_TRUE(document.starts_with("# {service} is where")) << "comments keep the placeholder";
    EXPECT_NE(document.find("\xC0\xE2\xF2\xEE\xF0\xE0\xE4\xE8\xEE Moscow"), std::string::npos) << "Windows-1251";
    // The whole JAP line is dropped, not just its name, which is why only two stations parse back
    // out of three lines.
    EXPECT_EQ(document.find("JAP0001"), std::string::npos) << "a line Windows-1251 cannot carry is left out";
    const auto stations = parseStationList(document);
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_EQ(stations[0].name, "Авторадио Moscow");
    EXPECT_EQ(stations[0].streamAddress, "http://club.test:8080/radio/RUS0001.mp3");
    EXPECT_EQ(stations[1].streamAddress, "http://radio.test:8000/live");
    // Lines end in CRLF in the document even though the input list used plain newlines.
    EXPECT_NE(document.find("#\r\nUSA#"), std::string::npos);
}

TEST(MediaDocuments, PlaylistListsTheTracksInNameOrder) {
    const std::string document = playlistDocument({"B~Two.mp3", "A~One.mp3", "C~Three.mp3"});
    // The names are sorted as whole strings, so the order they were passed in does not matter.
    EXPECT_EQ(document, "A~One.mp3\nB~Two.mp3\nC~Three.mp3\n");
    const auto tracks = parsePlaylist(document, "http://club.test/playlist/");
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[1].streamAddress, "http://club.test/playlist/B~Two.mp3");
}

TEST(MediaDocuments, TheServiceAddressComesFromAPlainHostHeaderOnly) {
    const std::vector<std::pair<std::string, std::string>> rows{
        {"club.test:8080", "http://club.test:8080"},
        {"127.0.0.1:25680", "http://127.0.0.1:25680"},
        {"[::1]:25680", "http://[::1]:25680"},
        {"", "http://127.0.0.1:9"},
        {"evil.test/x#", "http://127.0.0.1:9"},
        {"a b", "http://127.0.0.1:9"},
        {"user@club.test", "http://127.0.0.1:9"},
        {std::string(300, 'a'), "http://127.0.0.1:9"},
    };
    for (const auto& [header, address] : rows) EXPECT_EQ(serviceAddressFor(header, "127.0.0.1:9"), address) << header;
}

}  // namespace
}  // namespace kirra::service
