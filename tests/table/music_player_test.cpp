#include "table/music_player.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include "res/resource_paths.h"

namespace kirra {
namespace {

TEST(MusicPlayer, SwitchesActAtOnceAndTicksRestartEndedMusicOnlyOnTheMenuOrAtAGame) {
    struct Row {
        bool tick;
        MusicSituation situation;  // music on, playing, menu or game shown
        MusicAction action;
    };
    const Row rows[] = {
        {false, {true, false, false}, MusicAction::Play},  // switched on (or at start-up, on the intro)
        {false, {true, true, true}, MusicAction::None},
        {false, {false, true, true}, MusicAction::Stop},   // switched off
        {false, {false, false, true}, MusicAction::None},
        {true, {true, false, true}, MusicAction::Play},    // ended on the menu or at a game
        {true, {true, false, false}, MusicAction::None},   // ended on the intro
        {true, {true, true, true}, MusicAction::None},
        {true, {false, false, true}, MusicAction::None},
    };
    for (const Row& r : rows) {
        const MusicSituation& s = r.situation;
        EXPECT_EQ(musicAction(r.tick, s), r.action)
            << "tick " << r.tick << " on " << s.musicOn << " playing " << s.playing << " shown " << s.screenShown;
    }
}

TEST(MusicPlayer, ASilentPlayerNeverPlays) {
    MusicPlayer player(true);
    player.setScreenShown(true);
    player.setMusicOn(true);
    EXPECT_FALSE(player.isPlaying());
}

// The length of an Ogg Vorbis stream: the last page's sample position over the sample rate of
// the identification header on the first page; -1 when the bytes are no such stream.
int oggVorbisLengthMs(const QByteArray& ogg) {
    if (!ogg.startsWith("OggS") || ogg.size() < 28) return -1;
    const qsizetype header = 27 + static_cast<unsigned char>(ogg[26]);
    if (ogg.mid(header, 7) != QByteArray("\x01vorbis", 7) || ogg.size() < header + 16) return -1;
    const quint32 rate = qFromLittleEndian<quint32>(ogg.constData() + header + 12);
    const qsizetype last = ogg.lastIndexOf("OggS");
    if (rate == 0 || ogg.size() < last + 14) return -1;
    const qint64 samples = qFromLittleEndian<qint64>(ogg.constData() + last + 6);
    return static_cast<int>(samples * 1000 / rate);
}

TEST(MusicPlayer, TheBuiltInSongIsAnOggVorbisLoopOfOneToTwoMinutes) {
    QFile song(musicPath());
    ASSERT_TRUE(song.open(QIODevice::ReadOnly));
    const int ms = oggVorbisLengthMs(song.readAll());
    EXPECT_GE(ms, 60'000);
    EXPECT_LE(ms, 120'000);
}

}  // namespace
}  // namespace kirra
