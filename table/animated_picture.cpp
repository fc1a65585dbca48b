/*
 * Plays a numbered series of built-in pictures as a loop. setName counts the frames that exist, a
 * QTimer advances frame_ and repaints, and paintEvent draws the current frame at the widget's
 * size. A name with no numbered frames becomes a still picture with a single frame.
 */
#include "animated_picture.h"

#include <QPainter>

#include "pictures.h"

namespace kirra {

namespace {

constexpr int kMostFrames = 99;

}  // namespace

AnimatedPicture::AnimatedPicture(Pictures& pictures, const QString& name, QWidget* parent, int frameMs)
    : QWidget(parent), pictures_(pictures) {
    setName(name);
    // Mouse events pass through the picture to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setInterval(frameMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The frame wraps to 0 after the last one: with 12 frames, frame 11 is followed by frame
        // 0.
        frame_ = (frame_ + 1) % frameCount_;
        update();
    });
}

QString AnimatedPicture::frameName(int frame) const {
    if (!framed_) return name_;
    // Frames are numbered from 1 with two digits: frame 0 is "<name>-01", and frame 9 is
    // "<name>-10".
    return name_ + '-' + QStringLiteral("%1").arg(frame + 1, 2, 10, QLatin1Char('0'));
}

void AnimatedPicture::setName(const QString& name) {
    timer_.stop();
    name_ = name;
    framed_ = true;
    frame_ = frameCount_ = 0;
    while (frameCount_ < kMostFrames && pictures_.baseSize(frameName(frameCount_)).isValid()) ++frameCount_;
    if (frameCount_ == 0) {  // a still picture: "<name>" itself
        framed_ = false;
        frameCount_ = 1;
    }
    baseSize_ = pictures_.baseSize(frameName(0));
    update();
}

void AnimatedPicture::setRunning(bool running) {
    // A single frame needs no timer, so the widget is stopped and shows frame 0 instead.
    if (running && frameCount_ > 1) {
        timer_.start();
        return;
    }
    timer_.stop();
    frame_ = 0;
    update();
}

void AnimatedPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, pictures_.picture(frameName(frame_), size(), devicePixelRatioF()));
}

}  // namespace kirra
