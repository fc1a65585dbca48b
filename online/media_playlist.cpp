/*
 * Plays the music folder's playlist through a QMediaPlayer, picking each track with the draw
 * function, which returns a 1-based number; the default draw is a Mersenne Twister seeded from
 * std::random_device. loadPlaylist downloads and parses the playlist, resets the state and loads a
 * first track without playing it; a half-second timer then polls for the end of a playing track
 * and calls next. A silent player has no output or media object, so its buttons still change the
 * flags, track number and volume but produce no sound. Every state change ends in changed(), which
 * calls onChanged when it is set.
 */
#include "online/media_playlist.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include <random>

#include "online/radio_volume.h"
#include "online/service_client.h"

namespace kirra {

namespace {

constexpr int kEndCheckMs = 500;

TMyMediaPL::TrackDraw randomDraw() {
    return [engine = std::mt19937(std::random_device{}())](int max) mutable {
        return std::uniform_int_distribution<int>(1, max)(engine);
    };
}

}  // namespace

TMyMediaPL::TMyMediaPL(bool silent, TrackDraw draw, QObject* parent)
    : QObject(parent), draw_(draw ? std::move(draw) : randomDraw()), volume_(kDefaultMusicVolume) {
    timer_.setInterval(kEndCheckMs);
    connect(&timer_, &QTimer::timeout, this, &TMyMediaPL::checkTrackEnd);
    if (silent) return;
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
}

TMyMediaPL::~TMyMediaPL() = default;

void TMyMediaPL::loadPlaylist(ServiceClient& client) {
    const std::string folder = client.endpoints().music;
    const std::optional<QByteArray> document =
        client.get(QString::fromStdString(folder + kPlaylistDocument), client.readTimeoutMs());
    tracks_ = document ? parsePlaylist(document->toStdString(), folder) : std::vector<PlaylistTrack>{};
    available_ = playlistPlayable(tracks_);
    playing_ = false;
    volume_ = kDefaultMusicVolume;
    current_ = 0;
    if (!available_) return;
    // draw_ must return a number from 1 to tracks_.size(), because load and trackHint index
    // tracks_ with current_ - 1.
    load(draw_(int(tracks_.size())));
    timer_.start();
}

QString TMyMediaPL::trackHint() const {
    if (current_ == 0) return {};
    const PlaylistTrack& track = tracks_[std::size_t(current_ - 1)];
    return QString::fromStdString(track.artist + "  :  " + track.song);
}

void TMyMediaPL::playPause() {
    if (!available_) return;
    playing_ = !playing_;
    if (player_) playing_ ? player_->play() : player_->stop();
    changed();
}

void TMyMediaPL::next() {
    if (!available_) return;
    if (player_) player_->stop();
    load(draw_(int(tracks_.size())));
    playing_ = true;
    if (player_) player_->play();
    changed();
}

void TMyMediaPL::volumeClick(int x) {
    if (!available_) return;
    // Example: x 40 raises the volume by one step, x 20 lowers it, and x 30 falls in the middle
    // and returns without calling onChanged.
    if (x > kMusicVolumeUpBeyond) volume_ = steppedVolume(volume_, kMusicVolumeStep);
    else if (x <= kMusicVolumeDownUpTo) volume_ = steppedVolume(volume_, -kMusicVolumeStep);
    else return;
    if (output_) output_->setVolume(float(volume_) / 100);
    changed();
}

void TMyMediaPL::stop() {
    timer_.stop();
    if (player_) player_->stop();
}

void TMyMediaPL::checkTrackEnd() {
    if (playing_ && player_ && player_->mediaStatus() == QMediaPlayer::EndOfMedia) next();
}

void TMyMediaPL::load(int track) {
    current_ = track;
    if (!player_) return;
    output_->setVolume(float(volume_) / 100);
    player_->setSource(QUrl(QString::fromStdString(tracks_[std::size_t(track - 1)].streamAddress)));
}

void TMyMediaPL::changed() {
    if (onChanged) onChanged();
}

}  // namespace kirra
