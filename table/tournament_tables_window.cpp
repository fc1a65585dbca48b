/*
 * Shows the tournament tables and the player's own standing from OnlineClub, and passes seat
 * presses to the takeSeat and leaveSeat callbacks. The constructor builds a header, a grid of two
 * seat buttons per table and a row of buttons, then refreshes at once and again on every timer
 * tick. refreshTables reads the tables and server state and releases the own seat while the server
 * is off. It then recomputes each button through seatButtons; seating_ is asked each time where
 * the player sits.
 */
#include "tournament_tables_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialog_scale.h"
#include "pictures.h"
#include "qiv_cards_button.h"
#include "tournament_seats.h"

namespace kirra {

namespace {

constexpr int kRefreshMs = 10'000;
// Longer greetings get smaller type.
constexpr int kLongGreeting = 39;
// The greeting's type shrinks to 87% above 39 characters and to 75% above 54, counted in
// QString::size units.
constexpr int kVeryLongGreeting = 54;
constexpr int kStatePicture = 24;  // the server state picture beside its word

}  // namespace

TournamentTablesWindow::TournamentTablesWindow(OnlineClub& club, TQivClient own, const Texts& texts, Pictures& pictures,
                                               std::function<bool(int, int)> takeSeat,
                                               std::function<void(SeatAction)> leaveSeat, std::function<Seating()> seating,
                                               double scale, QWidget* parent)
    : QDialog(parent),
      club_(club),
      own_(std::move(own)),
      texts_(texts),
      pictures_(pictures),
      takeSeat_(std::move(takeSeat)),
      leaveSeat_(std::move(leaveSeat)),
      seating_(std::move(seating)),
      greeting_(new QLabel),
      serverState_(new QLabel),
      statePicture_(new QLabel),
      ownPanel_(new QLabel),
      refresh_(new TQivCardsButton(texts(Word::Refresh))) {
    setWindowTitle(texts(Word::WorldOnlineTournament).toUpper());
    scaleFont(*this, scale);
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    greeting_->setObjectName("greeting");
    serverState_->setObjectName("serverState");
    head->addWidget(greeting_, 1);
    head->addWidget(serverState_);
    statePicture_->setObjectName("statePicture");
    // The picture label is fixed at a scaled size, because refreshTables asks Pictures for a
    // pixmap of exactly that size.
    statePicture_->setFixedSize(scaled(kStatePicture, scale), scaled(kStatePicture, scale));
    head->addWidget(statePicture_);
    layout->addLayout(head);

    auto* grid = new QGridLayout;
    // Table t goes to grid row t − 1, with its title in column 0 and seat s in column s; seats_ is
    // 0-based, so table 3 seat 2 is seats_[2][1].
    for (int t = 1; t <= kTournamentTableCount; ++t) {
        auto* title = new QLabel(QString::number(t));
        title->setToolTip(tableRulesHint(t, texts));
        grid->addWidget(title, t - 1, 0);
        for (int s = 1; s <= 2; ++s) {
            auto* button = new TQivCardsButton(texts(Word::Free));
            button->setObjectName(QString("seat%1_%2").arg(t).arg(s));
            scaleButtonHeight(*button, scale);
            grid->addWidget(button, t - 1, s);
            seats_[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(s - 1)] = button;
            // t and s are captured by value, so each button reports its own table and seat.
            connect(button, &QPushButton::clicked, this, [this, t, s] { pressSeat(t, s); });
        }
    }
    layout->addLayout(grid);
    ownPanel_->setObjectName("ownPanel");
    layout->addWidget(ownPanel_);

    auto* buttons = new QHBoxLayout;
    auto* close = new TQivCardsButton(texts(Word::Close));
    close->setObjectName("close");
    auto* topTen = new TQivCardsButton(texts(Word::Top10));
    topTen->setObjectName("topTen");
    refresh_->setObjectName("refresh");
    for (TQivCardsButton* button : {refresh_, topTen, close}) {
        scaleButtonHeight(*button, scale);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(refresh_, &QPushButton::clicked, this, &TournamentTablesWindow::refreshTables);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(topTen, &QPushButton::clicked, this, [this] {
        if (openTopTen) openTopTen();
    });

    refreshTimer_.setInterval(kRefreshMs);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] {
        refreshOwnPanel();
        refreshTables();
    });
    refreshTimer_.start();
    // The first refresh runs directly, so the window opens with real captions rather than the
    // "Free" placeholders, without waiting ten seconds.
    refreshOwnPanel();
    refreshTables();
}

