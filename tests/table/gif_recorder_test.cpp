/*
 * Checks GifRecorder, which collects captured frames and writes them out as an animated GIF. The
 * recorder drops a capture equal to the one just before, stops accepting frames at maxFrames, and
 * on finish writes a file named by gifFileName into a GIFGame folder under the data folder. The
 * calls go start, then addFrame, then finish, and finish leaves the frame count at zero. Each
 * written file is read back with giflib and drawn image by image, as a viewer would, so the tests
 * can compare it with the captures and check the delays, the looping and the colour accuracy. A
 * parameterised suite blocks the output path to check that a failed write returns empty and leaves
 * only the obstacle behind.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "table/gif_recorder.h"

namespace kirra {
namespace {

// Fixed moment for every finish call, so the file comes out as 2024.03.07-09.05.01.gif.
const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 1));

// A small picture in a few flat colours with a marker square whose place tells frames apart.
QImage frame(int marker, QSize size = QSize(40, 30)) {
    // The picture is a green fill with a 4 by 4 crimson square whose corner sits at (marker*5,
    // marker*3), wrapped by the picture size. For example, marker 2 covers x 10 to 13 and y 6 to
    // 9, while marker 0 sits at the origin. A yellow pixel fills the bottom-right corner.
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(0, 96, 0));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) image.setPixel((marker * 5 + x) % size.width(), (marker * 3 + y) % size.height(), qRgb(220, 20, 60));
    }
    image.setPixel(size.width() - 1, size.height() - 1, qRgb(255, 255, 0));
    return image;
}

// A picture with 4096 different colours, more than a GIF frame can hold.
QImage gradient() {
    // Red follows x and green follows y, so each of the 64 by 64 pixels has its own colour.
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    }
    return image;
}

// Deleter that lets unique_ptr close the giflib handle; the error code that close reports is
// ignored.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using Gif = std::unique_ptr<GifFileType, GifCloser>;

Gif readGif(const QString& path) {
    int error = 0;
    // DGifSlurp reads every image and extension into memory. If it fails, the handle is dropped,
    // so a caller gets either a fully read file or null.
    Gif gif(DGifOpenFileName(QFile::encodeName(path).constData(), &error));
    if (gif && DGifSlurp(gif.get()) != GIF_OK) gif.reset();
    return gif;
}

// The pictures a viewer shows: each image is drawn over the ones before it.
std::vector<QImage> composite(const GifFileType& gif) {
    std::vector<QImage> shown;
    // The canvas has the logical screen size and starts black. Each image is painted at its
    // Left/Top offset, so an image that covers only part of the screen keeps the earlier pixels
    // around it.
    QImage canvas(gif.SWidth, gif.SHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif.ImageCount; ++i) {
        const SavedImage& image = gif.SavedImages[i];
        const GifImageDesc& desc = image.ImageDesc;
        // An image's own colour map takes precedence over the file's global one.
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif.SColorMap;
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                // Raster indices run row by row within the image's own rectangle.
                const GifColorType colour = map->Colors[image.RasterBits[y * desc.Width + x]];
                canvas.setPixel(desc.Left + x, desc.Top + y, qRgb(colour.Red, colour.Green, colour.Blue));
            }
        }
        // A copy is stored so that painting later images does not change the pictures already
        // kept.
        shown.push_back(canvas.copy());
    }
    return shown;
}

int delayOf(GifFileType* gif, int image) {
    GraphicsControlBlock control{};
    // The delay comes from the image's graphics control block in hundredths of a second, and the
    // test fails if that block cannot be read.
    EXPECT_EQ(DGifSavedExtensionToGCB(gif, image, &control), GIF_OK);
    return control.DelayTime;
}

bool loopsForever(const GifFileType& gif) {
    const SavedImage& first = gif.SavedImages[0];
    // Looks for the NETSCAPE2.0 application block followed by its 3-byte sub-block with id 1. The
    // next two bytes are the repeat count, little-endian, and 0 means the animation loops forever.
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = first.ExtensionBlocks[i];
        const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 && data.Bytes[0] == 1) {
            return data.Bytes[1] == 0 && data.Bytes[2] == 0;
        }
    }
    return false;
}

QStringList entriesUnder(const QString& folder) {
    QStringList entries;
    // Hidden entries and subfolders are included so any leftover file shows up. The relative paths
    // are sorted so comparisons do not depend on the order of the walk.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

TEST(GifRecorder, SkipsOnlyAFrameEqualToThePreviousOne) {
    GifRecorder recorder;
    recorder.start();
    struct Step {
        QImage capture;
        bool added;
    };
    // frame(1) is kept, and its repeat is skipped. frame(2) is kept, then frame(1) is kept again
    // because only the previous capture counts, and its next repeat is skipped. A null image is
    // refused.
    const Step steps[] = {{frame(1), true}, {frame(1), false}, {frame(2), true},
                          {frame(1), true},  // equal to an older frame but not to the previous one
                          {frame(1), false}, {QImage(), false}};
    int expectedCount = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(recorder.addFrame(step.capture), step.added) << "after " << expectedCount << " frames";
        // The bool adds 0 or 1 to the running count.
        expectedCount += step.added;
        EXPECT_EQ(recorder.frameCount(), expectedCount);
    }
}

TEST(GifRecorder, StartForgetsTheFramesAndThePreviousCapture) {
    GifRecorder recorder;
    recorder.start();
    recorder.addFrame(frame(1));
    recorder.addFrame(frame(2));
    // A second start empties the frames and forgets the last capture, so frame(2) is accepted even
    // though it was the capture just before.
    recorder.start();
    EXPECT_EQ(recorder.frameCount(), 0);
    EXPECT_TRUE(recorder.addFrame(frame(2)));
}

TEST(GifRecorder, HoldsAtMost250FramesAndWritesThemAll) {
    GifRecorder recorder;
    recorder.start();
    // Using i % 2 alternates frames 0 and 1, so no two neighbours are equal and all 250 are
    // accepted.
    for (int i = 0; i < GifRecorder::maxFrames; ++i) ASSERT_TRUE(recorder.addFrame(frame(i % 2))) << i;
    // Once the cap is reached, even frames that differ from the previous one are refused.
    EXPECT_FALSE(recorder.addFrame(frame(2)));
    EXPECT_FALSE(recorder.addFrame(frame(3)));
    EXPECT_EQ(recorder.frameCount(), 250);

    QTemporaryDir data;
    const Gif gif = readGif(recorder.finish(data.path(), when, 100));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->ImageCount, 250);
}

TEST(GifFileName, IsDateDashTimeWithTwoDigitFields) {
    struct Case {
        QDateTime when;
        const char* name;
    };
    const Case cases[] = {
        {QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1)), "2024.03.07-09.05.01.gif"},
        {QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)), "1999.12.31-23.59.58.gif"},
        {QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0)), "2025.01.01-00.00.00.gif"},
        {QDateTime(QDate(2025, 10, 20), QTime(12, 30, 45)), "2025.10.20-12.30.45.gif"},
    };
    for (const Case& c : cases) EXPECT_EQ(gifFileName(c.when), QString(c.name));
}

TEST(GifRecorder, WritesAnAnimationThatReadsBackFrameByFrame) {
    // frame(2) comes twice in a row, so the second is dropped and four captures are kept.
    const std::vector<QImage> captures = {frame(1), frame(2), frame(2), frame(5), frame(0)};
    GifRecorder recorder;
    recorder.start();
    std::vector<QImage> kept;
    for (const QImage& capture : captures) {
        if (recorder.addFrame(capture)) kept.push_back(capture);
    }
    ASSERT_EQ(kept.size(), 4u);

    QTemporaryDir data;
    // The 120 passed here appears as a delay of 12 hundredths on every frame but the last, which
    // holds 500.
    const QString path = recorder.finish(data.path(), when, 120);
    EXPECT_EQ(path, data.path() + "/GIFGame/2024.03.07-09.05.01.gif");
    EXPECT_EQ(recorder.frameCount(), 0);
    // Only the folder and the GIF exist afterwards, with no other files beside them.
    EXPECT_EQ(entriesUnder(data.path()), QStringList({"GIFGame", "GIFGame/2024.03.07-09.05.01.gif"}));

    const Gif gif = readGif(path);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->SWidth, 40);
    EXPECT_EQ(gif->SHeight, 30);
    ASSERT_EQ(gif->ImageCount, 4);
    EXPECT_TRUE(loopsForever(*gif));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(delayOf(gif.get(), i), 12) << "frame " << i;
    EXPECT_EQ(delayOf(gif.get(), 3), 500);
    const std::vector<QImage> shown = composite(*gif);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(shown[i], kept[i]) << "frame " << i;
}

TEST(GifRecorder, ReducesManyColoursToCloseOnes) {
    GifRecorder recorder;
    recorder.start();
    const QImage picture = gradient();
    QImage changed = picture;
    // A single pixel turned white makes the second frame differ in one place only.
    changed.setPixel(10, 20, qRgb(255, 255, 255));
    recorder.addFrame(picture);
    recorder.addFrame(changed);

    QTemporaryDir data;
    const Gif gif = readGif(recorder.finish(data.path(), when, 100));
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, 2);
    const GifImageDesc& second = gif->SavedImages[1].ImageDesc;
    EXPECT_EQ(QRect(second.Left, second.Top, second.Width, second.Height), QRect(10, 20, 1, 1))
        << "a later frame holds only what changed";
    const QImage shown = composite(*gif).back();
    // Tracks the largest per-channel gap between the shown frame and the source after the colours
    // are reduced to the ones a frame can hold; it must stay within 12.
    int worst = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = changed.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    EXPECT_LE(worst, 12);
}

TEST(GifRecorder, ScalesACaptureOfAnotherSizeToTheFirstOne) {
    GifRecorder recorder;
    recorder.start();
    recorder.addFrame(frame(1));
    // An 80 by 60 capture is accepted and scaled to the first frame's 40 by 30, so the second
    // image's rectangle stays inside those bounds.
    EXPECT_TRUE(recorder.addFrame(frame(2, QSize(80, 60))));
    QTemporaryDir data;
    const Gif gif = readGif(recorder.finish(data.path(), when, 100));
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, 2);
    const GifImageDesc& second = gif->SavedImages[1].ImageDesc;
    EXPECT_LE(second.Left + second.Width, 40);
    EXPECT_LE(second.Top + second.Height, 30);
}

TEST(GifRecorder, FinishingWithoutFramesWritesNothing) {
    GifRecorder recorder;
    recorder.start();
    QTemporaryDir data;
    // With no frames, finish returns an empty path and creates no GIFGame folder.
    EXPECT_EQ(recorder.finish(data.path(), when, 100), QString());
    EXPECT_EQ(entriesUnder(data.path()), QStringList());
}

// An obstacle that place puts into the data folder before recording, to make the write fail.
struct Obstacle {
    const char* name;
    void (*place)(const QString& dataFolder);
    QStringList left;  // what the data folder holds afterwards: the obstacle only
    // Lets gtest print the parameter by its name.
    friend void PrintTo(const Obstacle& obstacle, std::ostream* out) { *out << obstacle.name; }
};

class GifRecorderWriteFailure : public testing::TestWithParam<Obstacle> {};

TEST_P(GifRecorderWriteFailure, ReturnsEmptyAndLeavesNothingBehind) {
    QTemporaryDir data;
    GetParam().place(data.path());
    GifRecorder recorder;
    recorder.start();
    recorder.addFrame(frame(1));
    recorder.addFrame(frame(2));
    // The write fails, so finish returns an empty path, yet it still clears the frames.
    EXPECT_EQ(recorder.finish(data.path(), when, 100), QString());
    EXPECT_EQ(recorder.frameCount(), 0);
    EXPECT_EQ(entriesUnder(data.path()), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, GifRecorderWriteFailure,
    testing::Values(
        Obstacle{"FolderInPlaceOfTheFile",
                 [](const QString& folder) { QDir(folder).mkpath("GIFGame/2024.03.07-09.05.01.gif"); },
                 {"GIFGame", "GIFGame/2024.03.07-09.05.01.gif"}},
        Obstacle{"FileInPlaceOfTheFolder",
                 [](const QString& folder) {
                     // A plain file takes the place of the GIFGame folder and is left empty when
                     // the QFile goes out of scope. ASSERT_TRUE can be used here because the
                     // lambda returns void.
                     QFile file(folder + "/GIFGame");
                     ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                 },
                 {"GIFGame"}}),
    [](const testing::TestParamInfo<Obstacle>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kirra
