#pragma once

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "data/language.h"
#include "scale_model.h"
#include "table_fonts.h"

namespace kirra {

inline constexpr int kCalendarTurnMs = 10000;

// The menu's two calendar pictures from the calendar pack: on the left the tear-off page of the
// day, on the right the year's animal and the day's holidays in turn, each with its hint.
// Without the pack it shows nothing.
class CalendarView : public QWidget {
    Q_OBJECT
public:
    explicit CalendarView(QWidget* parent = nullptr);

    // Builds the pages of the day; false, and nothing shown, when the pack is missing.
    bool showDay(const QDate& day, Language language, const QString& dataFolder, const TableFonts& fonts);
    // Where the left and the right page stand, in the parent's pixels.
    void placePages(const Rect& left, const Rect& right);
    // Builds the pages anew once the day has changed.
    void followClock(const QDateTime& now);

    bool shown() const { return !pages_.empty(); }
    // The page on the right: 1 the year, 2 and on the holidays.
    int rightPage() const { return right_; }
    int pageCount() const { return int(pages_.size()); }
    QString leftHint() const;
    QString rightHint() const;
    QImage leftPicture() const;
    QImage rightPicture() const;

public Q_SLOTS:
    // The 10-second turn of the right picture; after the last page the year comes again.
    void advance();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Page {
        QImage image;
        QString hint;
    };

    QRect leftRect() const;
    QRect rightRect() const;
    void clear();

    QTimer turn_;
    std::vector<Page> pages_;  // the date, the year, the holidays
    int right_ = 1;
    QPoint rightOffset_;
    QDate day_;
    Language language_ = Language::English;
    QString dataFolder_;
    TableFonts fonts_;
};

}  // namespace kirra
