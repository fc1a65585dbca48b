#include "cursors.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "res/resource_paths.h"

namespace kirra {

namespace {

struct CursorPicture {
    const char* name;
    int hotX, hotY;
};

// Hot spots in the 32 x 32 pictures: the arrow's tip, the forefinger's tip, the centres.
constexpr CursorPicture kCursors[] = {
    {"CURARROW", 2, 2}, {"CURHAND", 12, 2}, {"CURWAIT", 16, 16}, {"CUREDIT", 16, 16}};
constexpr int kCursorSize = 32;

}  // namespace

QCursor cursor(const QString& name) {
    // The window asks on every mouse move; draw each cursor once.
    static QHash<QString, QCursor> drawn;
    if (const auto found = drawn.constFind(name); found != drawn.cend()) return *found;
    for (const CursorPicture& c : kCursors) {
        if (name != QLatin1String(c.name)) continue;
        QSvgRenderer svg(cursorPath(name));
        QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        return *drawn.insert(name, QCursor(QPixmap::fromImage(image), c.hotX, c.hotY));
    }
    return QCursor(Qt::ArrowCursor);
}

}  // namespace kirra
