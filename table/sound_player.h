#pragma once

#include <QString>
#include <map>
#include <memory>

#include "data/language.h"
#include "engine/card.h"

class QSoundEffect;

namespace kirra {

// The built-in sounds by name ("WTasoKo", "WHodsDo", ...) and the spoken card names of the voice
// pack. Use from the GUI thread only.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Switching sound off also stops what is playing.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // Starts the sound and returns at once; true when it was started. Nothing plays while sound
    // is off, for an unknown name, or on a machine without an audio output.
    bool play(const QString& name);
    // Speaks the card's name from the voice pack, looked for from the data folder; like play(),
    // and nothing without the pack.
    bool playVoice(CardCode card, Language language, const QString& dataFolder);

    // The sound's length as its WAV header gives it, so that a blocking sound can be waited for
    // without any playback signal; 0 for an unknown name.
    int lengthMs(const QString& name) const;

private:
    bool start(const QString& resource);

    bool enabled_ = true;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    mutable std::map<QString, int> lengths_;
};

}  // namespace kirra
