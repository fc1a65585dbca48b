/*
 * Paints the chat board: a framed panel with one band per slot of ChatRows, each holding a number,
 * a flag, a sex icon, a bold heading and a message line, plus a "new" badge on unseen rows. Layout
 * values are in the 760 x 500 system and pass through s() for the dialog scale. setRows stores the
 * rows and repaints; with no rows the failure text is shown centred instead.
 */
#include "chat_board_view.h"

#include <QPainter>

#include "country_flags.h"
#include "dialog_scale.h"
#include "pictures.h"

namespace kirra {

namespace {

// Columns in the 760 x 500 system.
constexpr int kWidth = 660;
constexpr int kRowHeight = 50;
constexpr int kLineHeight = 22;
constexpr int kFirstLineTop = 3;
constexpr int kNumberRight = 36;
constexpr int kFlagLeft = 42;
constexpr QSize kFlagSize{16, 11};
constexpr int kSexLeft = 62;
constexpr int kIconSize = 16;
constexpr int kHeadingLeft = 84;
constexpr int kMessageLeft = 42;
constexpr QSize kNewSize{30, 14};
constexpr int kNewRightGap = 6;
constexpr int kHeadingPixels = 12;
constexpr int kMessagePixels = 14;

const QColor kPanel(0xff, 0xfb, 0xee);
const QColor kFrame(0x6b, 0x4a, 0x2b);
const QColor kRule(0xe0, 0xd4, 0xb8);
const QColor kNumber(0xe0, 0x00, 0x00);
const QColor kHeading(0x80, 0x00, 0x00);
const QColor kMessage(0x00, 0x00, 0x80);

}  // namespace

ChatBoardView::ChatBoardView(Pictures& pictures, const QString& failedText, double scale, QWidget* parent)
    : QWidget(parent), pictures_(pictures), failedText_(failedText), scale_(scale) {
    // Both fonts start from the widget's font with the pixel size scaled; the heading is also
    // bold.
    headingFont_ = font();
    headingFont_.setPixelSize(scaled(kHeadingPixels, scale));
    headingFont_.setBold(true);
    messageFont_ = font();
    messageFont_.setPixelSize(scaled(kMessagePixels, scale));
}

void ChatBoardView::setRows(const std::optional<ChatRows>& rows) {
    rows_ = rows;
    update();
}

int ChatBoardView::s(int size) const { return scaled(size, scale_); }

QSize ChatBoardView::sizeHint() const {
    // The height counts every slot of ChatRows, so empty rows still take their band.
    return {s(kWidth), static_cast<int>(std::tuple_size_v<ChatRows>) * s(kRowHeight)};
}

void ChatBoardView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), kPanel);
    p.setPen(kFrame);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!rows_) {
        p.setFont(messageFont_);
        p.drawText(rect(), Qt::AlignCenter, failedText_);
        return;
    }
    for (std::size_t i = 0; i < rows_->size(); ++i) {
        const int top = static_cast<int>(i) * s(kRowHeight);
        // A rule, inset 4 scaled pixels at each side, separates a row from the one above; the
        // first row has none.
        if (i > 0) {
            p.setPen(kRule);
            p.drawLine(s(4), top, width() - s(4), top);
        }
        // An empty row leaves its band blank.
        if (!(*rows_)[i].empty()) drawRow(p, (*rows_)[i], top);
    }
}

void ChatBoardView::drawRow(QPainter& p, const ChatRow& row, int top) {
    const int lineHeight = s(kLineHeight);
    const int first = top + s(kFirstLineTop);
    const int second = first + lineHeight;
    const int newLeft = width() - s(kNewRightGap) - s(kNewSize.width());
    // Unseen rows stop their text short of the badge, with the same gap on both sides of it.
    const int textEnd = row.unseen ? newLeft - s(kNewRightGap) : width() - s(kNewRightGap);
    const auto text = [&](const QFont& font, const QColor& colour, const QString& shown, int left, int lineTop) {
        p.setFont(font);
        p.setPen(colour);
        // The text is cut with an ellipsis to the space from its left edge to textEnd; the max
        // keeps the width from going negative.
        const QString fitted = QFontMetrics(font).elidedText(shown, Qt::ElideRight, std::max(0, textEnd - left));
        p.drawText(QRect(left, lineTop, textEnd - left, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, fitted);
    };

    p.setFont(headingFont_);
    p.setPen(kNumber);
    p.drawText(QRect(0, first, s(kNumberRight), lineHeight), Qt::AlignRight | Qt::AlignVCenter, row.number);
    // The flag's size is its base size times the scale, centred in the first line.
    const QRect flag(QPoint(s(kFlagLeft), first + (lineHeight - s(kFlagSize.height())) / 2), kFlagSize * scale_);
    p.drawPixmap(flag, countryFlag(row.flag.toStdString()));
    const QRect icon(s(kSexLeft), first + (lineHeight - s(kIconSize)) / 2, s(kIconSize), s(kIconSize));
    // The icon is asked for in device pixels so it stays sharp on high-density screens, then drawn
    // into the logical rectangle.
    p.drawImage(icon, pictures_.picture(row.sexPicture, icon.size() * devicePixelRatioF()));
    text(headingFont_, kHeading, row.heading, s(kHeadingLeft), first);
    text(messageFont_, kMessage, row.message, s(kMessageLeft), second);
    if (!row.unseen) return;
    const QSize badge = kNewSize * scale_;
    const QImage marker = pictures_.picture(QStringLiteral("GNew"), badge * devicePixelRatioF());
    // The badge stands at the right of both lines, centred on each.
    for (const int lineTop : {first, second})
        p.drawImage(QRect(QPoint(newLeft, lineTop + (lineHeight - badge.height()) / 2), badge), marker);
}

}  // namespace kirra
