// The radio and the music against the club server we ship (or a dead port), with the radio pack
// the build makes and real station lists in temporary folders.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "club_server.h"
#include "engine/cp1251.h"
#include "http_responder.h"
#include "online/media_playlist.h"
#include "online/radio.h"
#include "online/radio_countries.h"
#include "service_process.h"
#include "table/pictures.h"
#include "table/radio_window.h"

namespace kirra {
namespace {

// Folders set by the build: where it puts the radio pack and the media with its music tracks.
const QString kBuiltPacks = QStringLiteral(KIRRA_PACK_DIR);
const QString kBuiltMedia = QStringLiteral(KIRRA_MEDIA_DIR);

// Runs the event loop until the condition holds or a generous guard passes; the result is the
// condition's.
bool eventually(const std::function<bool()>& condition, int guardMs = 30'000) {
    const QDeadlineTimer guard(guardMs);
    while (!condition() && !guard.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The condition is checked once more after the loop, so a condition that turned true in the
    // last pass still counts and a timeout gives false.
    return condition();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure, not only a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The bytes of a literal, zero bytes included.
template <std::size_t N>
QByteArray bytes(const char (&literal)[N]) {
    // N includes the literal's terminating zero, so N - 1 keeps every embedded zero byte, which a
    // plain const char* constructor would cut at the first one.
    return QByteArray(literal, N - 1);
}

// The station lists below are stored as cp1251, so the UTF-8 literals, the Cyrillic names among
// them, are converted before writing.
QByteArray cp1251(std::string_view utf8) { return QByteArray::fromStdString(utf8ToCp1251(utf8).value()); }

// kirra-service with a fresh database and, when given, its own media folder.
struct MediaServer {
    explicit MediaServer(const QStringList& extra = {}) {
        // The database lives in the temporary folder, so each server starts empty; started records
        // whether the process came up, and every test asserts it before use.
        started = process.start(QStringList{"--db", folder.filePath("club.sqlite")} + extra);
    }
    ServiceEndpoints endpoints() const { return endpointsUnder(process.url().toStdString()); }

    // Declared before process, so the folder exists when the constructor names the database and is
    // removed only after the process is destroyed.
    QTemporaryDir folder;
    service::ServiceProcess process;
    bool started = false;
};

// A data folder "Kirra" in a fresh folder, its parent holding the radio's shared files.
struct RadioFolders {
    QTemporaryDir root;
    // Initialised after root by declaration order, so root's path is ready when the data path is
    // built from it.
    QString data = root.filePath("Kirra");
    Pictures pictures;

    RadioFolders() { QDir().mkpath(data); }
    QString parent() const { return root.path(); }
    // The pack goes into the data folder only; station lists may go to either the data folder or
    // its parent, as storeList's folder argument picks.
    bool copyPack() { return QFile::copy(kBuiltPacks + "/" + kRadioPack, data + "/" + kRadioPack); }
    bool storeList(const QString& folder, const QByteArray& bytes) {
        return writeFile(folder + "/" + kStoredStationList, bytes);
    }
};

// Our own list: two lines share RUS0002 (the last wins), Ukraine has no station.
const QByteArray kList = cp1251(
    "# test stations\r\n"
    "RUS#RUS0001#Альфа#Russian Federation#http://127.0.0.1:9/1.mp3#RRADIO_LOGO_JAZZ#\r\n"
    "RUS#RUS0002#Beta#Russian Federation#http://127.0.0.1:9/2.mp3#RRADIO_LOGO_POP#\r\n"
    "RUS#RUS0002#Beta Two#Russian Federation#http://127.0.0.1:9/3.mp3#RRADIO_LOGO_NEWS#\r\n"
    "USA#USA0001#Gamma#USA#http://127.0.0.1:9/4.mp3#RRADIO_LOGO_CLASSIC#\r\n");

TEST(Radio, CanBeUsedOnlyWithItsPackAndAStationList) {
    MediaServer server;
    ASSERT_TRUE(server.started);
    DeadClub dead;
    enum class Disk { None, DataFolder, Parent };
    struct Row {
        bool pack, fromServer, serverUp;
        Disk disk;
        bool canUse;
    };
    // Each row gives: pack present, list taken from the server, server reachable, where a disk
    // list lies, and the expected canUse. A server list requested from a dead server is not
    // replaced by a disk copy. Without a server list, a disk copy in either folder works, but a
    // live server alone does not.
    const Row rows[] = {
        {true, true, true, Disk::None, true},
        {true, true, false, Disk::Parent, false},  // the download failed: a disk copy does not stand in
        {false, true, true, Disk::None, false},
        {false, true, false, Disk::None, false},
        {true, false, false, Disk::Parent, true},
        {true, false, false, Disk::DataFolder, true},
        {true, false, true, Disk::None, false},
        {false, false, false, Disk::Parent, false},
    };
    for (const Row& r : rows) {
        RadioFolders folders;
        // Copies the pack only when the row wants it, so a false pack leaves the data folder
        // without it.
        ASSERT_TRUE(!r.pack || folders.copyPack());
        ASSERT_TRUE(r.disk == Disk::None ||
                    folders.storeList(r.disk == Disk::Parent ? folders.parent() : folders.data, kList));
        ServiceClient live(server.endpoints());
        TRadio radio("http://127.0.0.1:9/default.mp3", true);
        // A row whose server is down passes the dead club's client, whose requests fail.
        radio.initRadio(addRadioPack(folders.pictures, folders.data), r.fromServer,
                        r.serverUp ? live : *dead.client, folders.data);
        EXPECT_EQ(radio.canUse(), r.canUse) << "pack " << r.pack << " server list " << r.fromServer << " up "
                                            << r.serverUp << " disk " << int(r.disk);
        // The downloaded list appears in the parent folder only when it was asked for and the
        // server answered.
        EXPECT_EQ(QFile::exists(folders.parent() + "/" + kDownloadedStationList), r.fromServer && r.serverUp);
    }
}

TEST(Radio, ADamagedStationListLeavesTheRadioUnusable) {
    HttpResponder responder;
    // The served list holds zero and 0xff bytes and lines without real fields; the disk list below
    // is a short line followed by zeros. Neither source may make the radio usable.
    responder.serve("/radio", HttpAnswer(200, bytes("\x00\x01\xff#no station here#\r\n###\r\n")));
    ServiceClient hostile(endpointsUnder(responder.address().toStdString()));
    for (const bool fromServer : {true, false}) {
        RadioFolders folders;
        ASSERT_TRUE(folders.copyPack());
        ASSERT_TRUE(folders.storeList(folders.parent(), bytes("RUS#short#\r\n\x00\x00garbage")));
        TRadio radio("http://127.0.0.1:9/default.mp3", true);
        radio.initRadio(addRadioPack(folders.pictures, folders.data), fromServer, hostile, folders.data);
        EXPECT_FALSE(radio.canUse()) << "from server " << fromServer;
        EXPECT_FALSE(QFile::exists(folders.parent() + "/" + kDownloadedStationList));
        // Toggling an unusable radio must leave it disabled.
        radio.toggleRadio();
        EXPECT_FALSE(radio.settings().enabled);
    }
}

class RadioWithList : public testing::Test {
protected:
    // Every test here starts from a usable radio built from kList in the parent folder, with a
    // dead server and no server list.
    void SetUp() override {
        ASSERT_TRUE(folders.copyPack());
        ASSERT_TRUE(folders.storeList(folders.parent(), kList));
        radio.initRadio(addRadioPack(folders.pictures, folders.data), false, *dead.client, folders.data);
        ASSERT_TRUE(radio.canUse());
    }

    RadioFolders folders;
    DeadClub dead;
    // Declared after folders and dead, so it is constructed after them; SetUp initialises it.
    TRadio radio{"http://127.0.0.1:9/default.mp3", true};
};

TEST_F(RadioWithList, TheLastMatchingLineWinsAndAnUnknownStationShowsTheUnknownLogo) {
    radio.selectStation("RUS0002");
    EXPECT_EQ(radio.settings().name, "Beta Two");
    EXPECT_EQ(radio.settings().streamAddress, "http://127.0.0.1:9/3.mp3");
    EXPECT_EQ(radio.settings().logo, "RRADIO_LOGO_NEWS");
    // An unknown identifier keeps the previous name and switches only the logo to
    // kUnknownStationLogo.
    radio.selectStation("XXX0000");
    EXPECT_EQ(radio.settings().name, "Beta Two");
    EXPECT_EQ(radio.settings().logo, kUnknownStationLogo);
}

TEST_F(RadioWithList, TheWindowKeepsTheStoredStationUnlessItsCountryListsOthers) {
    RadioWindow window(radio, folders.pictures, Texts(Language::English), 1.0);
    // Russia lists no "Авторадио Moscow": its first station is chosen and applied.
    ASSERT_EQ(window.stationList()->count(), 3);
    EXPECT_EQ(window.stationList()->currentRow(), 0);
    EXPECT_EQ(radio.settings().name, "Альфа");

    radio.selectStation("USA0001");
    const RadioSettings gamma = radio.settings();
    // Row 1 is Ukraine, which kList gives no station: only the filter changes, and every other
    // setting stays Gamma's.
    window.countries()->setCurrentRow(1);  // Ukraine: no station
    EXPECT_EQ(window.stationList()->count(), 0);
    EXPECT_EQ(radio.settings().countryFilter, 1);
    RadioSettings expected = gamma;
    expected.countryFilter = 1;
    EXPECT_EQ(radio.settings(), expected);

    radio.selectStation("RUS0002");
    window.countries()->setCurrentRow(0);  // the stored station is in the list: selected, not applied again
    // Row 2 is the "Beta Two" line, the one that won for RUS0002.
    EXPECT_EQ(window.stationList()->currentRow(), 2);
    EXPECT_EQ(radio.settings().name, "Beta Two");

    window.stationList()->setCurrentRow(1);  // a click on the second line
    EXPECT_EQ(radio.settings().name, "Beta Two");  // the same identifier: the last line wins
    window.stationList()->setCurrentRow(0);
    EXPECT_EQ(radio.settings().name, "Альфа");
}

TEST_F(RadioWithList, TheVolumeStaysWithinZeroAndOneHundred) {
    struct Row {
        int step, presses, volume;
    };
    // The rows run in sequence on one radio, so each starts where the last ended: six raises reach
    // 90 from 30, three more stop at 100, nine lowerings reach 10, four more stop at 0, and one
    // raise gives 10.
    for (const Row& r : {Row{10, 6, 90}, Row{10, 3, 100}, Row{-10, 9, 10}, Row{-10, 4, 0}, Row{10, 1, 10}}) {
        for (int i = 0; i < r.presses; ++i) radio.setRadioVolume(r.step);
        EXPECT_EQ(radio.settings().volume, r.volume) << r.step << " x " << r.presses;
    }
}

TEST_F(RadioWithList, TheSettingsAreWrittenAtSaveAndReadBack) {
    radio.selectStation("USA0001");
    radio.setRadioVolume(10);
    radio.setCountryFilter(12);
    radio.toggleRadio();
    ASSERT_TRUE(radio.saveRadio());
    ASSERT_TRUE(QFile::exists(folders.parent() + "/" + kRadioSettingsFile));

    // A fresh radio reading the same folders must load exactly the saved settings, the enabled
    // switch included.
    TRadio again("http://127.0.0.1:9/default.mp3", true);
    again.initRadio(addRadioPack(folders.pictures, folders.data), false, *dead.client, folders.data);
    EXPECT_EQ(again.settings(), radio.settings());
    EXPECT_TRUE(again.settings().enabled);

    // A radio that cannot be used keeps the stored choice as it is.
    ASSERT_TRUE(QFile::remove(folders.parent() + "/" + kStoredStationList));
    TRadio unusable("http://127.0.0.1:9/default.mp3", true);
    unusable.initRadio(addRadioPack(folders.pictures, folders.data), false, *dead.client, folders.data);
    ASSERT_FALSE(unusable.canUse());
    EXPECT_TRUE(unusable.saveRadio());
    QFile stored(folders.parent() + "/" + kRadioSettingsFile);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The unusable radio still writes the file, and its bytes equal the first radio's settings
    // serialised by writeRadioSettings against defaultRadioSettings(""): its stored choice was
    // kept unchanged.
    EXPECT_EQ(stored.readAll().toStdString(), writeRadioSettings(radio.settings(), defaultRadioSettings("")));
}

// Counts the stream as reached once it is loaded, buffered, ended or playing, so a short served
// track that has already finished still passes.
bool loadedOrPlaying(const QMediaPlayer& player) {
    const auto status = player.mediaStatus();
    return player.playbackState() == QMediaPlayer::PlayingState || status == QMediaPlayer::LoadedMedia ||
           status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::EndOfMedia;
}

TEST(RadioStream, AServedStationLoadsAndADeadOneFailsSilently) {
    MediaServer server;
    ASSERT_TRUE(server.started);
    RadioFolders folders;
    ASSERT_TRUE(folders.copyPack());
    ServiceClient client(server.endpoints());
    TRadio radio(server.endpoints().defaultStation, false);
    radio.initRadio(addRadioPack(folders.pictures, folders.data), true, client, folders.data);
    ASSERT_TRUE(radio.canUse());
    ASSERT_NE(radio.player(), nullptr);
    radio.toggleRadio();
    EXPECT_TRUE(radio.settings().enabled);
    // The message reports the media status and the error text when the guard runs out.
    EXPECT_TRUE(eventually([&] { return loadedOrPlaying(*radio.player()); }))
        << "status " << radio.player()->mediaStatus() << " error " << radio.player()->errorString().toStdString();

    radio.toggleRadio();
    // Toggling again stops the player.
    EXPECT_EQ(radio.player()->playbackState(), QMediaPlayer::StoppedState);

    // A station whose server is gone: the radio stays on and says nothing.
    RadioFolders deadFolders;
    ASSERT_TRUE(deadFolders.copyPack());
    ASSERT_TRUE(deadFolders.storeList(deadFolders.parent(), kList));
    DeadClub dead;
    TRadio silentFailure("http://127.0.0.1:9/default.mp3", false);
    silentFailure.initRadio(addRadioPack(deadFolders.pictures, deadFolders.data), false, *dead.client, deadFolders.data);
    silentFailure.selectStation("USA0001");
    silentFailure.toggleRadio();
    EXPECT_TRUE(eventually([&] { return silentFailure.player()->mediaStatus() == QMediaPlayer::InvalidMedia ||
                                        silentFailure.player()->error() != QMediaPlayer::NoError; }));
    EXPECT_TRUE(silentFailure.settings().enabled);
}

// A media folder whose music holds `tracks` copies of one of the build's tracks.
bool makeMusicFolder(const QString& folder, int tracks) {
    // Copies the first mp3 the build put in its music folder under the numbered names
    // Some_Artist~My_Song_1 to N; an empty radio folder is created beside music.
    const QStringList built = QDir(kBuiltMedia + "/music").entryList({"*.mp3"}, QDir::Files);
    if (built.isEmpty() || !QDir().mkpath(folder + "/music") || !QDir().mkpath(folder + "/radio")) return false;
    for (int i = 1; i <= tracks; ++i) {
        // The '~' separates artist from title; the player turns the underscores into spaces, as
        // the expected hint "Some Artist  :  My Song 5" shows.
        const QString name = QStringLiteral("/music/Some_Artist~My_Song_%1.mp3").arg(i);
        if (!QFile::copy(kBuiltMedia + "/music/" + built.first(), folder + name)) return false;
    }
    return true;
}

TEST(MusicPlaylist, FiveTracksMakeThePlayerAvailableAndFourDoNot) {
    for (const int tracks : {4, 5}) {
        QTemporaryDir media;
        ASSERT_TRUE(makeMusicFolder(media.path(), tracks));
        MediaServer server({"--media", media.path()});
        ASSERT_TRUE(server.started);
        ServiceClient client(server.endpoints());
        // The picker returns its maximum, so with five tracks the current track is 5, the last
        // one.
        TMyMediaPL music(true, [](int max) { return max; });
        music.loadPlaylist(client);
        EXPECT_EQ(music.available(), tracks == 5) << tracks;
        if (!music.available()) continue;
        EXPECT_EQ(music.current(), 5);
        EXPECT_FALSE(music.playing());
        EXPECT_EQ(music.volume(), 50);
        EXPECT_EQ(music.trackHint(), "Some Artist  :  My Song 5");
        EXPECT_EQ(music.tracks()[0].streamAddress, server.endpoints().music + "Some_Artist~My_Song_1.mp3");
    }
}

TEST(MusicPlaylist, ADamagedOrMissingPlaylistLeavesThePlayerUnavailable) {
    HttpResponder responder;
    responder.serve("/playlist/_playlist.html", HttpAnswer(200, bytes("a~b.mp3\x00\r\n~\r\nno tilde.mp3\r\n\xff\xfe")));
    DeadClub dead;
    ServiceClient hostile(endpointsUnder(responder.address().toStdString()));
    // Runs once against a responder serving a damaged playlist and once against a dead club.
    for (ServiceClient* client : {&hostile, dead.client.get()}) {
        TMyMediaPL music(true);
        music.loadPlaylist(*client);
        EXPECT_FALSE(music.available());
        // Every control must do nothing on an unavailable player: not playing, current still 0.
        music.playPause();
        music.next();
        music.volumeClick(60);
        EXPECT_FALSE(music.playing());
        EXPECT_EQ(music.current(), 0);
    }
}

TEST(MusicPlaylist, TheVolumeButtonLowersOnItsLeftAndRaisesOnItsRight) {
    QTemporaryDir media;
    ASSERT_TRUE(makeMusicFolder(media.path(), 5));
    MediaServer server({"--media", media.path()});
    ASSERT_TRUE(server.started);
    ServiceClient client(server.endpoints());
    TMyMediaPL music(true);
    music.loadPlaylist(client);
    ASSERT_TRUE(music.available());
    struct Row {
        int x, presses, volume;
    };
    // The rows run in sequence from 50: two clicks at x 35 raise it by 5 each to 60, clicks at x
    // 30 change nothing, one at 25 lowers it to 55, and repeated clicks stop at 0 and at 100.
    for (const Row& r : {Row{35, 2, 60}, Row{30, 3, 60}, Row{25, 1, 55}, Row{0, 20, 0}, Row{60, 25, 100}}) {
        for (int i = 0; i < r.presses; ++i) music.volumeClick(r.x);
        EXPECT_EQ(music.volume(), r.volume) << "x " << r.x;
    }
}

TEST(MusicPlaylist, AnEndedTrackMakesWayForTheNext) {
    MediaServer server;
    ASSERT_TRUE(server.started);
    ServiceClient client(server.endpoints());
    int draws = 0;
    // Each draw returns the next count, so the first track is 1 and the end of the first track
    // moves to track 2.
    TMyMediaPL music(false, [&draws](int) { return ++draws; });
    music.loadPlaylist(client);
    ASSERT_TRUE(music.available());
    ASSERT_EQ(music.current(), 1);
    music.playPause();
    ASSERT_TRUE(music.playing());
    EXPECT_TRUE(eventually([&] { return music.current() == 2; }))
        << "status " << music.player()->mediaStatus() << " error " << music.player()->errorString().toStdString();
    EXPECT_TRUE(music.playing());
    // The player's source must now be the second track's stream address, index 1.
    EXPECT_EQ(music.player()->source().toString().toStdString(), music.tracks()[1].streamAddress);
}

TEST(RadioWindowCountries, ListsTheTwentyEightFiltersInOrder) {
    RadioFolders folders;
    ASSERT_TRUE(folders.copyPack());
    ASSERT_TRUE(folders.storeList(folders.parent(), kList));
    DeadClub dead;
    TRadio radio("http://127.0.0.1:9/default.mp3", true);
    radio.initRadio(addRadioPack(folders.pictures, folders.data), false, *dead.client, folders.data);
    // Filter 27 is the last of the 28, South Korea.
    radio.setCountryFilter(27);
    // Japanese texts at scale 1.7, yet the country names checked below are in English.
    RadioWindow window(radio, folders.pictures, Texts(Language::Japanese), 1.7);
    ASSERT_EQ(window.countries()->count(), 28);
    EXPECT_EQ(window.countries()->item(0)->text(), "Russian Federation");
    EXPECT_EQ(window.countries()->item(27)->text(), "South Korea");
    EXPECT_EQ(window.countries()->currentRow(), 27);
    EXPECT_EQ(radio.settings().name, "Авторадио Moscow");  // Korea lists nothing: the stored station stays
}

}  // namespace
}  // namespace kirra
