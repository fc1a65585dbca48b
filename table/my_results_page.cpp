/*
 * Shows the logged-in account's game record in a fixed grid of caption and value labels. read
 * fetches the record and its place from the club and stores the record in the shared account.
 * display then fills the labels from c_.account.game for one of three states: nothing, a record,
 * or no connection.
 */
#include "my_results_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "online/online_club.h"
#include "qiv_cards_button.h"
#include "shown_rating.h"

namespace kirra {

namespace {

constexpr int kButtonWidth = 140;

// The rows in the order shown.
enum Row { GameRow, PlayerRow, RatingRow, PlaceRow, GamesRow, BestRow, CyclesRow, DealRow, ScoreRow, kRows };
constexpr Word kCaptions[kRows] = {Word::AccountGame, Word::AccountPlayer, Word::Rating,
                                   Word::AccountPlace, Word::PlayedGames,  Word::MyBestScore,
                                   Word::PlayedCycles, Word::CurrentDeal,  Word::CurrentScore};
constexpr const char* kValueNames[kRows] = {"game", "player", "rating", "place", "played",
                                            "best", "cycles", "deal",   "score"};

}  // namespace

MyResultsPage::MyResultsPage(AccountContext& context, QWidget* parent)
    : QWidget(parent),
      c_(context),
      noConnect_(new QLabel(c_.texts(Word::NoConnect))),
      refresh_(pageButton(c_, Word::Refresh, "refresh", kButtonWidth)) {
    auto* rows = new QGridLayout;
    for (int row = 0; row < kRows; ++row) {
        rows->addWidget(new QLabel(c_.texts(kCaptions[row]) + QLatin1Char(':')), row, 0);
        auto* value = new QLabel;
        value->setObjectName(kValueNames[row]);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        values_.push_back(value);
        rows->addWidget(value, row, 1);
    }
    rows->setColumnStretch(1, 1);
    noConnect_->setObjectName("noConnect");
    connect(refresh_, &QPushButton::clicked, this, &MyResultsPage::read);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(noConnect_);
    layout->addStretch();
    layout->addWidget(refresh_, 0, Qt::AlignRight);
    // The page starts empty until read is called.
    display(Shown::Nothing, false);
}

void MyResultsPage::read() {
    if (!c_.account.loggedIn()) {
        display(Shown::Nothing, false);
        return;
    }
    const TQivUser& user = c_.account.user;
    std::optional<TQivGame> game = c_.club.accountGameRead(user.nick, user.pw);
    if (!game) {
        display(Shown::NoConnect, false);
        return;
    }
    // A missing place is stored as 0, and display then shows the no-connection text in its place.
    const std::optional<int> place = c_.club.accountPlace(game->rating);
    game->place = place.value_or(0);
    // The record is kept in the shared account even when the place could not be read.
    c_.account.game = *game;
    display(Shown::Record, place.has_value());
}

void MyResultsPage::display(Shown shown, bool placeKnown) {
    const TQivGame& game = c_.account.game;
    const bool record = shown == Shown::Record;
    // Numbers appear only for a record; in the other states each number row is blank.
    const auto number = [&](int value) { return record ? QString::number(value) : QString(); };
    values_[GameRow]->setText(c_.texts(Word::ProductName));
    // The nick shows both for a record and when the club could not be reached.
    values_[PlayerRow]->setText(shown == Shown::Nothing ? QString() : QString::fromStdString(c_.account.user.nick));
    values_[RatingRow]->setText(record ? shownRating(game.rating) : QString());
    values_[PlaceRow]->setText(!record ? QString() : placeKnown ? QString::number(game.place) : c_.texts(Word::NoConnect));
    values_[GamesRow]->setText(number(game.kon));
    values_[BestRow]->setText(number(game.best));
    values_[CyclesRow]->setText(number(game.sessions));
    values_[DealRow]->setText(number(game.konL));
    values_[ScoreRow]->setText(number(game.score));
    noConnect_->setVisible(shown == Shown::NoConnect);
    // Refresh is usable only while logged in, so read is never triggered from here when logged
    // out.
    refresh_->setEnabled(c_.account.loggedIn());
}

}  // namespace kirra
