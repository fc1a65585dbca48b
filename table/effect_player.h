#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

#include "engine/effects.h"
#include "table_geometry.h"
#include "table_scene.h"
#include "texts.h"

namespace kirra {

// Plays the engine's effects one after another: scene changes at once, and pauses, blocking
// sounds, flights and flips for their time, while the window keeps painting. Effects that are
// not drawing (dialogs, timers, messages to the peer) go to the window through `outside`.
class EffectPlayer : public QObject {
    Q_OBJECT
public:
    using Outside = std::function<void(const Effect&)>;
    // The length of a named sound in milliseconds; 0 plays nothing and waits for nothing.
    using SoundLength = std::function<int(SoundId)>;
    using PlaySound = std::function<void(SoundId)>;

    EffectPlayer(TableScene& scene, Outside outside, PlaySound play, SoundLength length);

    void setGeometry(const TableGeometry& geometry) { geometry_ = geometry; }
    void setNames(const PerSeat<std::string>& names) { names_ = names; }
    // Flight speed 1 (slowest) to 6.
    void setSpeed(int speed) { speed_ = speed; }
    // 1 plays in real time; smaller values play faster (the demo).
    void setTimeScale(double scale) { timeScale_ = scale; }

    void enqueue(Effects effects);
    // Brings the scene to where the effects leave it, at once and in silence: no flights,
    // sounds, pauses or outside effects (a rebuilt game, a replayed deal).
    void showAtOnce(const Effects& effects);
    bool busy() const { return !queue_.empty() || waiting_; }

    // Bubbles and game lines of the log are worded in the window's language.
    void setTexts(const Texts& texts) { texts_ = &texts; }
    // Words the bubbles and game lines on the table again, after a change of language.
    void reword();

Q_SIGNALS:
    void sceneChanged();
    void idle();

private:
    void run();
    bool apply(const Effect& effect);  // false when it must be waited for
    void waitFor(int ms);
    void startFlight(const fx::Flight& flight);
    void startFlip(const fx::Flip& flip);
    void startShake(const fx::Shake& shake);
    void startAnimation(int ms, std::function<void(double)> step, std::function<void()> end);
    std::string bubbleText(const fx::Bubble& bubble) const;
    void animate();
    int flightMilliseconds(int steps) const;

    TableScene& scene_;
    Outside outside_;
    PlaySound play_;
    SoundLength length_;
    TableGeometry geometry_{ScaleModel(760, 500), true};
    PerSeat<std::string> names_;
    const Texts* texts_ = nullptr;
    int speed_ = 4;
    double timeScale_ = 1.0;

    std::deque<Effect> queue_;
    bool waiting_ = false;
    bool running_ = false;
    QTimer wait_;
    QTimer frame_;
    QElapsedTimer clock_;
    int animationMs_ = 0;
    std::function<void(double)> animationStep_;
    std::function<void()> animationEnd_;
};

}  // namespace kirra
