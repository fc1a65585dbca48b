/*
 * Puts a painted header band at the top of an auxiliary window. addAuxHeader checks that the
 * graphics pack holds the header's lettering and icon, makes room at the window's top, and adds an
 * AuxHeader child. The header follows its parent's width through an event filter and paints a
 * gradient, a gold line, the icon, and the lettering fitted beside it. Picture names are built
 * from the window kind's stem, with the language's suffix added for the lettering.
 */
#include "aux_header.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

#include "data/design_names.h"
#include "pictures.h"

namespace kirra {

namespace {

constexpr int kIconSize = 48;
constexpr int kGap = 4;

const char* stem(AuxWindow window) {
    switch (window) {
    case AuxWindow::Options: return "Opt";
    case AuxWindow::History: return "History";
    case AuxWindow::EndOfGame: return "EndG";
    case AuxWindow::GameInformation: return "Count";
    case AuxWindow::WorldTopTen: return "WTop";
    case AuxWindow::WorldStats: return "WStat";
    }
    // A value outside the enum falls back to the Options stem.
    return "Opt";
}

QString suffix(Language language) {
    const std::string_view s = pictureSuffix(language);
    // The text is converted using the view's explicit length, since a string_view need not end in
    // a zero byte.
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// A layout is pushed down by a margin; hand-placed children are moved.
void makeRoomAtTop(QWidget& window, int height) {
    // With a layout, a larger top margin pushes every child down. Without one, each direct child
    // is moved by hand.
    if (window.layout()) {
        QMargins margins = window.contentsMargins();
        margins.setTop(margins.top() + height);
        window.setContentsMargins(margins);
    } else {
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move(child->pos() + QPoint(0, height));
    }
    // A fixed-size window stays fixed but becomes taller by height. Any other window is simply
    // resized.
    if (window.minimumSize() == window.maximumSize()) window.setFixedSize(window.width(), window.height() + height);
    else window.resize(window.width(), window.height() + height);
}

}  // namespace

QString auxHeaderPicture(AuxWindow window, Language language) {
    // For example, Options gives "GFormOpt" followed by the language's suffix.
    return "GForm" + QString::fromLatin1(stem(window)) + suffix(language);
}

// The icon does not depend on the language: History always gives "GIcon48History".
QString auxIconPicture(AuxWindow window) { return "GIcon48" + QString::fromLatin1(stem(window)); }

AuxHeader::AuxHeader(Pictures& pictures, AuxWindow window, Language language, QWidget* parent)
    : QWidget(parent), pictures_(pictures), window_(window), language_(language) {
    setObjectName("auxHeader");
    // The header starts at the parent's full width. parent is dereferenced here, so it must be
    // given.
    setGeometry(0, 0, parent->width(), kHeight);
    // The event filter keeps the header's width in step whenever the parent is resized.
    parent->installEventFilter(this);
}

void AuxHeader::setLanguage(Language language) {
    language_ = language;
    update();
}

bool AuxHeader::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) resize(parentWidget()->width(), kHeight);
    // Returning false lets the parent still handle every event itself.
    return false;
}

void AuxHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient band(0, 0, 0, kHeight);
    band.setColorAt(0, QColor(0x9b, 0x78, 0xc8));
    band.setColorAt(1, QColor(0x3e, 0x23, 0x61));
    p.fillRect(rect(), band);
    p.fillRect(0, kHeight - 2, width(), 2, QColor(0xe8, 0xc4, 0x5a));
    // The icon is centred vertically in the band, kGap pixels from the left edge.
    const int iconTop = (kHeight - kIconSize) / 2;
    p.drawImage(kGap, iconTop, pictures_.picture(auxIconPicture(window_), {kIconSize, kIconSize}, devicePixelRatioF()));
    // The lettering keeps its shape and takes the room beside the icon.
    const QRect room(kIconSize + 2 * kGap, 0, width() - kIconSize - 3 * kGap, kHeight);
    // The lettering's base size is scaled to fit the room while keeping its proportions: a 400 x
    // 40 picture in a 300 x 56 room becomes 300 x 30.
    const QSize title = pictures_.baseSize(pictureName()).scaled(room.size(), Qt::KeepAspectRatio);
    // The lettering is centred in the room horizontally and in the band vertically.
    const QRect target(room.left() + (room.width() - title.width()) / 2, (kHeight - title.height()) / 2,
                       title.width(), title.height());
    p.drawImage(target, pictures_.picture(pictureName(), target.size(), devicePixelRatioF()));
}

AuxHeader* addAuxHeader(QWidget& window, Pictures& pictures, const QString& dataFolder, AuxWindow kind,
                        Language language, bool fullDesign) {
    // Without the full design, or when the pack lacks the pictures, the window is left untouched
    // and null is returned.
    if (!fullDesign) return nullptr;
    if (!addPackHolding(pictures, kGraphicsPack, dataFolder, {auxHeaderPicture(kind, language), auxIconPicture(kind)}))
        return nullptr;
    makeRoomAtTop(window, AuxHeader::kHeight);
    auto* header = new AuxHeader(pictures, kind, language, &window);
    // A child created after its parent is shown stays hidden until it is shown itself.
    header->show();
    return header;
}

}  // namespace kirra
