#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace kirra {

// A picture that answers clicks: the radio's and the music's buttons. It draws its picture over
// its whole place.
class PicturePad : public QWidget {
public:
    explicit PicturePad(QWidget* parent = nullptr);

    void setPicture(QImage picture);
    const QImage& picture() const { return picture_; }
    // Called when a mouse button is released over the pad, with the point in the pad's own pixels.
    std::function<void(QPoint at, Qt::MouseButton button)> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

}  // namespace kirra
