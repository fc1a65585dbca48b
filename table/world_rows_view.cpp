/*
 * Paints up to ten WorldRow lines on a framed panel, in a column grid whose constants are unscaled
 * pixels multiplied by the scale. setRows stores the rows and repaints. When the rows are nullopt,
 * the failed text is drawn in the middle instead. The first three rows use the leading color and
 * the rest the ink color. drawRow right-aligns the value first, then shortens the other texts to
 * fit the room left of it.
 */
#include "world_rows_view.h"

#include <QPainter>

#include "country_flags.h"
#include "dialog_scale.h"
#include "pictures.h"

namespace kirra {

namespace {

// Columns in the 760 x 500 system; the place ends where the flag begins.
constexpr int kWidth = 360;
// Minimum row height; rowHeight raises it when the font is taller.
constexpr int kRowHeight = 22;
constexpr int kFontPixels = 12;
// Right edge of the right-aligned place text.
constexpr int kPlaceRight = 28;
constexpr int kFlagLeft = 32;
constexpr QSize kFlagSize{16, 11};
constexpr int kSexLeft = 52;
constexpr int kIconSize = 16;
constexpr int kNickLeft = 72;
constexpr int kNickWidth = 104;
// Left edge of the city column; it runs to just before the value.
constexpr int kWhereLeft = 180;
constexpr int kValueRight = 354;
// Top and bottom margin of the panel, and the least space kept between the value and the text
// before it.
constexpr int kGap = 6;
// A local table's row has neither flag nor icon: its name starts where the flag would.
constexpr int kPlainNameLeft = kFlagLeft;

const QColor kPanel(0xff, 0xfb, 0xee);
const QColor kFrame(0x6b, 0x4a, 0x2b);
const QColor kInk(0x00, 0x00, 0x80);
const QColor kLeading(0xc0, 0x00, 0x00);
const QColor kFailed(0x80, 0x00, 0x00);
// Rows 0 to 2 (places 1 to 3 in a full table) use kLeading.
constexpr int kLeadingRows = 3;

}  // namespace

WorldRowsView::WorldRowsView(Pictures& pictures, const QString& failedText, double scale, QWidget* parent)
    : QWidget(parent), pictures_(pictures), failedText_(failedText), scale_(scale) {
    QFont rowFont = font();
    // A pixel size keeps the font in step with the scaled grid whatever the screen's resolution.
    rowFont.setPixelSize(scaled(kFontPixels, scale));
    setFont(rowFont);
}

void WorldRowsView::setRows(const std::optional<WorldRows>& rows) {
    rows_ = rows;
    // update only schedules a repaint; paintEvent reads rows_ later.
    update();
}

int WorldRowsView::s(int size) const { return scaled(size, scale_); }

// A taller script (Chinese, Japanese, Korean) widens the rows rather than clipping them.
int WorldRowsView::rowHeight() const { return std::max(s(kRowHeight), fontMetrics().height() + s(4)); }

QSize WorldRowsView::sizeHint() const {
    // Ten rows plus both margins; e.g. at scale 1 with a 15-pixel font, max(22, 19) = 22 gives 232
    // by 360.
    return {s(kWidth), static_cast<int>(std::tuple_size_v<WorldRows>) * rowHeight() + s(2 * kGap)};
}

void WorldRowsView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Flags and icons are scaled into their rectangles, so smooth scaling keeps them legible.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), kPanel);
    p.setPen(kFrame);
    // Shrinking by one keeps the right and bottom frame lines inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!rows_) {
        p.setPen(kFailed);
        p.drawText(rect(), Qt::AlignCenter, failedText_);
        return;
    }
    for (std::size_t i = 0; i < rows_->size(); ++i) {
        // A skipped row still takes its slot, because each row's top comes from its index.
        if ((*rows_)[i].empty()) continue;
        p.setPen(i < kLeadingRows ? kLeading : kInk);
        drawRow(p, (*rows_)[i], s(kGap) + static_cast<int>(i) * rowHeight());
    }
}

void WorldRowsView::drawRow(QPainter& p, const WorldRow& row, int top) {
    const int h = rowHeight();
    const QFontMetrics metrics = fontMetrics();
    const auto textIn = [&](const QString& text, int left, int width, Qt::Alignment alignment) {
        // Widths can turn negative when the value is wide; clamping to zero leaves the text wholly
        // elided.
        const QString shown = metrics.elidedText(text, Qt::ElideRight, std::max(0, width));
        p.drawText(QRect(left, top, width, h), alignment | Qt::AlignVCenter, shown);
    };
    textIn(row.place, 0, s(kPlaceRight), Qt::AlignRight);
    // The value is never shortened: the texts before it give way.
    p.drawText(QRect(0, top, s(kValueRight), h), Qt::AlignRight | Qt::AlignVCenter, row.value);
    const int valueWidth = metrics.horizontalAdvance(row.value);
    // E.g. at scale 1 with a 30-pixel value: 354 - 30 - 6 = 318, where the nick and city must end.
    const int nameEnd = s(kValueRight) - valueWidth - s(kGap);
    if (row.flag.isEmpty() && row.sexPicture.isEmpty()) {
        // Rows with neither flag nor icon are the local tables' rows, whose name starts at the
        // flag's column.
        textIn(row.nick, s(kPlainNameLeft), nameEnd - s(kPlainNameLeft), Qt::AlignLeft);
        return;
    }
    if (!row.flag.isEmpty()) {
        // The flag is centered vertically in the row.
        const QRect flag(QPoint(s(kFlagLeft), top + (h - s(kFlagSize.height())) / 2), kFlagSize * scale_);
        p.drawPixmap(flag, countryFlag(row.flag.toStdString()));
    }
    const QRect icon(s(kSexLeft), top + (h - s(kIconSize)) / 2, s(kIconSize), s(kIconSize));
    // The image is requested at device pixels, so it stays sharp on high-density screens.
    p.drawImage(icon, pictures_.picture(row.sexPicture, icon.size() * devicePixelRatioF()));
    // The nick is capped both by its column and by the value's room.
    textIn(row.nick, s(kNickLeft), std::min(s(kNickWidth), nameEnd - s(kNickLeft)), Qt::AlignLeft);
    // The city gets whatever is left before the value and may be elided entirely.
    textIn(row.where, s(kWhereLeft), nameEnd - s(kWhereLeft), Qt::AlignLeft);
}

}  // namespace kirra
