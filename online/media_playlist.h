#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/playlist.h"

class QAudioOutput;
class QMediaPlayer;

namespace kirra {

class ServiceClient;

// The playlist document in the music folder.
inline constexpr char kPlaylistDocument[] = "_playlist.html";
// A click on the volume button at x up to the first lowers the volume, beyond the second raises
// it (in the 61-pixel button's own units); its middle does nothing.
inline constexpr int kMusicVolumeDownUpTo = 25, kMusicVolumeUpBeyond = 34;

// TMyMediaPL: the music streamed from the service's music folder, played track by track in random
// order with the menu's three buttons. A silent player (demo runs) never plays.
class TMyMediaPL : public QObject {
public:
    // Draws a track number from 1 to `max`.
    using TrackDraw = std::function<int(int max)>;

    TMyMediaPL(bool silent, TrackDraw draw = {}, QObject* parent = nullptr);
    ~TMyMediaPL() override;

    // Reads the playlist of the music folder; with more than four tracks the player is available:
    // a random track is ready at volume 50, not playing, and the end-of-track check runs every
    // 500 ms. A failed download or a damaged document leaves it unavailable.
    void loadPlaylist(ServiceClient& client);

    bool available() const { return available_; }
    bool playing() const { return playing_; }
    int volume() const { return volume_; }
    // The current track, 1-based; 0 while unavailable.
    int current() const { return current_; }
    const std::vector<PlaylistTrack>& tracks() const { return tracks_; }
    // "Artist  :  Song" of the current track.
    QString trackHint() const;

    // The play/pause button.
    void playPause();
    // The next button: a new random track plays.
    void next();
    // A click at x (0 to 60) on the volume button: left part -5, right part +5.
    void volumeClick(int x);
    // Stops the music (at exit).
    void stop();
    // The timer's check: a track that has ended while playing makes way for the next.
    void checkTrackEnd();

    const QMediaPlayer* player() const { return player_.get(); }
    // Called after the track, the playing state or the volume changed.
    std::function<void()> onChanged;

private:
    void load(int track);
    void changed();

    TrackDraw draw_;
    std::vector<PlaylistTrack> tracks_;
    bool available_ = false;
    bool playing_ = false;
    int volume_;
    int current_ = 0;
    QTimer timer_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace kirra
