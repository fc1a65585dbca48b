#pragma once

#include <QDialog>
#include <QSlider>
#include <QTimer>

#include "texts.h"

namespace kirra {

// FormSpeed: how fast cards fly, 1..6. Moving the slider changes the speed at once.
class SpeedDialog : public QDialog {
    Q_OBJECT
public:
    // scale: the window's common scale, which the dialog grows with.
    SpeedDialog(int speed, const Texts& texts, double scale, QWidget* parent = nullptr);
    QSlider* slider() const { return slider_; }

Q_SIGNALS:
    void speedChanged(int speed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSlider* slider_;
    QTimer preview_;
    int previewX_ = 0;
    double scale_;
};

}  // namespace kirra
