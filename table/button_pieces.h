#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kirra {

// One piece of the button artwork ("R29_L", "Q44_2", ...) at a size, recoloured into a scheme.
struct ButtonPiece {
    QString name;
    QSize size;
    int scheme = 0;
    int lightPercent = 0;
    bool altStyle = false;
    bool smooth = true;  // drawn from the vector source at the size; otherwise its pixels stretched
};

// Cached, since every repaint of every button asks for its pieces again. A null image for an
// empty size. Use from the GUI thread only.
QImage buttonPiece(const ButtonPiece& piece);

}  // namespace kirra
