/*
 * Shows a short spark where a button or card is clicked. As an event filter, Fireworks reacts to
 * left presses on TQivCardsButton widgets; card clicks come through cardClicked. A setting
 * switches each kind on or off. burst returns without a spark when addPackHolding fails, else puts
 * a Burst overlay on the top-level window, which animates and deletes itself.
 */
#include "fireworks.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

#include "data/design_names.h"
#include "data/settings.h"
#include "pictures.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

const QString kSpark = QStringLiteral("GTouch");

// The spark grows from half its size and fades out, then the overlay goes.
class Burst : public QWidget {
public:
    Burst(Pictures& pictures, QWidget* window, QPoint centre) : QWidget(window), pictures_(pictures) {
        setObjectName("fireworks");
        // Transparent to the mouse, so the spark never takes clicks from the widgets beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const int side = Fireworks::kSize;
        setGeometry(centre.x() - side / 2, centre.y() - side / 2, side, side);
        auto* animation = new QVariantAnimation(this);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        animation->setDuration(Fireworks::kDurationMs);
        connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            progress_ = v.toDouble();
            update();
        });
        // Deletes itself when the animation ends; the animation is its child and goes with it.
        connect(animation, &QVariantAnimation::finished, this, &QObject::deleteLater);
        raise();
        show();
        animation->start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setOpacity(1.0 - progress_);
        // At progress 0.5 the spark is three quarters of kSize and half transparent.
        const int side = int(Fireworks::kSize * (0.5 + 0.5 * progress_));
        const QRect spark((width() - side) / 2, (height() - side) / 2, side, side);
        p.drawImage(spark, pictures_.picture(kSpark, spark.size(), devicePixelRatioF()));
    }

private:
    Pictures& pictures_;
    double progress_ = 0;
};

}  // namespace

Fireworks::Fireworks(const Settings& settings, Pictures& pictures, QString dataFolder, QObject* parent)
    : QObject(parent), settings_(settings), pictures_(pictures), dataFolder_(std::move(dataFolder)) {}

bool Fireworks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    auto* button = qobject_cast<TQivCardsButton*>(watched);
    const auto* press = static_cast<QMouseEvent*>(event);
    if (button && press->button() == Qt::LeftButton)
        burst(button, press->position().toPoint(), settings_.fireworksButtons);
    // Always false, so the press still reaches the button.
    return false;
}

void Fireworks::cardClicked(QWidget* widget, QPoint at) { burst(widget, at, settings_.fireworksCards); }

void Fireworks::burst(QWidget* widget, QPoint at, bool wanted) {
    if (!wanted || !addPackHolding(pictures_, kGraphicsPack, dataFolder_, {kSpark})) return;
    QWidget* window = widget->window();
    // The point is mapped into the window's coordinates, because the overlay belongs to the
    // window, not to the clicked widget.
    new Burst(pictures_, window, widget->mapTo(window, at));
}

}  // namespace kirra
