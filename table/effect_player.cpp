/*
 * Drives engine effects onto a shared TableScene. enqueue appends to a queue and run drains it
 * through apply. An effect that takes time (pause, blocking sound, flight, flip, shake) sets
 * waiting_, which halts the loop until the single-shot wait_ timer or the last animation frame
 * clears it and calls run again. All animations share one frame timer, one elapsed clock and one
 * pair of step and end functions, fed progress from 0 to 1. showAtOnce bypasses the queue and
 * applies only effects that need no time. sceneChanged asks for a repaint, idle reports an empty
 * queue with nothing waited for.
 */
#include "effect_player.h"

#include <cmath>
#include <numbers>
#include <cstdlib>

namespace kirra {

namespace {

// Joins the lambdas in apply into one visitor for std::visit, one overload per effect type.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Clang 14 does not deduce an aggregate's template arguments by itself.
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

constexpr int kFrameMs = 16;
constexpr int kShakeMs = 300;

// One score board field: kKeepField keeps the old value, kEraseField empties it, any other value
// replaces it.
std::optional<int> field(int value, std::optional<int> old) {
    if (value == kKeepField) return old;
    if (value == kEraseField) return std::nullopt;
    return value;
}

}  // namespace

EffectPlayer::EffectPlayer(TableScene& scene, Outside outside, PlaySound play, SoundLength length)
    : scene_(scene), outside_(std::move(outside)), play_(std::move(play)), length_(std::move(length)) {
    wait_.setSingleShot(true);
    // Each waitFor fires this once; clearing waiting_ and calling run resumes the queue where it
    // stopped.
    connect(&wait_, &QTimer::timeout, this, [this] {
        waiting_ = false;
        run();
    });
    // Frames come about 60 times a second while an animation runs.
    frame_.setInterval(kFrameMs);
    connect(&frame_, &QTimer::timeout, this, &EffectPlayer::animate);
}

void EffectPlayer::enqueue(Effects effects) {
    for (Effect& e : effects) queue_.push_back(std::move(e));
    run();
}

void EffectPlayer::showAtOnce(const Effects& effects) {
    for (const Effect& e : effects) {
        // A flip is shown finished, its card face up, with no animation; Flip is not in the list
        // below, so apply never sees it here.
        if (const auto* flip = std::get_if<fx::Flip>(&e)) scene_.centre[TableScene::centreKey(flip->place)] = {flip->card, true};
        // Only these change the scene without time or the window; sounds, pauses, flights, shakes,
        // HideTable and outside effects are dropped.
        const bool still = std::holds_alternative<fx::ShowTable>(e) || std::holds_alternative<fx::WaitingForServer>(e) ||
                           std::holds_alternative<fx::DrawHand>(e) || std::holds_alternative<fx::ScoreBoard>(e) ||
                           std::holds_alternative<fx::Bubble>(e) || std::holds_alternative<fx::Log>(e) ||
                           std::holds_alternative<fx::RoundPanel>(e) || std::holds_alternative<fx::PlaceCard>(e) ||
                           std::holds_alternative<fx::ClearPlace>(e) || std::holds_alternative<fx::ClearTable>(e);
        if (still) apply(e);
    }
    Q_EMIT sceneChanged();
}

void EffectPlayer::run() {
    if (running_ || waiting_) return;
    running_ = true;  // an outside effect may enqueue more while we loop
    bool changed = false;
    // The loop stops at the first effect that starts a wait; later effects stay queued until the
    // timer or the animation's end calls run.
    while (!queue_.empty() && !waiting_) {
        const Effect effect = std::move(queue_.front());
        queue_.pop_front();
        changed = true;
        apply(effect);
    }
    running_ = false;
    if (changed) Q_EMIT sceneChanged();
    // idle is sent only when nothing is queued and nothing is being waited for.
    if (!waiting_ && queue_.empty()) Q_EMIT idle();
}

void EffectPlayer::waitFor(int ms) {
    // Waits shrink with timeScale_: 1000 ms at 0.25 waits 250 ms.
    const int scaled = static_cast<int>(std::lround(ms * timeScale_));
    waiting_ = true;
    wait_.start(scaled);
}

int EffectPlayer::flightMilliseconds(int steps) const {
    // Sleep per pixel step by speed: 2 ms, 1 ms, every second step, every third step, none.
    static constexpr double msPerStep[] = {2.0, 1.0, 0.5, 1.0 / 3.0, 0.0, 0.0};
    // speed_ is clamped to 1..6; at speed 4 a 300-step flight takes 300 / 3 = 100 ms.
    const double ms = steps * msPerStep[std::clamp(speed_, 1, 6) - 1];
    // Never shorter than two frames, 32 ms, so speeds 5 and 6 still show the card in flight.
    return std::max(kFrameMs * 2, static_cast<int>(std::lround(ms)));
}

void EffectPlayer::startFlight(const fx::Flight& f) {
    const auto corner = [this](const Place& p) {
        // For a hand, placeCorner gets that hand's current card count; any other place gets 0.
        return geometry_.placeCorner(p, p.kind == Place::Kind::Hand ? scene_.hands[p.index].count() : 0);
    };
    const auto [x0, y0] = corner(f.from);
    const auto [x1, y1] = corner(f.to);
    // The longer axis sets the step count: from (0, 0) to (120, 50) is 120 steps.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    scene_.flying = FlyingCard{f.card, f.faceDown, x0, y0};
    startAnimation(
        flightMilliseconds(steps),
        [this, x0, y0, x1, y1](double t) {
            scene_.flying->x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
            scene_.flying->y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        },
        [this] { scene_.flying.reset(); });
}

void EffectPlayer::startFlip(const fx::Flip& f) {
    scene_.flipping = FlippingCard{f.card, f.place, 0};
    // The card lies face down while it turns; the end function lays it face up.
    scene_.centre[TableScene::centreKey(f.place)] = {f.card, false};
    // A step of about 5 base pixels per frame across the card's width.
    const int steps = std::max(4, geometry_.card().width / std::max(1, geometry_.scale().S(5)));
    startAnimation(
        steps * kFrameMs, [this](double t) { scene_.flipping->progress = t; },
        [this, f] {
            scene_.flipping.reset();
            scene_.centre[TableScene::centreKey(f.place)] = {f.card, true};
        });
}

void EffectPlayer::startShake(const fx::Shake& s) {
    scene_.shaking = ShakingCard{s.seat, s.slot, 0};
    const int amplitude = geometry_.scale().S(5);
    // Three swings that die away.
    startAnimation(
        kShakeMs,
        [this, amplitude](double t) {
            // sin(t * 6 pi) makes three full swings as t goes 0 to 1, while (1 - t) shrinks them
            // to nothing at the end.
            scene_.shaking->dx = static_cast<int>(std::lround(amplitude * (1 - t) * std::sin(t * 6 * std::numbers::pi)));
        },
        [this] { scene_.shaking.reset(); });
}

void EffectPlayer::startAnimation(int ms, std::function<void(double)> step, std::function<void()> end) {
    // Animation lengths scale with timeScale_ like waits.
    animationMs_ = static_cast<int>(std::lround(ms * timeScale_));
    animationStep_ = std::move(step);
    animationEnd_ = std::move(end);
    waiting_ = true;
    clock_.start();
    frame_.start();
}

void EffectPlayer::animate() {
    // Progress comes from elapsed time, not frame count, so late frames jump ahead; a length of 0
    // or less ends on the first frame.
    const double t = animationMs_ <= 0 ? 1.0 : std::min(1.0, clock_.elapsed() / double(animationMs_));
    animationStep_(t);
    if (t >= 1.0) {
        frame_.stop();
        // The end function runs before waiting_ clears, so the final scene is in place before run
        // applies the next effect.
        animationEnd_();
        waiting_ = false;
        Q_EMIT sceneChanged();
        run();
        return;
    }
    Q_EMIT sceneChanged();
}

std::string EffectPlayer::bubbleText(const fx::Bubble& b) const {
    // Without texts a bubble shows just the seat's name.
    return texts_ ? texts_->bubble(b, names_[b.seat]) : names_[b.seat];
}

void EffectPlayer::reword() {
    for (int seat : {1, 2})
        if (const auto& fact = scene_.bubbles[seat].fact) scene_.bubbles[seat].text = bubbleText(*fact);
    for (LogLine& line : scene_.log)
        if (line.fact && texts_) line.text = texts_->log(*line.fact, names_);
}

bool EffectPlayer::apply(const Effect& effect) {
    std::visit(
        Overloaded{
            [&](const fx::ShowTable&) { scene_.visible = true; },
            [&](const fx::HideTable&) {
                // HideTable empties the whole scene, then also goes to the window.
                scene_ = TableScene{};
                outside_(effect);
            },
            [&](const fx::WaitingForServer&) { scene_.waitingForServer = true; },
            [&](const fx::DrawHand& e) {
                scene_.waitingForServer = false;
                scene_.hands[e.seat] = e.hand;
                scene_.marks[e.seat] = e.marked;
            },
            [&](const fx::ScoreBoard& e) {
                BoardView& b = scene_.boards[e.seat];
                b.third = field(e.third, b.third);
                b.second = field(e.second, b.second);
                b.first = field(e.first, b.first);
                b.isTurn = e.isTurn;
                b.finalDisplay = e.finalDisplay;
                b.barrel = e.barrel;
                b.bolts = e.bolts;
            },
            [&](const fx::Bubble& e) {
                scene_.bubbles[e.seat] = {bubbleText(e), e.colour, e};
            },
            [&](const fx::Log& e) {
                // Follow-suit and play-trump refusals are logged as notes, every other fact as a
                // game line.
                const bool refusal = e.fact == fx::Log::Fact::FollowSuit || e.fact == fx::Log::Fact::PlayTrump;
                scene_.addLogLine(LogLine{refusal ? kLogNote : kLogGame, texts_ ? texts_->log(e, names_) : "", e});
            },
            [&](const fx::Shake& e) { startShake(e); },
            [&](const fx::RoundPanel& e) {
                // A new deal number forgets the previous deal's last trick.
                if (e.dealNumber != scene_.dealNumber) scene_.lastTrick = {};
                scene_.dealNumber = e.dealNumber;
                scene_.trump = e.trump;
            },
            [&](const fx::Sound& e) {
                play_(e.sound);
                // Only a blocking sound with a positive length holds the queue, for that length.
                if (e.blocking && length_(e.sound) > 0) waitFor(length_(e.sound));
            },
            [&](const fx::Pause& e) { waitFor(e.ms); },
            [&](const fx::PlaceCard& e) {
                // Hand cards come through DrawHand, so centre keeps only cards of other places.
                if (e.place.kind != Place::Kind::Hand)
                    scene_.centre[TableScene::centreKey(e.place)] = {e.card, e.faceUp};
            },
            [&](const fx::ClearPlace& e) { scene_.centre.erase(TableScene::centreKey(e.place)); },
            [&](const fx::ClearTable&) { scene_.centre.clear(); },
            [&](const fx::Flight& e) {
                // A trick card leaving the table is remembered in lastTrick under its trick index.
                if (e.from.kind == Place::Kind::Trick && e.to.kind == Place::Kind::OffTable)
                    scene_.lastTrick[e.from.index] = e.card;
                startFlight(e);
            },
            [&](const fx::Flip& e) { startFlip(e); },
            [&](const auto&) { outside_(effect); },
        },
        effect);
    return !waiting_;
}

}  // namespace kirra
