#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <vector>

namespace kirra {

// A part of a frame reduced to at most 256 colours, as a GIF image stores it.
struct IndexedPixels {
    std::vector<QRgb> palette;
    std::vector<unsigned char> indices;  // one per pixel of the area, row by row
};

// Keeps the colours exactly when the area holds at most 256 of them, else picks 256 by median cut.
// `image` is in QImage::Format_RGB32 and `area` lies inside it.
IndexedPixels quantize(const QImage& image, const QRect& area);

}  // namespace kirra
