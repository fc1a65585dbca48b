/*
 * Plays built-in sounds and voice-pack card names through QSoundEffect objects cached by resource
 * path, while WAV lengths are cached by name. Both play and playVoice check enabled_ first and
 * start the sound through start.
 */
#include "sound_player.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

#include "data/pack_files.h"
#include "data/voice_pack.h"
#include "res/resource_paths.h"
#include "wav_header.h"

namespace kirra {

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setEnabled(bool on) {
    enabled_ = on;
    if (on) return;
    // All cached effects stop, and they stay in the map for later use.
    for (auto& [name, effect] : effects_) effect->stop();
}

// A length of 0 marks an unknown or unreadable sound, so lengthMs also serves as the existence
// check.
bool SoundPlayer::play(const QString& name) { return enabled_ && lengthMs(name) > 0 && start(soundPath(name)); }

bool SoundPlayer::playVoice(CardCode card, Language language, const QString& dataFolder) {
    if (!enabled_ || card.isEmpty() || !loadPack(kVoicePack, dataFolder)) return false;
    const QString resource = voiceResource(card, language);
    return QFile::exists(resource) && start(resource);
}

bool SoundPlayer::start(const QString& resource) {
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return false;
    // Creates the map entry on first use; the source is set only then.
    std::unique_ptr<QSoundEffect>& effect = effects_[resource];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QStringLiteral("qrc") + resource));
    }
    // Follows a changed default output before each play.
    if (effect->audioDevice() != output) effect->setAudioDevice(output);
    effect->play();
    // True once play was called, whether or not anything is heard.
    return true;
}

int SoundPlayer::lengthMs(const QString& name) const {
    auto it = lengths_.find(name);
    if (it == lengths_.end()) {
        QFile file(soundPath(name));
        // A file that fails to open, or a negative length from wavLengthMs, is stored as 0, so the
        // file is not read again.
        const int ms = file.open(QIODevice::ReadOnly) ? std::max(0, wavLengthMs(file.readAll())) : 0;
        it = lengths_.emplace(name, ms).first;
    }
    return it->second;
}

}  // namespace kirra
