/*
 * Checks the service binary's HTTP side by starting it as a child process on a fresh temporary
 * folder that holds its database. Requests go through ServiceClient, or over raw TCP for malformed
 * messages. Files a case needs are written with put before start, because start passes the
 * database path and any extra switches on the command line. A test may call start again: the
 * earlier server is stopped and a client is built for the new port. The last test runs the binary
 * to completion as a command-line tool.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "online/news_number.h"
#include "online/playlist.h"
#include "online/reply_readers.h"
#include "online/station_list.h"
#include "online/service_config.h"
#include "service_client.h"
#include "service_process.h"

namespace kirra::service {
namespace {

// The server's HTTP side, apart from the club's data: documents, files, limits and switches.
class ServiceHttpTest : public testing::Test {
protected:
    // Every path below lies inside this folder, so nothing can run without it.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString path(const QString& name) const { return folder_.filePath(name); }

    void put(const QString& name, const QByteArray& bytes) const {
        // Parent folders are created first, so nested names such as "avatars/Ann.jpg" work. A
        // failed ASSERT here only leaves put, not the test.
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    void start(const QStringList& extra = {}) {
        // "--db" always comes first and any extra switches follow it.
        ASSERT_TRUE(server_.start(QStringList{QStringLiteral("--db"), path(QStringLiteral("club.sqlite"))} + extra));
        // The server listens on a new port after each start, so a new client is built for that
        // address.
        client_ = std::make_unique<ServiceClient>(server_.url());
    }

    QTemporaryDir folder_;
    ServiceProcess server_;
    std::unique_ptr<ServiceClient> client_;
};

TEST_F(ServiceHttpTest, ServesAvatarsFromBesideTheDatabaseAndPacksFromTheirFolder) {
    // The explicit size 24 is the four escaped bytes plus the twenty characters of text.
    const QByteArray photo("\xFF\xD8\xFF\xE0 not much of a photo", 24);
    const QByteArray pack("qres pack bytes");
    put(QStringLiteral("avatars/Ann.jpg"), photo);
    put(QStringLiteral("packs/QivCards06A.rcc"), pack);
    // Lies beside the database but outside both served folders; the traversal cases below aim at
    // it.
    put(QStringLiteral("secret.jpg"), "outside the folders");
    start({QStringLiteral("--packs"), path(QStringLiteral("packs"))});

    struct Case {
        QString address;
        int status;
        QByteArray body;
    };
    // Percent-encoded dots and slashes must not leave the avatars or packs folder. A wrong
    // extension, a missing file and a GET on the account path all give 404.
    const std::vector<Case> cases{
        {"/avatars/Ann.jpg", 200, photo},
        {"/avatars/Bob.jpg", 404, {}},
        {"/avatars/Ann.png", 404, {}},
        {"/avatars/..%2Fsecret.jpg", 404, {}},
        {"/avatars/%2E%2E/secret.jpg", 404, {}},
        {"/packs/QivCards06A.rcc", 200, pack},
        {"/packs/..%2Fclub.sqlite", 404, {}},
        {"/packs/Missing.rcc", 404, {}},
        {"/account", 404, {}},
    };
    for (const auto& c : cases) {
        const HttpReply reply = client_->get(c.address);
        EXPECT_EQ(reply.status, c.status) << c.address.toStdString();
        // Bodies are compared only on success, since these cases set no error body.
        if (c.status == 200) {
            EXPECT_EQ(reply.body, c.body) << c.address.toStdString();
        }
    }
}

TEST_F(ServiceHttpTest, PacksAreNotServedWithoutTheirFolder) {
    // The pack lies in a "packs" folder beside the database, yet without the --packs switch it is
    // still not served.
    put(QStringLiteral("packs/QivCards06A.rcc"), "bytes");
    start();
    EXPECT_EQ(client_->get(QStringLiteral("/packs/QivCards06A.rcc")).status, 404);
}

TEST_F(ServiceHttpTest, ConfigurationDocumentCarriesThePauseSwitches) {
    // Each pass restarts the server. The document is applied over a config with both switches on,
    // so the paused pass must turn both off while the other pass leaves them on, and the three
    // names must stay as they were.
    for (const bool paused : {false, true}) {
        start(paused ? QStringList{QStringLiteral("--pause-chat"), QStringLiteral("--pause-top-ten")} : QStringList{});
        const HttpReply reply = client_->get(QStringLiteral("/config"));
        ASSERT_EQ(reply.status, 200);
        EXPECT_TRUE(reply.body.startsWith("KirraConfig#"));
        ServiceConfig config{true, true, "records", "stats", "account"};
        applyConfigDocument(reply.body.toStdString(), config);
        EXPECT_EQ(config, (ServiceConfig{!paused, !paused, "records", "stats", "account"})) << paused;
    }
}

TEST_F(ServiceHttpTest, TellsTheCallerItsAddressAndListsTheTournamentsTables) {
    start();
    // The client connects over loopback, so this is the address the server sees.
    EXPECT_EQ(client_->get(QStringLiteral("/get_ip.php")).body, "127.0.0.1");
    const HttpReply tournament = client_->post(QStringLiteral("/tournament"), "readtable1063=0&&gid=63");
    EXPECT_EQ(tournament.status, 200);
    // A fresh database yields this same record once for each of ten tables, and the list closes
    // with "*#".
    EXPECT_EQ(tournament.body.count("$X 0 X 0 X X 0 0 0 X X M X X 0 0 0 X X M X*"), 10) << tournament.body.toStdString();
    EXPECT_TRUE(tournament.body.endsWith("*#"));
}

TEST_F(ServiceHttpTest, ServesTheNewsPageAsItStandsAtEachRequest) {
    // A status other than 200 gives nullopt, so a 404 can never compare equal to a news number.
    const auto number = [&] {
        const HttpReply page = client_->get(QStringLiteral("/news"));
        return page.status == 200 ? newsNumber(page.body.toStdString()) : std::nullopt;
    };
    start();
    // Without --news the server still answers, with a page whose number is 0.
    EXPECT_EQ(number(), 0) << "a club without news";

    // The file is read again on every request, so each later put shows up without a restart; until
    // it exists the answer is 404.
    start({QStringLiteral("--news"), path(QStringLiteral("news.html"))});
    EXPECT_EQ(client_->get(QStringLiteral("/news")).status, 404) << "the administrator has not written it yet";
    put(QStringLiteral("news.html"), "<p>Tournament on Sunday</p><!-- QivNews00007 -->");
    EXPECT_EQ(number(), 7);
    put(QStringLiteral("news.html"), "<p>Sunday's winners</p><!-- QivNews00008 -->");
    EXPECT_EQ(number(), 8);
    // A file of 2 MiB is refused with 404, not served.
    put(QStringLiteral("news.html"), QByteArray(2 * 1024 * 1024, 'x'));
    EXPECT_EQ(client_->get(QStringLiteral("/news")).status, 404) << "not a page but a flood";
}

TEST_F(ServiceHttpTest, ServesTheRadiosStationsAndStreamsUnderItsOwnAddress) {
    start();
    const HttpReply list = client_->get(QStringLiteral("/radio"));
    ASSERT_EQ(list.status, 200);
    const auto stations = parseStationList(list.body.toStdString());
    ASSERT_GE(stations.size(), 28u);
    EXPECT_EQ(stations.front().id, "RUS0001");
    EXPECT_EQ(stations.front().name, "Авторадио Moscow");
    for (const RadioStation& station : stations)
        EXPECT_TRUE(station.streamAddress.starts_with(server_.url().toStdString() + "/radio/")) << station.id;

    // Cutting off the length of the server URL leaves only the path, which get appends to the URL
    // again.
    const HttpReply stream = client_->get(QString::fromStdString(stations.front().streamAddress).mid(server_.url().size()));
    EXPECT_EQ(stream.status, 200);
    ASSERT_GT(stream.body.size(), 1000);
    EXPECT_EQ(static_cast<unsigned char>(stream.body[0]), 0xFF) << "an MPEG audio frame";
    // Checks that the first byte is 0xFF and the top three bits of the second byte are set.
    EXPECT_EQ(static_cast<unsigned char>(stream.body[1]) & 0xE0, 0xE0);
    // The station list file, a traversal and an unknown station id are all refused.
    for (const char* refused : {"/radio/stations.txt", "/radio/..%2Fmusic%2FA~B.mp3", "/radio/NONE000.mp3"})
        EXPECT_EQ(client_->get(QString::fromLatin1(refused)).status, 404) << refused;
}

TEST_F(ServiceHttpTest, ServesThePlaylistOfItsMusicFolder) {
    // Track names take the form artist~song with underscores for spaces; e.g.
    // "Some_Artist~My_Song.mp3" reads as artist "Some Artist", song "My Song". The .txt file is
    // left out, so two tracks are expected.
    put(QStringLiteral("media/music/Some_Artist~My_Song.mp3"), "track one");
    put(QStringLiteral("media/music/Another~Song_Two.mp3"), "track two");
    put(QStringLiteral("media/music/notes.txt"), "not a track");
    start({QStringLiteral("--media"), path(QStringLiteral("media"))});

    const HttpReply playlist = client_->get(QStringLiteral("/playlist/_playlist.html"));
    ASSERT_EQ(playlist.status, 200);
    const std::string folder = server_.url().toStdString() + "/playlist/";
    const auto tracks = parsePlaylist(playlist.body.toStdString(), folder);
    ASSERT_EQ(tracks.size(), 2u);
    // With two tracks, the assertions expect the Some_Artist file second, after Another~Song_Two.
    EXPECT_EQ(tracks[1].artist, "Some Artist");
    EXPECT_EQ(tracks[1].song, "My Song");
    EXPECT_EQ(client_->get(QStringLiteral("/playlist/Some_Artist~My_Song.mp3")).body, "track one");
    for (const char* refused : {"/playlist/notes.txt", "/playlist/..%2F..%2Fclub.sqlite", "/radio"})
        EXPECT_EQ(client_->get(QString::fromLatin1(refused)).status, 404) << refused;

    start();  // the music the build composes, beside the server
    EXPECT_TRUE(playlistPlayable(
        parsePlaylist(client_->get(QStringLiteral("/playlist/_playlist.html")).body.toStdString(), folder)));
}

TEST_F(ServiceHttpTest, BodiesOverTheLimitAreRefusedAndTheServerCarriesOn) {
    start();
    const QByteArray head = "nick=Ann&pw=secret&labelinfosave=0&about=";
    // body(size) pads with 'a' so the whole body is exactly size bytes; the head is 41 bytes, so
    // body(65536) adds 65495 of them.
    const auto body = [&](qsizetype size) { return head + QByteArray(size - head.size(), 'a'); };

    // Exactly 64 KiB is accepted, and one byte more gives 413. Both reply with the same "no#"
    // text.
    const HttpReply atLimit = client_->post(QStringLiteral("/account"), body(64 * 1024));
    EXPECT_EQ(atLimit.status, 200);
    EXPECT_EQ(atLimit.body, "no#");
    const HttpReply overLimit = client_->post(QStringLiteral("/account"), body(64 * 1024 + 1));
    EXPECT_EQ(overLimit.status, 413);
    EXPECT_EQ(overLimit.body, "no#");
    // Far over the limit the connection is dropped before the body is all in memory.
    const HttpReply huge = client_->post(QStringLiteral("/account"), body(16 * 1024 * 1024));
    EXPECT_NE(huge.status, 200);

    // After the refusals the server still answers an ordinary request, and a fresh database counts
    // no members.
    EXPECT_EQ(lastNumber(client_->ask(Request::MemberCount, {{"label1", "0"}})), 0);
}

TEST_F(ServiceHttpTest, BrokenHttpDoesNotStopTheServer) {
    start();
    // A single header line of 1 MiB, with no body after it.
    const QByteArray longHeader = "POST /account HTTP/1.1\r\nX-Filler: " + QByteArray(1024 * 1024, 'x') + "\r\n\r\n";
    // Each message breaks HTTP in its own way: a garbage request line, non-text bytes, a negative
    // or overflowing length, a bad chunk size, a body cut short, and an oversized header.
    const std::vector<QByteArray> messages{
        "GARBAGE\r\n\r\n",
        QByteArray("\x00\xFF\x16\x03\x01 not http at all\r\n\r\n", 30),
        "POST /account HTTP/1.1\r\nContent-Length: -5\r\n\r\nlabel1=0",
        "POST /account HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\nlabel1=0",
        "POST /account HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nZZ\r\nlabel1=0\r\n0\r\n\r\n",
        "POST /account HTTP/1.1\r\nContent-Length: 100\r\n\r\nlabel1=0",  // the rest never comes
        longHeader,
    };
    for (const QByteArray& message : messages) {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(QUrl(server_.url()).port()));
        ASSERT_TRUE(socket.waitForConnected(10000));
        socket.write(message);
        socket.waitForBytesWritten(10000);
        // The short wait gives the server a moment to react before the socket is dropped; no
        // answer is needed.
        socket.waitForReadyRead(200);
        socket.abort();
        // Checked after each message, with its first 40 bytes in the failure text to name the
        // case.
        ASSERT_TRUE(server_.running()) << message.left(40).toStdString();
    }
    EXPECT_EQ(lastNumber(client_->ask(Request::MemberCount, {{"label1", "0"}})), 0);
}

TEST_F(ServiceHttpTest, SwitchesItCannotFollowEndItWithOneLine) {
    const QString db = path(QStringLiteral("club.sqlite"));
    // Arguments that cannot be parsed expect exit code 2. The two cases that parse but name a
    // folder or an unreachable database address expect 1.
    const std::vector<std::pair<QStringList, int>> cases{
        {{}, 2},
        {{"--db"}, 2},
        {{"--db", db, "--port", "http"}, 2},
        {{"--db", db, "--port", "70000"}, 2},
        {{"--db", db, "--bogus"}, 2},
        {{"--db", db, "--start-balance", "-1"}, 2},
        {{"--db", db, "--credit", "Ann"}, 2},
        {{"--db", db, "--credit", "Ann", "ten"}, 2},
        {{"--db", folder_.path(), "--credit", "Ann", "5"}, 1},
        {{"--db", "postgresql://nobody@127.0.0.1:1/none", "--credit", "Ann", "5"}, 1},
    };
    for (const auto& [arguments, code] : cases) {
        const ToolRun run = runServiceTool(arguments);
        const QString label = arguments.join(u' ');
        EXPECT_EQ(run.exitCode, code) << label.toStdString();
        // The error output must be exactly one non-empty line, and nothing may go to standard
        // output.
        EXPECT_EQ(run.errors.trimmed().count(u'\n'), 0) << label.toStdString() << ": " << run.errors.toStdString();
        EXPECT_FALSE(run.errors.trimmed().isEmpty()) << label.toStdString();
        EXPECT_TRUE(run.output.isEmpty()) << label.toStdString();
    }
}

}  // namespace
}  // namespace kirra::service
