/*
 * Shows a top ten on a dialog of fixed size. The constructor turns the entries into numbered,
 * coloured strings once and places two running animations and an OK button at fixed spots.
 * paintEvent draws the board picture, then drawBoard writes the title, headings and rows relative
 * to the board.
 */
#include "top_ten_window.h"

#include <QFontMetrics>
#include <QPainter>

#include "animated_picture.h"
#include "classic_text.h"
#include "pictures.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

// Sizes and rectangles are in logical pixels of the window. The text tops and lefts below are
// relative to kBoard's top-left, because paintEvent translates the painter there.
constexpr QSize kWindowSize{460, 700};
constexpr QRect kBoard{5, 5, 450, 570};
constexpr int kTitleTop = 85;
constexpr int kHeadingTop = 120;
constexpr int kTopTenLeft = 70, kTopTenRight = 230;
constexpr int kScoreLeft = 250, kScoreRight = 400;
constexpr int kFirstRowTop = 150;
constexpr int kRowStep = 33;
constexpr int kNumberLeft = 70;
constexpr int kNameLeft = 95;
constexpr int kScoreRightEdge = 380;
constexpr int kNameScoreGap = 10;
constexpr int kTitleHeight = 22;
constexpr int kHeadingHeight = 20;
constexpr int kRowHeight = 20;
constexpr int kSmallestPercent = 70;
constexpr int kRedRows = 3;
constexpr QRect kTopTenAnimation{50, 575, 240, 120};
constexpr QRect kClubAnimation{340, 565, 60, 75};
constexpr QRect kOkButton{320, 655, 100, 30};

const QString kFace = QStringLiteral("Comic Sans MS");
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kHeadingColour(0x24, 0x45, 0x2f);
const QColor kWindowColour(0x1d, 0x3a, 0x27);

}  // namespace

std::array<TopTenRow, kTopTenRows> topTenRows(const std::array<TopTenEntry, kTopTenRows>& topTen) {
    std::array<TopTenRow, kTopTenRows> rows;
    for (int i = 0; i < kTopTenRows; ++i) {
        // Index i shows as "i+1." with red for i below 3: i = 2 gives "3." in red, i = 3 gives
        // "4." in navy.
        rows[i] = {QString::number(i + 1) + '.', QString::fromStdString(topTen[i].name),
                   QString::number(topTen[i].score), i < kRedRows ? kRed : kNavy};
    }
    return rows;
}

QString topTenTitle(bool networkFile) {
    return networkFile ? QStringLiteral("WINDOWS. NET GAMES")
                       : QStringLiteral("WINDOWS. LOCAL GAMES WITH PC");
}

TopTenWindow::TopTenWindow(Pictures& pictures, const Texts& texts,
                           const std::array<TopTenEntry, kTopTenRows>& topTen, bool networkFile,
                           QWidget* parent)
    : QDialog(parent),
      pictures_(pictures),
      title_(topTenTitle(networkFile)),
      topTenHeading_(texts(Word::TopTen)),
      scoreHeading_(texts(Word::Score)),
      rows_(topTenRows(topTen)) {
    setWindowTitle(texts(Word::TopTen));
    setFixedSize(kWindowSize);
    auto* cup = new AnimatedPicture(pictures, QStringLiteral("GTopTen"), this);
    cup->setGeometry(kTopTenAnimation);
    // The club animation differs between the network file and the local one.
    auto* club = new AnimatedPicture(pictures, networkFile ? QStringLiteral("GClubG")
                                                           : QStringLiteral("GClubF"), this);
    club->setGeometry(kClubAnimation);
    // Both animations and the button are children of the dialog, so Qt deletes them with it.
    for (AnimatedPicture* animation : {cup, club}) animation->setRunning(true);
    auto* ok = new TQivCardsButton(texts(Word::Ok), this);
    ok->setGeometry(kOkButton);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TopTenWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kWindowColour);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is asked for at the board size times the device pixel ratio; on a 2× screen a
    // 900×1140 image is drawn into the 450×570 board.
    p.drawImage(kBoard, pictures_.picture(QStringLiteral("GTopTenBoard"),
                                          kBoard.size() * devicePixelRatioF()));
    // From here on, every coordinate in drawBoard is relative to the board's corner at (5, 5).
    p.translate(kBoard.topLeft());
    drawBoard(p);
}

void TopTenWindow::drawBoard(QPainter& p) const {
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kMaroon);
    p.setFont(fittingClassicFont(kFace, kTitleHeight, true, title_, kBoard.width(), kSmallestPercent));
    drawCentredText(p, title_, 0, kBoard.width(), kTitleTop);
    p.setPen(kHeadingColour);
    p.setFont(fittingClassicFont(kFace, kHeadingHeight, true, topTenHeading_,
                                 kTopTenRight - kTopTenLeft, kSmallestPercent));
    drawCentredText(p, topTenHeading_, kTopTenLeft, kTopTenRight, kHeadingTop);
    p.setFont(fittingClassicFont(kFace, kHeadingHeight, true, scoreHeading_,
                                 kScoreRight - kScoreLeft, kSmallestPercent));
    drawCentredText(p, scoreHeading_, kScoreLeft, kScoreRight, kHeadingTop);
    p.setFont(classicFont(kFace, kRowHeight));
    const QFontMetrics metrics(p.font());
    for (int i = 0; i < kTopTenRows; ++i) {
        const TopTenRow& row = rows_[i];
        // Row i starts at 150 + 33·i, so the tenth row (i = 9) starts at 447 within the board.
        const int top = kFirstRowTop + kRowStep * i;
        // The name gets what lies between its left edge and the score, less a gap. A score 40
        // pixels wide leaves 380 − 40 − 10 − 95 = 235 pixels, and longer names are cut with an
        // ellipsis on the right.
        const int nameWidth = kScoreRightEdge - metrics.horizontalAdvance(row.score) -
                              kNameScoreGap - kNameLeft;
        p.setPen(row.colour);
        drawTextAt(p, row.number, kNumberLeft, top);
        drawTextAt(p, metrics.elidedText(row.name, Qt::ElideRight, nameWidth), kNameLeft, top);
        drawRightAlignedText(p, row.score, kScoreRightEdge, top);
    }
}

}  // namespace kirra