TQivCardsButton* TournamentTablesWindow::seatButton(int table, int seat) const {
    return seats_[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)];
}

void TournamentTablesWindow::refreshOwnPanel() {
    // A failed rating lookup keeps the last known standing. The place is looked up by the current
    // score and shows the no-connection text when there is none.
    if (const auto rated = club_.tournamentRating(own_)) own_ = *rated;
    const auto place = club_.tournamentPlace(TournamentOrder::Score, own_.score);
    const QString placeText = place ? QString::number(*place) : texts_(Word::NoConnect);
    ownPanel_->setText(texts_(Word::Nick) + ": " + QString::fromStdString(own_.nick) + "   " + texts_(Word::YourScore) +
                       ": " + QString::number(own_.score) + "   " + texts_(Word::YourPlace) + ": " + placeText + "   " +
                       texts_(Word::Rating) + ": " + QString::number(own_.rating) + "   " + texts_(Word::Game) + ": " +
                       QString::number(own_.kon) + "   " + texts_(Word::City) + ": " +
                       QString::fromStdString(own_.city));
}

void TournamentTablesWindow::refreshTables() {
    const auto tables = club_.tables();
    const auto state = club_.serverState();
    const QString greeting = state ? QString::fromStdString(state->greeting) : texts_(Word::NoConnect);
    greeting_->setText(greeting);
    QFont type = font();
    if (greeting.size() > kVeryLongGreeting) type.setPointSizeF(type.pointSizeF() * 0.75);
    else if (greeting.size() > kLongGreeting) type.setPointSizeF(type.pointSizeF() * 0.87);
    greeting_->setFont(type);
    // The server counts as on only when both the table list and the state arrived and the state
    // says on; otherwise every seat reads "Server Off".
    const bool on = tables && state && state->on();
    serverState_->setText(texts_(on ? Word::ServerOn : Word::ServerOff));
    serverState_->setToolTip(serverState_->text());
    const QString statePicture = on ? QStringLiteral("GTourOn") : QStringLiteral("GTourOff");
    statePicture_->setPixmap(
        QPixmap::fromImage(pictures_.picture(statePicture, statePicture_->size(), devicePixelRatioF())));
    statePicture_->setToolTip(serverState_->text());
    // A seat still held while the server is off is released first, and seating_ is asked again so
    // the buttons are built from the updated seating.
    if (!on && seating_().table != 0) leaveSeat_(SeatAction::Release);
    const Seating seated = seating_();
    for (int t = 1; t <= kTournamentTableCount; ++t) {
        // Without a table list an empty TQivTable stands in; the captions do not depend on it
        // then, since on is false.
        const TQivTable table = tables ? (*tables)[static_cast<std::size_t>(t - 1)] : TQivTable{};
        const auto shown = seatButtons(table, own_.nick, seated.table != 0, on, texts_);
        for (int s = 1; s <= 2; ++s) {
            TQivCardsButton* button = seatButton(t, s);
            button->setText(shown[static_cast<std::size_t>(s - 1)].caption);
            button->setEnabled(shown[static_cast<std::size_t>(s - 1)].enabled);
        }
    }
    // Refresh can be pressed except while the player is seated and the server is on.
    refresh_->setEnabled(!(seated.table != 0 && on));
}

void TournamentTablesWindow::pressSeat(int table, int seat) {
    const Seating seated = seating_();
    // Pressing the own seat leaves it; any other seat goes to takeSeat, whose answer is not used
    // here. The tables are refreshed afterwards either way.
    if (seated.table == table && seated.seat == seat) leaveSeat_(SeatAction::Leave);
    else takeSeat_(table, seat);
    refreshTables();
}

}  // namespace kirra
