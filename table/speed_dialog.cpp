/*
 * A dialog for choosing the card speed 1 to 6 with a slider, emitting speedChanged on each change,
 * with a timer-driven preview that moves a small card across a strip at the chosen pace.
 */
#include "speed_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "dialog_scale.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

// The preview steps faster as the speed rises.
constexpr int kPreviewStepMs[] = {110, 95, 80, 65, 40, 25};
// Room kept in the layout for the preview strip that paintEvent draws.
constexpr int kPreviewHeight = 40;

}  // namespace

SpeedDialog::SpeedDialog(int speed, const Texts& texts, double scale, QWidget* parent)
    : QDialog(parent), slider_(new QSlider(Qt::Horizontal)), scale_(scale) {
    setWindowTitle(texts(Word::ChoiceOfSpeed));
    scaleFont(*this, scale);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(texts(Word::SelectAFlightSpeedOfCards)));
    layout->addSpacing(scaled(kPreviewHeight, scale));
    // The range matches kPreviewStepMs, which is indexed by speed - 1; the constructor's speed
    // must also be within 1 to 6.
    slider_->setRange(1, 6);
    slider_->setValue(speed);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    layout->addWidget(slider_);
    auto* labels = new QHBoxLayout;
    for (int i = 1; i <= 6; ++i) {
        labels->addWidget(new QLabel(QString::number(i)), 0, Qt::AlignCenter);
    }
    layout->addLayout(labels);
    auto* ok = new TQivCardsButton(texts(Word::Ok));
    connect(ok, &TQivCardsButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok);

    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        // Speed 5 steps every 40 ms; at scale 1 that is 6 pixels per step, 150 pixels a second.
        preview_.setInterval(kPreviewStepMs[value - 1]);
        Q_EMIT speedChanged(value);
    });
    preview_.setInterval(kPreviewStepMs[speed - 1]);
    connect(&preview_, &QTimer::timeout, this, [this] {
        // Wraps at the strip width less the card; max keeps the divisor at least 1 when the dialog
        // is very narrow.
        previewX_ = (previewX_ + scaled(6, scale_)) % std::max(1, width() - scaled(20, scale_));
        update();
    });
    preview_.start();
}

void SpeedDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    const auto s = [this](int size) { return scaled(size, scale_); };
    const int top = s(30);
    // The strip is drawn over the dialog's own painting, and the card sits previewX_ from the
    // strip's left edge.
    p.fillRect(QRect(s(10), top, width() - s(20), s(kPreviewHeight - 4)), QColor(0x1f, 0x5e, 0x35));
    p.setBrush(Qt::white);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRoundedRect(QRect(s(10) + previewX_, top + s(4), s(20), s(kPreviewHeight - 12)), s(3), s(3));
}

}  // namespace kirra
