/*
 * Draws the whole game table for a TableScene, from back to front. The order is the background,
 * then each seat's hand, board and bubble, the waiting text, the centre cards, the round panel,
 * the log, the info panel, and last the flying card and the banner. Regions come from
 * TableGeometry and pictures from the picture store, and the scale chooses between the small and
 * large picture sets. paint records the device pixel ratio that every later picture call and the
 * flip animation rely on, so the other paint methods depend on it having run.
 */
#include "table_painter.h"

#include <cmath>

#include "card_looks.h"
#include "chat_fit.h"
#include "pictures.h"
#include "text_face.h"
#include "text_fit.h"

namespace kirra {

namespace {

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

// The first two characters of the nine's resource code serve as the suit's prefix, so the trump
// picture name follows the card naming.
QString suitPrefix(Suit suit) {
    return QString::fromStdString(cardResourceCode(CardCode(Rank::Nine, suit)).substr(0, 2));
}

// Any value outside the enum falls back to yellow.
const char* bubblePicture(BubbleColour c) {
    switch (c) {
    case BubbleColour::Blue: return "SPBlue";
    case BubbleColour::Green: return "SPGreen";
    case BubbleColour::Red: return "SPRed";
    case BubbleColour::Yellow: return "SPYellow";
    case BubbleColour::Violet: return "SPFiolet";
    }
    return "SPYellow";
}

// Log colours by line kind: maroon, navy, green, olive.
QColor logColour(int kind) {
    static const QColor colours[] = {QColor(0x80, 0, 0), QColor(0, 0, 0x80), QColor(0, 0x80, 0),
                                     QColor(0x80, 0x80, 0)};
    // The kind is clamped to 1..4. paintLog never passes 0, because it skips empty lines.
    return colours[std::clamp(kind, 1, 4) - 1];
}

}  // namespace

bool TablePainter::largeSet() const { return g_.scale().scale() > 1.0 + 1e-9; }

QString TablePainter::sized(const char* small, const char* large) const {
    return QString::fromLatin1(largeSet() ? large : small);
}

QImage TablePainter::picture(const QString& name, QSize size) const { return pictures_.picture(name, size, ratio_); }

// A face-down card always gets the back, even for an empty code. An empty face-up card gets a null
// image.
QImage TablePainter::cardImage(CardCode card, bool faceUp) const {
    const QSize size(g_.card().width, g_.card().height);
    if (!faceUp) return picture(look_.backName(largeSet()), size);
    return card.isEmpty() ? QImage() : picture(look_.face(card, largeSet()), size);
}

void TablePainter::paintCard(QPainter& p, int x, int y, CardCode card, bool faceUp) const {
    // An empty face-up card draws nothing; an empty face-down card still draws a back.
    if (card.isEmpty() && faceUp) return;
    p.drawImage(x, y, cardImage(card, faceUp));
}

void TablePainter::paint(QPainter& p, const TableScene& scene, const QString& roundLabel,
                         const QString& waitingText) {
    // The ratio must be set before the first picture call below.
    ratio_ = p.device()->devicePixelRatioF();
    const ScaleModel& s = g_.scale();
    p.drawImage(QRect(0, 0, s.clientWidth(), s.clientHeight()),
                picture(look_.background(largeSet()), QSize(s.clientWidth(), s.clientHeight())));
    // An invisible scene shows only the background.
    if (!scene.visible) return;
    for (int seat : {1, 2}) {
        paintHand(p, scene, seat);
        paintBoard(p, scene.boards[seat], seat);
        paintBubble(p, scene.bubbles[seat], seat);
    }
    if (scene.waitingForServer) {
        p.setPen(QColor(0xff, 0xf4, 0xc0));
        p.setFont(fontForText(fonts_.large(s.S(24)), waitingText));
        // The waiting text is centred over seat 1's hand region.
        p.drawText(toQRect(g_.hand(1)), Qt::AlignCenter, waitingText);
    }
    paintCentre(p, scene);
    paintRoundPanel(p, scene, roundLabel);
    paintLog(p, scene);
    paintInfoPanel(p, scene);
    if (scene.flying) paintCard(p, scene.flying->x, scene.flying->y, scene.flying->card, !scene.flying->faceDown);
    if (!scene.banner.empty()) paintBanner(p, QString::fromStdString(scene.banner));
}

void TablePainter::paintHand(QPainter& p, const TableScene& scene, int seat) const {
    const Hand& hand = scene.hands[seat];
    const Rect r = g_.hand(seat);
    const auto lefts = g_.cardLefts(seat, hand.count());
    // Seat 2 is the own hand and is always face up; the opponent's hand is face up only when
    // openOpponent is set.
    const bool faceUp = seat == 2 || scene.openOpponent;
    const bool own = seat == 2;
    for (int slot = 1; slot <= hand.count(); ++slot) {
        // A card is raised 14 base pixels when either of the seat's two marks names its slot, or,
        // in the own hand, when it is the hint card.
        const bool raised = scene.marks[seat][0] == slot || scene.marks[seat][1] == slot ||
                            (own && scene.hintSlot == slot);
        const bool shaking = scene.shaking && scene.shaking->seat == seat && scene.shaking->slot == slot;
        // Shaking moves the card only sideways, by dx.
        const int dx = shaking ? scene.shaking->dx : 0;
        paintCard(p, r.left + lefts[slot - 1] + dx, r.top - (raised ? g_.scale().S(14) : 0), hand[slot], faceUp);
    }
    if (own && scene.focusSlot >= 1 && scene.focusSlot <= hand.count()) {
        const int slot = scene.focusSlot;
        const bool raised = scene.marks[2][0] == slot || scene.marks[2][1] == slot || scene.hintSlot == slot;
        // The keyboard's card: a gold frame around the part of it that shows.
        const int right = slot < hand.count() ? lefts[slot] : lefts[slot - 1] + g_.card().width;
        const QRect shown(r.left + lefts[slot - 1], r.top - (raised ? g_.scale().S(14) : 0), right - lefts[slot - 1],
                          g_.card().height);
        // The pen is at least 2 pixels wide.
        const int pen = std::max(2, g_.scale().S(3));
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xff, 0xc8, 0x20), pen));
        p.setBrush(Qt::NoBrush);
        // Insetting by half the pen keeps the whole stroke inside the visible part of the card.
        p.drawRoundedRect(QRectF(shown).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0), pen * 2, pen * 2);
        p.restore();
    }
}

