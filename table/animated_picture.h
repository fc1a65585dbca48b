#pragma once

#include <QTimer>
#include <QWidget>

namespace kirra {

class Pictures;

// A looping animation drawn from the built-in pictures "<name>-01", "<name>-02", … at the
// widget's size; a name without frames shows the picture "<name>" itself. Stopped, it stands on
// its first frame.
class AnimatedPicture : public QWidget {
    Q_OBJECT
public:
    AnimatedPicture(Pictures& pictures, const QString& name, QWidget* parent = nullptr,
                    int frameMs = 100);

    // Another animation in the same place, stopped on its first frame.
    void setName(const QString& name);
    void setRunning(bool running);
    bool isRunning() const { return timer_.isActive(); }
    int frameCount() const { return frameCount_; }
    int frame() const { return frame_; }
    // The picture's size in the 760 x 500 window.
    QSize baseSize() const { return baseSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString frameName(int frame) const;

    Pictures& pictures_;
    QString name_;
    int frameCount_ = 0;
    bool framed_ = true;
    int frame_ = 0;
    QSize baseSize_;
    QTimer timer_;
};

}  // namespace kirra
