/*
 * Renders the menu's calendar from the calendar pack. showDay loads the pack and builds a list of
 * page images on the pack's base picture: the date page first, then the year, then one per
 * holiday, and starts the turn timer. The left page is always the date; advance steps the
 * right-hand index through the others. paintEvent draws both, and the tooltip handler picks the
 * hint of the page under the pointer. An empty page list means nothing is shown, and every
 * accessor checks for it.
 */
#include "calendar_view.h"

#include <QHelpEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>

#include "data/calendar.h"
#include "data/pack_files.h"

namespace kirra {

namespace {

// Positions and sizes in the pack pictures' pixels: where the zodiac and other pictures go, the
// tops of the day and month text and their font sizes; a month name longer than kLongMonth
// characters gets the smaller size.
constexpr int kPageWidth = 60, kPageHeight = 100;
constexpr QPoint kZodiacAt(17, 65), kPictureAt(3, 27);
constexpr int kDayTop = 22, kMonthTop = 42;
constexpr int kDayPixels = 16, kMonthPixels = 11, kLongMonthPixels = 10, kLongMonth = 8;

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A picture of the pack at its own size; a null image when the pack lacks it.
QImage packPicture(const std::string& name) {
    // The SVG is read from the loaded pack; an invalid or absent picture gives a null image.
    QSvgRenderer svg(packResource(kCalendarPack, qs(name) + ".svg"));
    if (!svg.isValid()) return {};
    QImage image(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before the SVG is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p);
    return image;
}

QImage withPicture(const QImage& base, const std::string& name, QPoint at) {
    QImage page = base;
    QPainter p(&page);
    p.drawImage(at, packPicture(name));
    return page;
}

// The day number stands in the band from kDayTop to kMonthTop, red on Sundays; the month name
// fills the band below, down to the zodiac picture.
QImage datePage(const QImage& base, const DatePage& date, const TableFonts& fonts) {
    QImage page = withPicture(base, date.zodiacPicture, kZodiacAt);
    QPainter p(&page);
    p.setPen(date.sunday ? Qt::red : Qt::black);
    p.setFont(fonts.font(FontRole::Decor, kDayPixels, true));
    p.drawText(QRect(0, kDayTop, kPageWidth, kMonthTop - kDayTop), Qt::AlignHCenter | Qt::AlignTop,
               QString::number(date.day));
    p.setPen(Qt::black);
    const QString month = qs(date.month);
    p.setFont(fonts.font(FontRole::Decor, month.size() > kLongMonth ? kLongMonthPixels : kMonthPixels, false));
    p.drawText(QRect(0, kMonthTop, kPageWidth, kZodiacAt.y() - kMonthTop), Qt::AlignHCenter | Qt::AlignTop, month);
    return page;
}

}  // namespace

CalendarView::CalendarView(QWidget* parent) : QWidget(parent) {
    turn_.setInterval(kCalendarTurnMs);
    connect(&turn_, &QTimer::timeout, this, &CalendarView::advance);
    hide();
}

// The arguments are kept before any check so followClock can rebuild with them; clear runs first,
// so a failed load leaves the view hidden and empty.
bool CalendarView::showDay(const QDate& day, Language language, const QString& dataFolder, const TableFonts& fonts) {
    day_ = day;
    language_ = language;
    dataFolder_ = dataFolder;
    fonts_ = fonts;
    clear();
    if (!loadPack(kCalendarPack, dataFolder)) return false;
    const QImage base = packPicture("R_BASE");
    if (base.isNull()) return false;
    // Pages go in the order the right index relies on: 0 the date, 1 the year, 2 and on the
    // holidays.
    const CalendarModel m = buildCalendar({day.year(), day.month(), day.day()}, builtInHolidays(), language);
    pages_.push_back({datePage(base, m.date, fonts), qs(m.date.hint)});
    pages_.push_back({withPicture(base, m.year.picture, kPictureAt), qs(m.year.hint)});
    for (const HolidayPage& h : m.holidays)
        pages_.push_back({withPicture(base, h.page.picture, kPictureAt), qs(h.page.hint)});
    turn_.start();
    show();
    update();
    return true;
}

void CalendarView::clear() {
    pages_.clear();
    // The right page restarts at the year, the first page after the date.
    right_ = 1;
    turn_.stop();
    hide();
}

void CalendarView::placePages(const Rect& left, const Rect& right) {
    const QRect l(left.left, left.top, left.width, left.height), r(right.left, right.top, right.width, right.height);
    const QRect both = l.united(r);
    setGeometry(both);
    // The right page's position relative to the left one; rightRect adds it to the left page's
    // rectangle at the widget's origin.
    rightOffset_ = r.topLeft() - l.topLeft();
    // Only the two pages belong to the view; clicks between them reach the menu.
    setMask(QRegion(leftRect()).united(rightRect()));
}

QRect CalendarView::leftRect() const { return {QPoint(0, 0), QSize(kPageWidth, kPageHeight)}; }
QRect CalendarView::rightRect() const { return leftRect().translated(rightOffset_); }

void CalendarView::followClock(const QDateTime& now) {
    // Rebuilds only a shown view and only when the date has moved on; a hidden view stays hidden.
    if (shown() && now.date() != day_) showDay(now.date(), language_, dataFolder_, fonts_);
}

void CalendarView::advance() {
    if (!shown()) return;
    // Wraps to 1, not 0, so the date never appears on the right. With a date, a year and two
    // holidays the right page runs 1, 2, 3, 1; with no holidays it stays at 1.
    right_ = right_ + 1 < pageCount() ? right_ + 1 : 1;
    // Only the right page changes, so only its rectangle is repainted.
    update(rightRect());
}

QString CalendarView::leftHint() const { return shown() ? pages_.front().hint : QString(); }
QString CalendarView::rightHint() const { return shown() ? pages_[std::size_t(right_)].hint : QString(); }
QImage CalendarView::leftPicture() const { return shown() ? pages_.front().image : QImage(); }
QImage CalendarView::rightPicture() const { return shown() ? pages_[std::size_t(right_)].image : QImage(); }

void CalendarView::paintEvent(QPaintEvent*) {
    if (!shown()) return;
    QPainter p(this);
    p.drawImage(leftRect().topLeft(), leftPicture());
    p.drawImage(rightRect().topLeft(), rightPicture());
}

bool CalendarView::event(QEvent* event) {
    // Every tooltip event is handled here and consumed; outside both pages any shown tip is
    // hidden.
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (leftRect().contains(help->pos())) QToolTip::showText(help->globalPos(), leftHint(), this);
    else if (rightRect().contains(help->pos())) QToolTip::showText(help->globalPos(), rightHint(), this);
    else QToolTip::hideText();
    return true;
}

}  // namespace kirra