void TablePainter::paintCentre(QPainter& p, const TableScene& scene) const {
    for (const auto& [key, card] : scene.centre) {
        // A centre key encodes kind times ten plus index, so 21 means kind 2, index 1. This
        // decoding must stay in step with TableScene::centreKey.
        const Place place{static_cast<Place::Kind>(key / 10), key % 10, 0};
        // The card being flipped is skipped here because paintFlip draws it.
        if (scene.flipping && TableScene::centreKey(scene.flipping->place) == key) continue;
        // While the last trick is shown, it replaces the trick in play.
        if (scene.showingLastTrick && place.kind == Place::Kind::Trick) continue;
        const auto [x, y] = g_.placeCorner(place, 0);
        paintCard(p, x, y, card.card, card.faceUp);
    }
    if (scene.flipping) paintFlip(p, *scene.flipping);
    if (scene.showingLastTrick) paintLastTrick(p, scene.lastTrick);
}

// The previous trick, on a shaded ground so it is not taken for the trick in play.
void TablePainter::paintLastTrick(QPainter& p, const PerSeat<CardCode>& trick) const {
    // Each corner is a trick place's top-left point. The shaded ground covers both cards and
    // extends 8 base pixels on every side.
    const auto [x1, y1] = g_.placeCorner(Place::trick(1), 0);
    const auto [x2, y2] = g_.placeCorner(Place::trick(2), 0);
    const int margin = g_.scale().S(8);
    const QRect ground = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                               QPoint(std::max(x1, x2) + g_.card().width, std::max(y1, y2) + g_.card().height))
                             .adjusted(-margin, -margin, margin, margin);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(ground, margin, margin);
    p.restore();
    for (int seat : {1, 2}) {
        const auto [x, y] = g_.placeCorner(Place::trick(seat), 0);
        paintCard(p, x, y, trick[seat], true);
    }
}

