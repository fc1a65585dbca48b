/*
 * Builds the end-of-game dialog top down from an EndOfGameOutcome. The constructor places the
 * pictures, then each row and the optional result row under the previous bottom edge, then the OK
 * button, and fixes the dialog's size to fit. Each add method returns the bottom edge the next
 * item starts from. paintEvent draws only the vertical gradient behind the child widgets, dark or
 * light by design.
 */
#include "end_of_game_window.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "animated_picture.h"
#include "classic_text.h"
#include "pictures.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

constexpr int kWidth = 450;
constexpr int kTextLeft = 50;
constexpr int kTextRight = 400;
constexpr int kPicturesTop = 14;
constexpr QSize kAnimationSize{150, 120};
constexpr QSize kMedalSize{90, 120};
constexpr QRect kPlaceOnMedal{19, 64, 52, 34};
constexpr int kAnimationWithMedalLeft = 70;
constexpr int kMedalLeft = 290;
constexpr int kRowGap = 6;
constexpr int kResultHeight = 20;
constexpr QSize kButtonSize{100, 30};
constexpr int kMargin = 16;
// A long translation first shrinks to this share of its height, then wraps.
constexpr int kSmallestPercent = 70;

const QString kFace = QStringLiteral("Comic Sans MS");
const QColor kDarkText(0xFF, 0xFF, 0x00);
const QColor kLightText(0x20, 0x20, 0x30);

}  // namespace

EndOfGameWindow::EndOfGameWindow(Pictures& pictures, const Texts& texts, int place,
                                 bool accountGame, int score, bool darkDesign, QWidget* parent)
    : QDialog(parent), outcome_(endOfGameOutcome(place, accountGame)), darkDesign_(darkDesign) {
    setWindowTitle(texts(Word::TheCompletionOfGame));
    int bottom = addPictures(pictures);
    // The first row stands a margin below the pictures; each later row is set kRowGap below the
    // one before.
    int gap = kMargin;
    const QColor designText = darkDesign ? kDarkText : kLightText;
    for (const EndOfGameOutcome::Row& row : outcome_.rows) {
        // The dark design paints every row yellow; the light one uses the row's own colour, else
        // the design's text colour.
        const QColor colour = darkDesign ? kDarkText : row.colour.value_or(designText);
        bottom = addRow(texts(row.word), row.height, colour, bottom + gap);
        gap = kRowGap;
    }
    if (outcome_.resultRow) {
        const QString result = texts(Word::ResultColon) + QString::number(score) +
                               QStringLiteral(" ; ") + texts(Word::Place) + QString::number(place);
        bottom = addRow(result, kResultHeight, designText, bottom + gap);
    }
    auto* ok = new TQivCardsButton(texts(Word::Ok), this);
    // Centred: (450 - 100) / 2 = 175 pixels from the left.
    ok->setGeometry(QRect(QPoint((kWidth - kButtonSize.width()) / 2, bottom + kMargin), kButtonSize));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // bottom() is the last pixel row, hence + 1 before the bottom margin.
    setFixedSize(kWidth, ok->geometry().bottom() + 1 + kMargin);
}

// The animation, and beside it the medal with the place; the bottom edge of the pictures.
int EndOfGameWindow::addPictures(Pictures& pictures) {
    const bool medal = !outcome_.placePicture.isEmpty();
    auto* animation = new AnimatedPicture(pictures, outcome_.animation, this);
    // Without a medal the animation is centred at (450 - 150) / 2 = 150; with one it moves left,
    // leaving room for the medal at 290.
    const int left = medal ? kAnimationWithMedalLeft : (kWidth - kAnimationSize.width()) / 2;
    animation->setGeometry(QRect(QPoint(left, kPicturesTop), kAnimationSize));
    animation->setRunning(true);
    if (medal) {
        auto* medalPicture = new AnimatedPicture(pictures, QStringLiteral("GMedal"), this);
        medalPicture->setGeometry(QRect(QPoint(kMedalLeft, kPicturesTop), kMedalSize));
        // The place picture is the medal's child, so kPlaceOnMedal is in the medal's coordinates.
        auto* placePicture = new AnimatedPicture(pictures, outcome_.placePicture, medalPicture);
        placePicture->setGeometry(kPlaceOnMedal);
    }
    // Animation and medal are both 120 high, so the bottom is 14 + 120 = 134 with or without the
    // medal.
    return kPicturesTop + kAnimationSize.height();
}

// A centred row that wraps when even its smaller font is too wide; its bottom edge.
int EndOfGameWindow::addRow(const QString& text, int height, const QColor& colour, int top) {
    auto* label = new QLabel(text, this);
    label->setFont(fittingClassicFont(kFace, height, false, text, kTextRight - kTextLeft,
                                     kSmallestPercent));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    const int width = kTextRight - kTextLeft;
    // The height comes from the wrapped text at the fixed 350-pixel width, so a long translation
    // pushes the later rows down.
    label->setGeometry(kTextLeft, top, width, label->heightForWidth(width));
    return label->geometry().bottom() + 1;
}

void EndOfGameWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient fill(0, 0, 0, height());
    if (darkDesign_) {
        fill.setColorAt(0, QColor(0x22, 0x2b, 0x4a));
        fill.setColorAt(1, QColor(0x0c, 0x10, 0x22));
    } else {
        fill.setColorAt(0, QColor(0xfc, 0xf7, 0xe8));
        fill.setColorAt(1, QColor(0xef, 0xe2, 0xbf));
    }
    p.fillRect(rect(), fill);
}

}  // namespace kirra
