/*
 * Draws the intro into an off-screen image laid out in 760 x 500 logical units, whose device pixel
 * ratio is the widget's scale, then paints that image stretched over the widget. showIntro builds
 * the background (panels, date, version, logos) and puts the icons at their corners. Each
 * introTick paints the title over the image in the colour ring's current state, advances the ring,
 * stamps the icons and steps them, so earlier icon frames stay behind as trails. A resize rebuilds
 * the image only when the scale changes, and a key or mouse release emits left.
 */
#include "intro_screen.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "classic_text.h"
#include "pictures.h"

namespace kirra {

namespace {

const QColor kPanelGrey(0xC0, 0xC0, 0xC0);
const QColor kDarkGrey(0x80, 0x80, 0x80);
const QColor kDateRed(0xFF, 0x00, 0x00);
const QColor kVersionTeal(0x00, 0x64, 0x64);
const QString kVersion = QStringLiteral("V 5.7f");

constexpr QRect kOuterPanel{QPoint(130, 50), QPoint(630, 450)};
constexpr QRect kInnerPanel{QPoint(230, 150), QPoint(530, 350)};
constexpr int kSunkenInset = 5;
constexpr int kTextLeft = 230;
constexpr int kTextRight = 530;
constexpr int kDateTop = 240;
constexpr int kVersionTop = 315;
constexpr int kTitleTop = 175;
constexpr QPoint kLogos[] = {{250, 270}, {445, 270}};
constexpr QSize kIconSize{60, 70};
const char* const kIconNames[] = {"GIntroHeart", "GIntroDiamond", "GIntroSpade", "GIntroClub"};

// Outlines r one pixel wide: top and left in topLeft, then bottom and right in bottomRight, which
// win the two shared corners. QRect's right() and bottom() are inclusive, so the outline lies
// inside r.
void drawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

// A grey panel with a raised outer edge and a sunken edge a little inside it.
void drawBevelledPanel(QPainter& p, const QRect& r) {
    p.fillRect(r, kPanelGrey);
    drawEdge(p, r, Qt::white, Qt::black);
    // A second ring one pixel inside softens the raised edge, with a lighter grey above and dark
    // grey below.
    drawEdge(p, r.adjusted(1, 1, -1, -1), kPanelGrey.lighter(115), kDarkGrey);
    const QRect sunken = r.adjusted(kSunkenInset, kSunkenInset, -kSunkenInset, -kSunkenInset);
    // The sunken edge reverses the raised one: dark above and left, light below and right.
    drawEdge(p, sunken, kDarkGrey, Qt::white);
    drawEdge(p, sunken.adjusted(1, 1, -1, -1), Qt::black, kPanelGrey.lighter(115));
}

}  // namespace

// icons_ must be filled here because IntroIcon has no default constructor.
IntroScreen::IntroScreen(Pictures& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures), icons_(introIconsAtCorners()) {
    // StrongFocus lets key releases reach the widget. WA_OpaquePaintEvent holds because paintEvent
    // covers the whole rect in either case.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The colours and icons are reset so that a second showing starts again from the first frame.
void IntroScreen::showIntro(const Texts& texts) {
    title_ = texts(Word::ProgramTitle);
    releaseDate_ = texts(Word::ReleaseDate);
    colours_ = IntroColours();
    icons_ = introIconsAtCorners();
    // drawBackground allocates picture_, so it has to run before drawIcons paints into it.
    drawBackground();
    drawIcons();
    update();
}

void IntroScreen::introTick() {
    // A tick that comes before showIntro has no picture to draw on.
    if (picture_.isNull()) return;
    // The title is drawn before tick, so the first frame uses the starting colours.
    drawTitle();
    colours_.tick();
    drawIcons();
    for (IntroIcon& icon : icons_) icon.step();
    update();
}

qreal IntroScreen::pictureScale() const {
    // For a 990 x 650 widget, fit is min(1.303, 1.3) = 1.3, giving a 988 x 650 image. A widget
    // smaller than 760 x 500 keeps a scale of 1. Multiplying by the device pixel ratio sharpens
    // the image on high-density screens.
    const qreal fit = std::min(width() / qreal(kWidth), height() / qreal(kHeight));
    return std::max<qreal>(1, fit) * devicePixelRatioF();
}

void IntroScreen::drawBackground() {
    const qreal scale = pictureScale();
    picture_ = QImage(QSize(std::lround(kWidth * scale), std::lround(kHeight * scale)),
                      QImage::Format_RGB32);
    // With this ratio, a painter drawing in 760 x 500 coordinates lands on the scaled pixels.
    picture_.setDevicePixelRatio(scale);
    picture_.fill(Qt::black);
    QPainter p(&picture_);
    drawBevelledPanel(p, kOuterPanel);
    drawBevelledPanel(p, kInnerPanel);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(classicFont(QStringLiteral("Comic Sans MS"), 24, false));
    p.setPen(kDateRed);
    drawCentredText(p, releaseDate_, kTextLeft, kTextRight, kDateTop);
    p.setPen(kVersionTeal);
    drawCentredText(p, kVersion, kTextLeft, kTextRight, kVersionTop);
    const QSize logoSize = pictures_.baseSize(QStringLiteral("Logo"));
    // The logo is asked for at scaled pixel size and drawn into its base-size logical rect, so its
    // own pixels match the image's.
    const QImage logo = pictures_.picture(QStringLiteral("Logo"), logoSize * scale);
    for (const QPoint& at : kLogos) p.drawImage(QRect(at, logoSize), logo);
}

void IntroScreen::drawTitle() {
    QPainter p(&picture_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(classicFont(QStringLiteral("Arial"), 44, true));
    // One left edge per character of title_; see introTitleLefts.
    const std::vector<int> lefts = introTitleLefts(title_);
    for (qsizetype k = 0; k < title_.size(); ++k) {
        // IntroColours counts letters from 1.
        p.setPen(colours_.colour(static_cast<int>(k) + 1));
        drawTextAt(p, title_.at(k), lefts[k], kTitleTop);
    }
}

void IntroScreen::drawIcons() {
    QPainter p(&picture_);
    // The scale is read back from the image, so the icons match the background even if the widget
    // has changed size since.
    const qreal scale = picture_.devicePixelRatio();
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        // There are four names, one per icon, in the same order as introIconsAtCorners.
        const QImage icon = pictures_.picture(QString::fromLatin1(kIconNames[i]), kIconSize * scale);
        p.drawImage(QRect(icons_[i].position(), kIconSize), icon);
    }
}

void IntroScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Until showIntro has run, the widget shows plain black.
    if (picture_.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The logical 760 x 500 image is stretched over the widget; smoothing helps scales that are
    // not whole numbers.
    p.drawImage(rect(), picture_);
}

void IntroScreen::resizeEvent(QResizeEvent*) {
    // A sharper or smaller picture for the new size; the icons' grey trails vanish into the
    // grey panel anyway, so nothing visible is lost by drawing it anew.
    if (picture_.isNull() || qFuzzyCompare(pictureScale(), picture_.devicePixelRatio())) return;
    // Same order as a frame, so the icons end up above the title.
    drawBackground();
    drawTitle();
    drawIcons();
}

void IntroScreen::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeats are ignored, so a held key emits nothing extra; leaveIntro also ignores a
    // second emission.
    if (!event->isAutoRepeat()) Q_EMIT left();
}

void IntroScreen::mouseReleaseEvent(QMouseEvent*) { Q_EMIT left(); }

}  // namespace kirra
