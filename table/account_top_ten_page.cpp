/*
 * Shows the club's account top ten in a grid built once: a heading row and ten rows of six label
 * cells, which showRows clears and refills from list_. read fetches the list from the club. When
 * the first row's nick changes, read emits presidentChanged so the president's profile can be read
 * again. An unread or failed list leaves the grid blank and shows the no-connection text.
 */
#include "account_top_ten_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "country_flags.h"
#include "data/countries.h"
#include "dialog_scale.h"
#include "online/online_club.h"
#include "pictures.h"
#include "qiv_cards_button.h"
#include "shown_rating.h"

namespace kirra {

namespace {

constexpr int kButtonWidth = 140;
constexpr QSize kFlagSize(16, 11);
constexpr QSize kFaceSize(16, 16);
constexpr int kRows = 10;
constexpr int kColumnGap = 14;

enum Column { NumberColumn, NickColumn, FlagColumn, SexColumn, CityColumn, RatingColumn, kColumns };
// The headings follow the order of Column, so kHeadings[column] heads that column.
constexpr Word kHeadings[kColumns] = {Word::NumberSign, Word::Nick, Word::CountryColumn,
                                      Word::Sex,        Word::City, Word::Rating};

// A row whose nick is kNoText holds no player and is left blank.
bool isEmptyRow(const TQivTop10& row) { return row.nick == kNoText; }

// kNoText marks a missing text, so it shows as an empty string rather than literally.
QString utf8(const std::string& text) { return text == kNoText ? QString() : QString::fromStdString(text); }

QLabel* boldLabel(const QString& text) {
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

AccountTopTenPage::AccountTopTenPage(AccountContext& context, QWidget* parent)
    : QWidget(parent),
      c_(context),
      grid_(new QGridLayout),
      noConnect_(new QLabel(c_.texts(Word::NoConnect))),
      refresh_(pageButton(c_, Word::Refresh, "refresh", kButtonWidth)) {
    QLabel* title = boldLabel(c_.texts(Word::Top10BestRatedPlayers));
    title->setObjectName("title");
    title->setAlignment(Qt::AlignCenter);
    for (int column = 0; column < kColumns; ++column) {
        QLabel* heading = boldLabel(c_.texts(kHeadings[column]));
        // Ratings are right-aligned in both the heading and the cells, so their digits line up.
        grid_->addWidget(heading, 0, column, column == RatingColumn ? Qt::AlignRight : Qt::AlignLeft);
    }
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* cell = new QLabel;
            // Each cell is named by its row and column; for example, cell3_1 is the third player's
            // nick.
            cell->setObjectName(QStringLiteral("cell%1_%2").arg(row).arg(column));
            grid_->addWidget(cell, row, column, column == RatingColumn ? Qt::AlignRight : Qt::AlignLeft);
        }
    }
    // Only the city column stretches, so any extra width goes to it and the other columns stay
    // tight.
    grid_->setColumnStretch(CityColumn, 1);
    grid_->setHorizontalSpacing(scaled(kColumnGap, c_.scale));
    noConnect_->setObjectName("noConnect");
    connect(refresh_, &QPushButton::clicked, this, &AccountTopTenPage::read);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(grid_);
    layout->addWidget(noConnect_);
    layout->addStretch();
    layout->addWidget(refresh_, 0, Qt::AlignRight);
    // At this point there is no list yet, so every row stays blank and the no-connection text
    // shows until a read succeeds.
    showRows();
}

void AccountTopTenPage::read() {
    // The nick is taken before the list is replaced, so the comparison below sees both the old and
    // the new president.
    const std::string president = presidentNick();
    // A failed request gives no list, which blanks the rows. If there was a president before, the
    // empty nick then counts as a change.
    list_ = c_.club.accountList();
    showRows();
    if (presidentNick() != president) Q_EMIT presidentChanged();
}

std::string AccountTopTenPage::presidentNick() const {
    return list_ && !isEmptyRow(list_->front()) ? list_->front().nick : std::string();
}

void AccountTopTenPage::showRows() {
    // Both faces are rendered once per refill at the scaled size, not once per row.
    const QImage man = c_.pictures.picture(QStringLiteral("FaceMan16"), kFaceSize * c_.scale, devicePixelRatioF());
    const QImage woman = c_.pictures.picture(QStringLiteral("FaceWoman16"), kFaceSize * c_.scale, devicePixelRatioF());
    for (int row = 1; row <= kRows; ++row) {
        const auto cell = [&](Column column) {
            return static_cast<QLabel*>(grid_->itemAtPosition(row, column)->widget());
        };
        for (int column = 0; column < kColumns; ++column) {
            // Every cell is cleared first, so a shorter or missing list leaves no stale text,
            // pixmap or tooltip behind.
            cell(Column(column))->clear();
            cell(Column(column))->setToolTip({});
        }
        if (!list_ || isEmptyRow((*list_)[row - 1])) continue;
        const TQivTop10& entry = (*list_)[row - 1];
        // Row n shows place n, for example "3." for the third entry. The list's order is taken as
        // the service gives it.
        cell(NumberColumn)->setText(QString::number(row) + QLatin1Char('.'));
        cell(NickColumn)->setText(utf8(entry.nick));
        cell(FlagColumn)->setPixmap(countryFlag(entry.country).scaled(kFlagSize * c_.scale, Qt::KeepAspectRatio,
                                                                      Qt::SmoothTransformation));
        // An unknown country code gets no tooltip, only the flag that countryFlag returns.
        if (const Country* country = findCountry(entry.country))
            cell(FlagColumn)->setToolTip(QString::fromStdString(countryName(*country, c_.language)));
        // Any sex letter other than 'M' shows the woman's face.
        cell(SexColumn)->setPixmap(QPixmap::fromImage(entry.sex == 'M' ? man : woman));
        cell(CityColumn)->setText(utf8(entry.city));
        cell(RatingColumn)->setText(shownRating(entry.rating));
    }
    noConnect_->setVisible(!list_);
}

}  // namespace kirra
