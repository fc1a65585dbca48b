/*
 * Tests the voice pack and the player that speaks it. Loading the built pack must yield a WAV for
 * every card in every language, lasting between 300 and 2500 ms. SoundPlayer must refuse to speak
 * without a pack, with sound off or for an empty card. When all three are in place, speaking
 * succeeds exactly when the machine has an audio output.
 */
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "data/pack_files.h"
#include "data/voice_pack.h"
#include "table/sound_player.h"
#include "table/wav_header.h"

namespace kirra {
namespace {

// The build puts the pack beside the program, in this folder.
const QString kPackFolder = QStringLiteral(KIRRA_PACK_DIR);

TEST(VoicePack, TheBuiltPackSpeaksEveryCardInEveryLanguage) {
    ASSERT_TRUE(loadPack(kVoicePack, kPackFolder));
    int voices = 0;
    for (std::size_t language = 0; language < languageCount; ++language) {
        for (Suit suit : kSuits) {
            for (Rank rank : kRanks) {
                QFile file(voiceResource(CardCode(rank, suit), static_cast<Language>(language)));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
                const int ms = wavLengthMs(file.readAll());
                EXPECT_GE(ms, 300) << file.fileName().toStdString();
                EXPECT_LE(ms, 2500) << file.fileName().toStdString();
                ++voices;
            }
        }
    }
    // One voice for each language, suit and rank visited by the loops above.
    EXPECT_EQ(voices, 240);
}

// In one test, because a pack once registered stays registered for the process.
TEST(VoicePack, ACardIsSpokenOnlyWithSoundOnAndThePack) {
    QTemporaryDir root;
    // A folder inside a fresh temporary directory, so no pack can be found there.
    const QString noPacks = root.filePath("Kirra");
    const CardCode queen(Rank::Queen, Suit::Spades);
    SoundPlayer player;
    // This call comes before any call given kPackFolder, so the pack cannot have been registered
    // yet.
    EXPECT_FALSE(player.playVoice(queen, Language::Russian, noPacks));
    player.setEnabled(false);
    EXPECT_FALSE(player.playVoice(queen, Language::Russian, kPackFolder));
    player.setEnabled(true);
    EXPECT_FALSE(player.playVoice(CardCode::empty(), Language::Russian, kPackFolder));
    // Sound on, a real card and the pack: the only remaining condition is whether an audio output
    // exists.
    EXPECT_EQ(player.playVoice(queen, Language::Russian, kPackFolder), !QMediaDevices::audioOutputs().isEmpty());
}

}  // namespace
}  // namespace kirra
