/*
 * Draws the account star. starPicture picks the picture for the account state. A looping animation
 * of an angle from 0 to 2π repaints the widget, and paintEvent turns the angle's cosine into a
 * size between 90% and 100% of the widget. The animation runs only while the widget is shown.
 */
#include "account_star.h"

#include <QPainter>

#include <cmath>
#include <numbers>

#include "dialog_scale.h"
#include "pictures.h"

namespace kirra {

namespace {

constexpr int kStarSize = 32;
constexpr int kPulseMs = 1600;
// The star shrinks to this share of its size at the low point of a breath.
constexpr double kSmallest = 0.9;

}  // namespace

QString starPicture(AccountState state) {
    switch (state) {
    // LoggedOut, like any value outside the enum, falls through to the red star.
    case AccountState::LoggedOut: break;
    case AccountState::LoggedIn: return QStringLiteral("StarY0");
    case AccountState::PlayingForRating: return QStringLiteral("StarG0");
    }
    return QStringLiteral("StarR0");
}

AccountStar::AccountStar(Pictures& pictures, double scale, QWidget* parent) : QWidget(parent), pictures_(pictures) {
    setFixedSize(scaled(kStarSize, scale), scaled(kStarSize, scale));
    pulse_.setStartValue(0.0);
    pulse_.setEndValue(2 * std::numbers::pi);
    pulse_.setDuration(kPulseMs);
    // A loop count of -1 repeats the animation until it is stopped.
    pulse_.setLoopCount(-1);
    connect(&pulse_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void AccountStar::setState(AccountState state) {
    state_ = state;
    update();
}

void AccountStar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Angle 0 gives breath 1 and full size. Angle π gives breath 0 and a share of 0.9, so a
    // 32-pixel star shrinks to 28.8 pixels.
    const double breath = (1 + std::cos(pulse_.currentValue().toDouble())) / 2;
    const double share = kSmallest + (1 - kSmallest) * breath;
    QRectF target(QPointF(), QSizeF(size()) * share);
    target.moveCenter(QRectF(rect()).center());
    // The picture is requested at the widget's device-pixel size, so it stays sharp on
    // high-density screens while being drawn into the smaller target.
    p.drawImage(target, pictures_.picture(pictureName(), size() * devicePixelRatioF()));
}

void AccountStar::showEvent(QShowEvent*) { pulse_.start(); }

void AccountStar::hideEvent(QHideEvent*) { pulse_.stop(); }

}  // namespace kirra
