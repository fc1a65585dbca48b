/*
 * Shows the tournament's ten best players in one of three orders (score, rating or games), plus
 * the player's own place in that order. The constructor builds the title, three order buttons, the
 * table, a standing line (place text, medal, place picture) and Close. It then refreshes own_ from
 * the club and shows the score order. Each order button calls showOrder, which asks the club for
 * that order's top ten and for the place of own_'s matching value. own_ is read by every showOrder
 * call and changes only in the constructor.
 */
#include "tournament_top_ten_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "dialog_scale.h"
#include "pictures.h"
#include "qiv_cards_button.h"
#include "world_rows.h"
#include "world_rows_view.h"

namespace kirra {

namespace {

// Side of the medal and place pictures before scaling; showOrder multiplies it by scale_.
constexpr int kMedalSize = 32;

// Picks the field of own that the chosen order ranks by. Score breaks out of the switch to the
// final return, so a value outside the three cases also yields the score.
int ownValue(const TQivClient& own, TournamentOrder order) {
    switch (order) {
        case TournamentOrder::Rating: return own.rating;
        case TournamentOrder::Games: return own.kon;
        case TournamentOrder::Score: break;
    }
    return own.score;
}

}  // namespace

TournamentTopTenWindow::TournamentTopTenWindow(OnlineClub& club, TQivClient own, Pictures& pictures,
                                               const Texts& texts, double scale, QWidget* parent)
    : QDialog(parent),
      club_(club),
      own_(std::move(own)),
      pictures_(pictures),
      texts_(texts),
      scale_(scale),
      table_(new WorldRowsView(pictures, texts(Word::NoConnect), scale)),
      place_(new QLabel),
      medal_(new QLabel),
      placePicture_(new QLabel) {
    setWindowTitle(texts(Word::OnlineTopTen).toUpper());
    scaleFont(*this, scale);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(worldCategoryTitle(WorldCategory::Tournament));
    title->setObjectName("title");
    layout->addWidget(title, 0, Qt::AlignHCenter);
    auto* orders = new QHBoxLayout;
    // The buttons appear left to right in this order: score, rating, games.
    const std::pair<TournamentOrder, Word> kOrders[] = {
        {TournamentOrder::Score, Word::Score}, {TournamentOrder::Rating, Word::Rating}, {TournamentOrder::Games, Word::Games}};
    for (const auto& [order, word] : kOrders) {
        auto* button = new TQivCardsButton(texts(word));
        // The object name is "order" followed by the enum's value taken as a character, so each
        // button can be found by name.
        button->setObjectName(QStringLiteral("order%1").arg(QChar(static_cast<char>(order))));
        scaleButtonHeight(*button, scale);
        orders->addWidget(button);
        // The init-capture copies this pass's order, so each button keeps its own order after the
        // loop ends.
        connect(button, &QPushButton::clicked, this, [this, order = order] { showOrder(order); });
    }
    layout->addLayout(orders);
    layout->addWidget(table_);
    auto* standing = new QHBoxLayout;
    place_->setObjectName("place");
    medal_->setObjectName("medal");
    placePicture_->setObjectName("placePicture");
    standing->addWidget(place_, 1);
    standing->addWidget(medal_);
    standing->addWidget(placePicture_);
    layout->addLayout(standing);
    auto* close = new TQivCardsButton(texts(Word::Close));
    scaleButtonHeight(*close, scale);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close);
    // The dialog takes its layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // When the club returns a rating record, it replaces the client passed in; otherwise the given
    // values stay. This must run before the first showOrder, so that the place is looked up with
    // the refreshed values.
    if (const auto rated = club_.tournamentRating(own_)) own_ = *rated;
    showOrder(TournamentOrder::Score);
}

void TournamentTopTenWindow::showOrder(TournamentOrder order) {
    const auto records = club_.tournamentTopTen(order);
    // A failed request gives nullopt, which the table draws as its NoConnect text instead of rows.
    table_->setRows(records ? std::optional(recordRows(*records, WorldCategory::Tournament)) : std::nullopt);
    // The place is searched by the player's own value in the same order, e.g. their rating when
    // ordered by rating.
    const auto place = club_.tournamentPlace(order, ownValue(own_, order));
    place_->setText(texts_(Word::YourPlace) + ": " + (place ? QString::number(*place) : texts_(Word::NoConnect)));
    // Only places 1 to 10 earn the medal and the place picture; place 11, place 0 or no answer
    // draws neither.
    const bool medalled = place && *place >= 1 && *place <= 10;
    const int size = scaled(kMedalSize, scale_);
    // An empty pixmap clears the label, so pictures from an earlier, medalled order do not linger.
    // The image is requested at the screen's device pixel ratio.
    const auto drawn = [&](const QString& name) {
        return medalled ? QPixmap::fromImage(pictures_.picture(name, {size, size}, devicePixelRatioF())) : QPixmap();
    };
    medal_->setPixmap(drawn(QStringLiteral("GMedal")));
    // The name pads the place to two digits, e.g. place 3 gives "GPlace03" and place 10 gives
    // "GPlace10". Without a place, value_or(0) only builds a name, because drawn returns an empty
    // pixmap.
    placePicture_->setPixmap(drawn(QStringLiteral("GPlace%1").arg(place.value_or(0), 2, 10, QChar('0'))));
}

}  // namespace kirra
