#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace kirra {

enum class MusicAction { None, Play, Stop };

struct MusicSituation {
    bool musicOn = false;
    bool playing = false;
    bool screenShown = false;  // the menu or a game, not the intro
};

// What the background music does when music is switched (at start-up or by the Music check box)
// and at each restart tick: a switch acts at once; a tick only restarts ended music on the menu
// or at a game.
MusicAction musicAction(bool tick, const MusicSituation& situation);

// The built-in background music "MidiSong", streamed from the program's resources while music is
// on; a one-second timer restarts it when it has ended. A silent player (demo runs) never plays,
// nor does a machine without audio output or a player that cannot decode the music; none of them
// reports anything.
class MusicPlayer : public QObject {
    Q_OBJECT
public:
    explicit MusicPlayer(bool silent, QObject* parent = nullptr);
    ~MusicPlayer() override;

    // startMusic and stopMusic: plays or stops at once.
    void setMusicOn(bool on);
    void setScreenShown(bool shown);
    bool isPlaying() const;

private:
    void apply(bool tick);

    bool musicOn_ = false;
    bool screenShown_ = false;
    QTimer restart_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
};

}  // namespace kirra
