/*
 * Builds minimal RIFF WAVE images byte by byte to check how wavLengthMs derives a length and which
 * inputs it refuses with -1. It then checks that each named sound known to SoundPlayer lasts 100
 * to 1000 ms, and that play succeeds only with sound enabled and an audio output present.
 */
#include "table/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QtEndian>
#include <gtest/gtest.h>

#include "table/wav_header.h"

namespace kirra {
namespace {

constexpr const char* kSounds[] = {
    "WTasoKo", "WDiPlay", "WDiPass", "WPrik_1", "WPrik_2", "WHodsDo", "WSays40", "WSays20",
    "WWrongs", "WOpenFo", "WPlMore", "WDing_1", "WKoGutX", "WKoBadX", "WKoloNo", "WKoGood",
    "WKoBads", "WFiBest", "WFiGood", "WFiBads", "WToMenK", "STimerA", "STimerB",
};

QByteArray le32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray bytes = QByteArray(id) + le32(body.size()) + body;
    // RIFF chunks are padded to an even length, while the size field keeps the unpadded body size.
    if (body.size() % 2) bytes += '\0';
    return bytes;
}

// Mono 16-bit PCM at 22050 Hz: 44100 bytes a second.
QByteArray fmtChunk() {
    QByteArray body;
    body += QByteArray::fromHex("0100" "0100") + le32(22050) + le32(44100) +
            QByteArray::fromHex("0200" "1000");
    return chunk("fmt ", body);
}

// The RIFF size counts the four bytes of "WAVE" plus all the chunks.
QByteArray riff(const QByteArray& chunks) { return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks; }

TEST(WavHeaderTest, LengthComesFromByteRateAndDataSize) {
    // 8820 bytes at 44100 bytes a second last 200 ms.
    EXPECT_EQ(wavLengthMs(riff(fmtChunk() + chunk("data", QByteArray(8820, '\0')))), 200);
    // The 0.52 ms fraction raises the result to 201 instead of being dropped.
    EXPECT_EQ(wavLengthMs(riff(fmtChunk() + chunk("data", QByteArray(8843, '\0')))), 201);  // 200.52 ms
}

TEST(WavHeaderTest, OtherChunksBeforeTheDataAreSkipped) {
    const QByteArray list = chunk("LIST", QByteArray(7, 'x'));  // odd size: padded
    // The LIST chunks before and after the format are skipped; 4410 data bytes give 100 ms.
    EXPECT_EQ(wavLengthMs(riff(list + fmtChunk() + list + chunk("data", QByteArray(4410, '\0')))), 100);
}

TEST(WavHeaderTest, WhatIsNoWaveImageHasNoLength) {
    const QByteArray data = chunk("data", QByteArray(4410, '\0'));
    EXPECT_EQ(wavLengthMs(QByteArray()), -1);
    // A wrong magic word, with the rest of the image unchanged, is refused.
    EXPECT_EQ(wavLengthMs("RIFX" + riff(fmtChunk() + data).mid(4)), -1);
    EXPECT_EQ(wavLengthMs(riff(data)), -1);                       // no format before the data
    EXPECT_EQ(wavLengthMs(riff(fmtChunk())), -1);                 // no data
    // 30 bytes end inside the 16-byte format body, after the 12-byte header and the 8-byte chunk
    // header.
    EXPECT_EQ(wavLengthMs(riff(fmtChunk()).left(30)), -1);        // cut inside the format
}

class SoundTest : public testing::TestWithParam<const char*> {};

TEST_P(SoundTest, IsAShortWaveImage) {
    const int ms = SoundPlayer().lengthMs(GetParam());
    EXPECT_GE(ms, 100);
    EXPECT_LE(ms, 1000);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundTest, testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param); });

TEST(SoundPlayerTest, UnknownSoundHasNoLengthAndDoesNotPlay) {
    SoundPlayer player;
    // An unknown name gives 0 here, unlike the -1 that wavLengthMs gives for an invalid image.
    EXPECT_EQ(player.lengthMs("WNoSuch"), 0);
    EXPECT_FALSE(player.play("WNoSuch"));
}

TEST(SoundPlayerTest, PlaysOnlyWithSoundOnAndAnAudioOutput) {
    SoundPlayer player;
    EXPECT_TRUE(player.isEnabled());
    // Whether play succeeds depends on the machine having any audio output.
    EXPECT_EQ(player.play("WHodsDo"), !QMediaDevices::audioOutputs().isEmpty());
    player.setEnabled(false);
    EXPECT_FALSE(player.play("WHodsDo"));
    // The length is still reported while sound is off.
    EXPECT_GT(player.lengthMs("WHodsDo"), 0);
}

}  // namespace
}  // namespace kirra
