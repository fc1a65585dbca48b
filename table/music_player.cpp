/*
 * Plays the background music from the resources and decides when it starts or stops. musicAction
 * is a pure decision from the switch, the playing state and the screen. MusicPlayer applies that
 * decision on every music switch and on each tick of a one-second timer.
 */
#include "music_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include "res/resource_paths.h"

namespace kirra {

MusicAction musicAction(bool tick, const MusicSituation& s) {
    if (!s.musicOn) return s.playing ? MusicAction::Stop : MusicAction::None;
    // A tick while the screen is not shown leaves ended music silent, whereas a switch (tick
    // false) plays regardless. Example: music on, not playing, tick, screen not shown gives None.
    if (s.playing || (tick && !s.screenShown)) return MusicAction::None;
    return MusicAction::Play;
}

MusicPlayer::MusicPlayer(bool silent, QObject* parent) : QObject(parent) {
    // Each of these early returns leaves player_ null, so apply does nothing, isPlaying answers
    // false and the timer is never started.
    if (silent || QMediaDevices::audioOutputs().isEmpty() || !QFile::exists(musicPath())) return;
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    player_->setSource(QUrl(QStringLiteral("qrc") + musicPath()));
    connect(&restart_, &QTimer::timeout, this, [this] { apply(true); });
    restart_.start(1000);
}

MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::setMusicOn(bool on) {
    musicOn_ = on;
    apply(false);
}

void MusicPlayer::setScreenShown(bool shown) { screenShown_ = shown; }

bool MusicPlayer::isPlaying() const {
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

void MusicPlayer::apply(bool tick) {
    // Music that cannot be decoded stays silent for the rest of the run instead of retrying.
    if (!player_ || player_->error() != QMediaPlayer::NoError) return;
    switch (musicAction(tick, {musicOn_, isPlaying(), screenShown_})) {
    case MusicAction::Play: player_->play(); break;
    case MusicAction::Stop: player_->stop(); break;
    case MusicAction::None: break;
    }
}

}  // namespace kirra
