// Renders an SVG picture as a square PNG of the given side, for the icon sizes of the desktop's
// icon theme. Qt SVG draws it, as the program draws its pictures.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kirra-render-icon SVG SIDE PNG\n");
        return 2;
    }
    // No display is needed; the offscreen platform gives the fonts and painting Qt SVG uses.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    bool ok = false;
    const int side = QByteArray(argv[2]).toInt(&ok);
    if (!renderer.isValid() || !ok || side <= 0) {
        std::fprintf(stderr, "kirra-render-icon: cannot render %s at %s pixels\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "kirra-render-icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
