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
    SpeedDialog(int speed, const Texts& texts, QWidget* parent = nullptr);
    QSlider* slider() const { return slider_; }

Q_SIGNALS:
    void speedChanged(int speed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSlider* slider_;
    QTimer preview_;
    int previewX_ = 0;
};

}  // namespace kirra
