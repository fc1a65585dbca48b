#pragma once

#include <QImage>
#include <QWidget>

namespace kirra {

class Pictures;

// A club member's photo in the gilt frame "GAcFrame": the photo fills the frame's window at
// (20, 20), kept in proportion; an empty window while there is none.
class PhotoFrame : public QWidget {
    Q_OBJECT
public:
    PhotoFrame(Pictures& pictures, double scale, QWidget* parent = nullptr);

    void setPhoto(const QImage& photo);
    const QImage& photo() const { return photo_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Pictures& pictures_;
    QImage photo_;
};

}  // namespace kirra
