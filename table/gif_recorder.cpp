/*
 * Records a deal as a list of changed rectangles, each quantized as it arrives, then writes them
 * with giflib into a memory buffer and saves that buffer to disk. addFrame keeps only the bounding
 * box of pixels that differ from the previous full-colour capture. encode draws each rectangle
 * over the ones before it on a screen of the captures' size. finish encodes, resets the recorder
 * and then writes the file.
 */
#include "table/gif_recorder.h"

#include <gif_lib.h>

#include <QDir>
#include <QSaveFile>
#include <cmath>
#include <cstring>
#include <memory>

namespace kirra {

namespace {

// The smallest rectangle holding every pixel that differs; empty when the images are equal.
QRect changedArea(const QImage& before, const QImage& after) {
    // Both images must share size and RGB32 format; addFrame converts and scales every capture
    // before calling this.
    const int width = after.width();
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        // Whole rows are compared first to find the top and bottom changed rows; columns are
        // searched only between those rows.
        if (std::memcmp(before.constScanLine(y), after.constScanLine(y), rowBytes) != 0) {
            if (top < 0) top = y;
            bottom = y;
        }
    }
    if (top < 0) return {};
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        // left only moves down and right only moves up, so the column scans shrink as the bounds
        // widen: once left is 3, later rows check only columns 0 to 2.
        for (int x = 0; x < left; ++x) {
            if (a[x] != b[x]) left = x;
        }
        for (int x = width - 1; x > right; --x) {
            if (a[x] != b[x]) right = x;
        }
    }
    // A QRect built from two corner points includes both, so one changed pixel at (4, 7) gives a 1
    // by 1 rectangle.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

int appendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    // UserData is the QByteArray that encode passed to EGifOpen. Returning the full length reports
    // the write as complete.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Repeats the animation for ever.
bool putLoopExtension(GifFileType* gif) {
    static const unsigned char loopForever[3] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof loopForever, loopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putDelay(GifFileType* gif, int delayMs) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;  // later frames are drawn over the earlier ones
    control.UserInputFlag = false;
    // GIF delays count hundredths of a second, so 5000 ms becomes 500 and 125 ms rounds to 13.
    control.DelayTime = static_cast<int>(std::lround(delayMs / 10.0));
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK;
}

// A GIF colour table has a power of two entries.
std::unique_ptr<ColorMapObject, MapFreer> colourMap(const std::vector<QRgb>& palette) {
    // Starts at the smallest table size GIF allows: 3 colours get 4 entries, 200 get 256, and the
    // spare entries stay black.
    int size = 2;
    while (size < static_cast<int>(palette.size())) size *= 2;
    std::vector<GifColorType> colours(size, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i) {
        colours[i] = GifColorType{static_cast<GifByteType>(qRed(palette[i])), static_cast<GifByteType>(qGreen(palette[i])),
                                  static_cast<GifByteType>(qBlue(palette[i]))};
    }
    return std::unique_ptr<ColorMapObject, MapFreer>(GifMakeMapObject(size, colours.data()));
}

// Takes a copy of the pixels because giflib masks the line it is given in place.
bool putImage(GifFileType* gif, const QRect& area, IndexedPixels pixels) {
    const auto map = colourMap(pixels.palette);
    // The frame is not interlaced and carries its own colour table. All rows go out in one
    // EGifPutLine call because the indices hold them back to back.
    return map && EGifPutImageDesc(gif, area.left(), area.top(), area.width(), area.height(), false, map.get()) == GIF_OK &&
           EGifPutLine(gif, pixels.indices.data(), static_cast<int>(pixels.indices.size())) == GIF_OK;
}

}  // namespace

void GifRecorder::start() {
    frames_.clear();
    previous_ = QImage();
}

bool GifRecorder::addFrame(const QImage& capture) {
    if (frameCount() >= maxFrames || capture.isNull()) return false;
    QImage frame = capture.convertToFormat(QImage::Format_RGB32);
    // Scaling to the size of the earlier frames keeps the byte-by-byte comparison in changedArea
    // inside both images.
    if (!previous_.isNull() && frame.size() != previous_.size()) {
        frame = frame.scaled(previous_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The first frame after start is kept whole, because there is nothing to compare it with.
    const QRect area = previous_.isNull() ? frame.rect() : changedArea(previous_, frame);
    if (area.isEmpty()) return false;
    frames_.push_back(Frame{area, quantize(frame, area)});
    previous_ = std::move(frame);
    return true;
}

QByteArray GifRecorder::encode(int frameDelayMs) const {
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif) return {};
    EGifSetGifVersion(gif, true);
    // The logical screen takes the size of the last capture, which every frame shares, and has no
    // global colour table.
    bool written = EGifPutScreenDesc(gif, previous_.width(), previous_.height(), 8, 0, nullptr) == GIF_OK &&
                   putLoopExtension(gif);
    for (std::size_t i = 0; written && i < frames_.size(); ++i) {
        const bool last = i + 1 == frames_.size();
        written = putDelay(gif, last ? lastFrameDelayMs : frameDelayMs) && putImage(gif, frames_[i].area, frames_[i].pixels);
    }
    // Closing writes the trailer and frees the writer whatever happened before.
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    return written && closed ? bytes : QByteArray();
}

QString GifRecorder::finish(const QString& dataFolder, const QDateTime& now, int frameDelayMs) {
    // The frames are encoded before start() clears them. An empty recording produces no file.
    const QByteArray gif = frames_.empty() ? QByteArray() : encode(frameDelayMs);
    start();
    // folderName is relative, so mkpath creates it inside the data folder.
    if (gif.isEmpty() || !QDir(dataFolder).mkpath(folderName)) return {};
    const QString path = dataFolder + '/' + folderName + '/' + gifFileName(now);
    // QSaveFile writes a temporary file and renames it only when every byte is on disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size() || !file.commit()) return {};
    return path;
}

QString gifFileName(const QDateTime& now) {
    return now.toString(QStringLiteral("yyyy.MM.dd-hh.mm.ss")) + QStringLiteral(".gif");
}

}  // namespace kirra
