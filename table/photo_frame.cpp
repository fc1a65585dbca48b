/*
 * Draws a photo inside a frame picture sized for the dialog scale. The widget's fixed size comes
 * from the scale. Each paint maps the frame's window rectangle by the ratio of widget width to
 * base frame width, fills that window with a dark colour, and fits the photo into it centred. The
 * frame picture is drawn last, on top of the photo. setPhoto shrinks an oversized photo once, so
 * paints never resample a huge image.
 */
#include "photo_frame.h"

#include <QPainter>

#include "dialog_scale.h"
#include "pictures.h"

namespace kirra {

namespace {

constexpr QSize kFrameSize(160, 200);
constexpr QRect kWindow(20, 20, 120, 160);
const QColor kEmptyWindow(0x3a, 0x32, 0x28);
// A photo is kept no larger than the window at the largest window size, so painting stays cheap.
constexpr QSize kLargestKept(kWindow.width() * 4, kWindow.height() * 4);

}  // namespace

PhotoFrame::PhotoFrame(Pictures& pictures, double scale, QWidget* parent) : QWidget(parent), pictures_(pictures) {
    setFixedSize(scaled(kFrameSize.width(), scale), scaled(kFrameSize.height(), scale));
}

void PhotoFrame::setPhoto(const QImage& photo) {
    const bool large = photo.width() > kLargestKept.width() || photo.height() > kLargestKept.height();
    photo_ = large ? photo.scaled(kLargestKept, Qt::KeepAspectRatio, Qt::SmoothTransformation) : photo;
    update();
}

void PhotoFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A widget 320 wide gives factor 2, so the window becomes (40, 40, 240, 320).
    const double factor = double(width()) / kFrameSize.width();
    const QRectF window(kWindow.x() * factor, kWindow.y() * factor, kWindow.width() * factor,
                        kWindow.height() * factor);
    p.fillRect(window, kEmptyWindow);
    if (!photo_.isNull()) {
        QSizeF fitted = QSizeF(photo_.size()).scaled(window.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(window.center());
        p.drawImage(target, photo_);
    }
    p.drawImage(rect(), pictures_.picture(QStringLiteral("GAcFrame"), size() * devicePixelRatioF()));
}

}  // namespace kirra
