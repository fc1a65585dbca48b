#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

#include "table/gif_palette.h"

namespace kirra {

// Records one deal as an animated GIF from the window captures it is given.
// Each frame keeps only the rectangle that changed since the previous one, already reduced to 256 colours,
// so a full recording stays small in memory and on disk.
class GifRecorder {
public:
    static constexpr int maxFrames = 250;
    static constexpr int lastFrameDelayMs = 5000;
    static constexpr const char* folderName = "GIFGame";

    // Forgets every frame; the next frame is taken whatever it shows.
    void start();

    // Appends the capture unless it equals the previous one byte for byte or the recording is full.
    // The first frame fixes the picture's size; later captures of another size are scaled to it.
    bool addFrame(const QImage& capture);

    int frameCount() const { return static_cast<int>(frames_.size()); }

    // Writes GIFGame/<date>-<time>.gif into the data folder, every frame shown frameDelayMs and the last
    // one 5 seconds, then clears the recorder. Returns the file's path, or an empty string when nothing
    // was written; a failed write leaves no file behind.
    QString finish(const QString& dataFolder, const QDateTime& now, int frameDelayMs);

private:
    struct Frame {
        QRect area;
        IndexedPixels pixels;
    };

    QByteArray encode(int frameDelayMs) const;

    std::vector<Frame> frames_;
    QImage previous_;  // the last capture taken, in full colour, for the comparison
};

// "yyyy.MM.dd-hh.mm.ss.gif", hours 00 to 23.
QString gifFileName(const QDateTime& now);

}  // namespace kirra