// The card turns about its vertical axis: edges move in, the near edge grows, the far one shrinks.
void TablePainter::paintFlip(QPainter& p, const FlippingCard& flip) const {
    const auto [x0, y0] = g_.placeCorner(flip.place, 0);
    const int w = g_.card().width, h = g_.card().height;
    const int x1 = x0 + w;
    const double halfW = std::round(w / 2.0);
    const double mid = std::round((x0 + x1) / 2.0);
    // As progress runs from 0 to 1, x moves from x0 to x1. left and right mirror x about the
    // card's middle. For w = 70 at x0 = 0 and progress 0.25, x is 17.5, so the card spans 17.5 to
    // 52.5 and is 35 wide.
    const double x = x0 + flip.progress * w;
    const double left = std::min(x, x1 - (x - x0)), right = std::max(x, x1 - (x - x0));
    // Near the middle the card is at most 2 pixels wide and is skipped.
    if (right - left <= 2) return;
    const double ratio = (x - mid) / halfW;
    // The edge lift is 0 at either end and grows toward 0.3 × halfW as x nears the middle; abs
    // guards against a slightly negative value from rounding.
    const double dy = std::round(0.3 * halfW * std::sqrt(std::abs(1 - ratio * ratio)));
    // The back shows until the middle and the face from the middle on.
    const bool showFace = x >= mid;
    // Squeezed and stretched column by column in device pixels.
    const QImage squeezed = cardImage(flip.card, showFace)
                                .scaled(int(std::lround((right - left) * ratio_)), int(std::lround(h * ratio_)),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Before the middle the left edge is the tall one; after it the right edge.
    const double tallAtLeft = x < mid ? dy : -dy;
    const int columns = squeezed.width();
    for (int c = 0; c < columns; ++c) {
        // The column offset runs linearly from +tallAtLeft at the left to −tallAtLeft at the
        // right. Each column is stretched by twice that offset about the card's vertical centre. A
        // one-column image uses t = 0.
        const double t = columns > 1 ? c / double(columns - 1) : 0;
        const double grow = tallAtLeft * (1 - 2 * t);
        p.drawImage(QRectF(left + c / ratio_, y0 - grow, 1 / ratio_, h + 2 * grow), squeezed,
                    QRectF(c, 0, 1, squeezed.height()));
    }
}

void TablePainter::paintBoard(QPainter& p, const BoardView& b, int seat) const {
    const Rect r = g_.board(seat);
    const ScaleModel& s = g_.scale();
    p.drawImage(toQRect(r), picture(sized("TabloSm", "TabloBg"), QSize(r.width, r.height)));
    // The plus sign is added only when asked for and only to positive values; zero and negative
    // values show none.
    const auto text = [&](int value, bool plus) {
        return (plus && value > 0 ? QStringLiteral("+") : QString()) + QString::number(value);
    };
    if (b.first) {
        p.setFont(fonts_.large(s.S(30)));
        // The first figure is red on the final display and magenta otherwise, and it gets a plus
        // sign only on the final display.
        p.setPen(b.finalDisplay ? QColor(0xd0, 0x10, 0x10) : QColor(0xc0, 0x10, 0xa0));
        p.drawText(QRect(r.left, r.top + s.S(14), r.width, s.S(36)), Qt::AlignHCenter | Qt::AlignTop,
                   text(*b.first, b.finalDisplay));
    }
    if (b.second) {
        p.setFont(fonts_.small(s.S(20), true));
        p.setPen(QColor(0x10, 0x30, 0xc0));
        p.drawText(QRect(r.left, r.top + s.S(54), r.width, s.S(26)), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(*b.second));
    }
    if (b.third) {
        p.setFont(fonts_.small(s.S(24), true));
        p.setPen(QColor(0, 0, 0x80));
        p.drawText(QRect(r.left + s.S(105), r.top + s.S(52), s.S(35), s.S(30)), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(*b.third));
    }
    if (b.barrel)
        p.drawImage(QRect(r.left + s.S(20), r.top + s.S(17), s.S(17), s.S(24)),
                    picture("GBarrel", QSize(s.S(17), s.S(24))));
    // The bolt icon and its count appear only when there is at least one bolt.
    if (b.bolts > 0) {
        p.drawImage(QRect(r.left + s.S(115), r.top + s.S(17), s.S(13), s.S(24)),
                    picture("GBolt", QSize(s.S(13), s.S(24))));
        p.setFont(fonts_.small(s.S(20), true));
        p.setPen(QColor(0xd0, 0x10, 0x10));
        p.drawText(QRect(r.left + s.S(125), r.top + s.S(20), s.S(15), s.S(24)), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(b.bolts));
    }
    if (b.isTurn) {
        const QRect marker(r.left + s.S(23), r.top + s.S(49), s.S(20), s.S(30));
        // At scale 1 or below there is one hand icon for both seats. Above scale 1, seat 1's
        // points up and seat 2's points down.
        const char* name = s.scale() < 1.0 + 1e-9 ? "HandIcon" : (seat == 1 ? "Hand_Up" : "Hand_Down");
        p.drawImage(marker, picture(name, marker.size()));
    }
}

void TablePainter::paintBubble(QPainter& p, const BubbleView& b, int seat) const {
    // An empty bubble draws nothing, not even its picture.
    if (b.text.empty()) return;
    const Rect r = g_.bubble(seat);
    const ScaleModel& s = g_.scale();
    // The "B" suffix picks the large bubble set and follows the same threshold as largeSet.
    const QString name = QString::fromLatin1(bubblePicture(b.colour)) + (s.scale() < 1.0 + 1e-9 ? "" : "B");
    p.drawImage(toQRect(r), picture(name, QSize(r.width, r.height)));
    const QString text = QString::fromStdString(b.text);
    const QFont font = bubbleFont(fonts_, s, text);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(centredBaseline(toQRect(r), font, text), text);
}

void TablePainter::paintRoundPanel(QPainter& p, const TableScene& scene, const QString& label) const {
    const Rect r = g_.roundPanel();
    const ScaleModel& s = g_.scale();
    p.drawImage(toQRect(r), picture(sized("RamkaBBSm", "RamkaBBBg"), QSize(r.width, r.height)));
    const QString title = label + " " + QString::number(scene.dealNumber);
    p.setFont(roundTitleFont(fonts_, s, title));
    p.setPen(QColor(0x10, 0x30, 0xc0));
    p.drawText(QRect(r.left, r.top + s.S(13), r.width, s.S(34)), Qt::AlignHCenter | Qt::AlignTop, title);
    // No trump picture is drawn while the trump is Suit::None.
    if (scene.trump != Suit::None) {
        const int side = s.S(70);
        const QRect suit(r.left + (r.width - side) / 2, r.top + s.S(60), side, side);
        p.drawImage(suit, picture("Suit" + suitPrefix(scene.trump), suit.size()));
    }
}

void TablePainter::paintLog(QPainter& p, const TableScene& scene) const {
    const Rect r = g_.log();
    const ScaleModel& s = g_.scale();
    p.drawImage(toQRect(r), picture(sized("RamkaERSm", "RamkaERBg"), QSize(r.width, r.height)));
    const QFont slotFont = fonts_.small(s.S(14));
    // Rows keep the slot's baseline whichever face a line takes.
    const int ascent = QFontMetrics(slotFont).ascent();
    for (int n = 1; n <= 4; ++n) {
        const LogLine& line = scene.log[n - 1];
        // Kind 0 marks an empty log line.
        if (line.kind == 0) continue;
        const QString whole = QString::fromStdString(line.text);
        const QFont font = fontForText(slotFont, whole);
        const QFontMetrics metrics(font);
        // The line is cut to 85 base pixels, measured with the font the line is drawn in.
        const QString text = fitChatLine(whole, s.S(85),
                                         [&metrics](const QString& t) { return metrics.horizontalAdvance(t); });
        p.setFont(font);
        p.setPen(logColour(line.kind));
        p.drawText(r.left + s.S(20), r.top + s.S(14 * n + 3) + ascent, text);
    }
}

void TablePainter::paintInfoPanel(QPainter& p, const TableScene& scene) const {
    const Rect r = g_.infoPanel();
    const ScaleModel& s = g_.scale();
    // A negative percentage hides the bar. The filled width is truncated, so 33 percent of an
    // 80-pixel bar fills 26 pixels.
    if (scene.progressPercent >= 0) {
        const QRect bar(r.left + (r.width - s.S(80)) / 2, r.top + s.S(4), s.S(80), s.S(14));
        p.fillRect(bar, QColor(0xff, 0xfa, 0xcd));
        p.fillRect(QRect(bar.left(), bar.top(), bar.width() * scene.progressPercent / 100, bar.height()),
                   QColor(0xff, 0xb6, 0xc1));
        p.setPen(QColor(0x60, 0x40, 0x20));
        p.drawRect(bar.adjusted(0, 0, -1, -1));
        p.setFont(fonts_.small(s.S(12), true));
        p.setPen(QColor(0xd0, 0x10, 0x10));
        p.drawText(bar, Qt::AlignCenter, QString::number(scene.progressPercent) + "%");
    }
    if (scene.resultBox) {
        const Rect b = g_.resultBox();
        const QRect box(b.left, b.top, b.width, b.height);
        p.fillRect(box, QColor(0xff, 0xfa, 0xe8));
        p.setPen(QPen(QColor(0x80, 0x50, 0x20), 2));
        p.drawRect(box);
        p.setFont(fonts_.large(s.S(20), true));
        p.setPen(QColor(0, 0, 0x80));
        const int v = *scene.resultBox;
        // Positive margins get a plus sign; zero and negative margins show none.
        p.drawText(box, Qt::AlignCenter, (v > 0 ? "+" : "") + QString::number(v));
    }
}

void TablePainter::paintBanner(QPainter& p, const QString& text) const {
    const ScaleModel& s = g_.scale();
    // The banner is a fixed 350 by 80 pixels, centred in the window. Its size and its 32-pixel
    // font are not passed through the scale.
    const QRect r((s.clientWidth() - 350) / 2, (s.clientHeight() - 80) / 2, 350, 80);
    p.drawImage(r, picture("AdvBar3", r.size()));
    p.setFont(fontForText(fonts_.large(32), text));
    p.setPen(QColor(0xd0, 0x10, 0x10));
    p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace kirra
