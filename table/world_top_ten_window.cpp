/*
 * Builds the world top ten dialog, which has a row of category buttons, a grid with the chosen
 * table (plus, for score categories, the player's own entries and a game count) and passport and
 * close buttons. Every category button runs selectCategory. It colours the buttons, sets the
 * title, shows or hides the score-only parts and fills the table, either from the online club or
 * from the local top tens copied at construction. The constructor ends by selecting the opening
 * category, so the window opens already filled. After an accepted passport edit the current
 * category is read again, since the nick and city it queries by may have changed.
 */
#include "world_top_ten_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "cursors.h"
#include "dialog_scale.h"
#include "message_box.h"
#include "passport_dialog.h"
#include "pictures.h"
#include "qiv_cards_button.h"
#include "world_rows_view.h"

namespace kirra {

namespace {

constexpr int kLetterButtonWidth = 40;
constexpr int kPictureButtonWidth = 70;
constexpr int kGlyphSize = 28;
constexpr int kPanelGap = 16;
const QColor kTitleColour(0x80, 0x00, 0x00);

// The simple design's picture buttons, in their order.
struct PictureButton {
    WorldCategory category;
    const char* picture;
};
constexpr PictureButton kPictureButtons[] = {
    {WorldCategory::WindowsScore, "Windows"},
    {WorldCategory::AndroidScore, "Android"},
    {WorldCategory::AccountScore, "Account48"},
};

// Categories are numbered from 1, as the full design's loop shows, so category 1 maps to slot 0 of
// buttons_, and a category numbered 3 maps to slot 2.
std::size_t indexOf(WorldCategory category) { return static_cast<std::size_t>(category) - 1; }

// Hidden widgets keep their layout space, so the fixed-size window does not shrink or jump when
// switching between score and other categories.
void keepRoomWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// The program's wait cursor over the window while its requests hold it.
class BusyCursor {
public:
    // The cursor is set on construction and unset on destruction, so it covers exactly the
    // object's scope.
    explicit BusyCursor(QWidget& window) : window_(window) { window_.setCursor(cursor(QStringLiteral("CURWAIT"))); }
    ~BusyCursor() { window_.unsetCursor(); }
    // Copying is forbidden so that each wait cursor is unset exactly once.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    QWidget& window_;
};

}  // namespace

bool refuseWorldTopTen(QWidget* parent, bool topTenAvailable, const Texts& texts) {
    if (topTenAvailable) return false;
    tellModally(parent, QMessageBox::Information, texts(Word::WorldTopTenTournamentIsTemporarilyUnavailable), texts);
    return true;
}

// Both no earlier choice and a non-score choice such as Tournament fall back to WindowsScore, so
// the window always opens on a score table.
WorldCategory openingCategory(std::optional<WorldCategory> chosenBefore) {
    return chosenBefore && isScoreCategory(*chosenBefore) ? *chosenBefore : WorldCategory::WindowsScore;
}

// scoreCategory_ is declared after category_, so it copies an already initialised value, and that
// value is a score category because openingCategory guarantees one.
WorldTopTenWindow::WorldTopTenWindow(OnlineClub& club, Settings& settings, const OnlineAccount& account,
                                     const LocalTopTens& local, Pictures& pictures, const Texts& texts,
                                     std::optional<WorldCategory> chosenBefore, double scale, QWidget* parent)
    : QDialog(parent),
      club_(club),
      settings_(settings),
      account_(account),
      local_(local),
      pictures_(pictures),
      texts_(texts),
      scale_(scale),
      category_(openingCategory(chosenBefore)),
      scoreCategory_(category_),
      title_(new QLabel),
      table_(new WorldRowsView(pictures, texts(Word::NoConnect), scale)),
      count_(new QLabel),
      ownHeading_(new QLabel(texts(Word::MyResults))),
      own_(new WorldRowsView(pictures, texts(Word::NoConnect), scale)) {
    setWindowTitle(texts(Word::WorldTopTen));
    // The font is scaled before font() is read below, so the bold title and heading fonts derive
    // from the scaled size.
    scaleFont(*this, scale);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(categoryButtons());

    QFont bold = font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setObjectName("title");
    QPalette titlePalette = title_->palette();
    titlePalette.setColor(QPalette::WindowText, kTitleColour);
    title_->setPalette(titlePalette);
    ownHeading_->setObjectName("ownHeading");
    ownHeading_->setFont(bold);
    table_->setObjectName("table");
    count_->setObjectName("count");
    own_->setObjectName("ownEntries");
    // The table and the player's own entries side by side, each under its heading.
    auto* panels = new QGridLayout;
    panels->setHorizontalSpacing(scaled(kPanelGap, scale));
    panels->addWidget(title_, 0, 0, Qt::AlignCenter);
    panels->addWidget(ownHeading_, 0, 1, Qt::AlignCenter);
    panels->addWidget(table_, 1, 0);
    panels->addWidget(own_, 1, 1);
    panels->addWidget(count_, 2, 0);
    // The count, heading and own entries keep their room while hidden, so the fixed size set below
    // stays the same across categories.
    for (QWidget* part : std::initializer_list<QWidget*>{count_, ownHeading_, own_}) keepRoomWhenHidden(part);
    layout->addLayout(panels);

    auto* buttons = new QHBoxLayout;
    auto* passport = new TQivCardsButton(texts(Word::MyPassport));
    passport->setObjectName("passport");
    auto* close = new TQivCardsButton(texts(Word::Close));
    close->setObjectName("close");
    scaleButtonHeight(*passport, scale);
    scaleButtonHeight(*close, scale);
    buttons->addWidget(passport);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // The dialog takes the layout's size hint and cannot be resized by the player.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(passport, &QPushButton::clicked, this, &WorldTopTenWindow::editPassport);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // This runs last because selectCategory colours buttons_ and fills the views, all of which
    // must already exist.
    selectCategory(category_);
}

QLayout* WorldTopTenWindow::categoryButtons() {
    auto* row = new QHBoxLayout;
    row->addStretch();
    // The full design makes one letter button per category: i = 1 gives "A", i = 2 gives "B". The
    // simple design makes only the three picture buttons, so the other entries of buttons_ stay
    // null.
    if (settings_.auxDesignFull) {
        for (int i = 1; i <= kWorldCategoryCount; ++i) {
            TQivCardsButton* button = categoryButton(static_cast<WorldCategory>(i), QString(QChar('A' + i - 1)));
            button->setFixedWidth(scaled(kLetterButtonWidth, scale_));
            scaleButtonHeight(*button, scale_);
            row->addWidget(button);
        }
    } else {
        // The glyph grows with the window, e.g. scale 1.5 gives 42 by 42.
        const QSize glyph = QSize(kGlyphSize, kGlyphSize) * scale_;
        for (const PictureButton& picture : kPictureButtons) {
            TQivCardsButton* button = categoryButton(picture.category, {});
            button->setHeightSB(1);
            button->setGlyph(pictures_.picture(QString::fromLatin1(picture.picture), glyph, devicePixelRatioF()),
                             TQivCardsButton::GlyphLayout::Bottom);
            button->setFixedWidth(scaled(kPictureButtonWidth, scale_));
            scaleButtonHeight(*button, scale_);
            row->addWidget(button);
        }
    }
    row->addStretch();
    return row;
}

TQivCardsButton* WorldTopTenWindow::categoryButton(WorldCategory category, const QString& text) {
    auto* button = new TQivCardsButton(text);
    // Names buttons by category number, e.g. "category3", so each can be found by name.
    button->setObjectName(QStringLiteral("category%1").arg(static_cast<int>(category)));
    button->setToolTip(worldCategoryTitle(category));
    // The category is captured by value, so each button selects its own category.
    connect(button, &QPushButton::clicked, this, [this, category] { selectCategory(category); });
    buttons_[indexOf(category)] = button;
    return button;
}

void WorldTopTenWindow::selectCategory(WorldCategory category) {
    category_ = category;
    // scoreCategory_ follows only score categories, so after visiting Tournament the last score
    // table is still the one reported for the next opening.
    if (isScoreCategory(category)) scoreCategory_ = category;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // The chosen button turns red and the rest blue; null entries, left by the simple design,
        // are skipped.
        if (buttons_[i]) buttons_[i]->setColorSB(i == indexOf(category) ? TQivCardsButton::Red : TQivCardsButton::Blue);
    }
    title_->setText(worldCategoryTitle(category));
    // The busy cursor lives until the function returns, covering every club request made in the
    // switch below.
    const BusyCursor busy(*this);
    const bool scores = isScoreCategory(category);
    count_->setVisible(scores);
    ownHeading_->setVisible(scores);
    own_->setVisible(scores);
    switch (category) {
    case WorldCategory::AccountRating: {
        const auto players = club_.accountList();
        // A failed read passes nullopt to the view, not an empty row list.
        table_->setRows(players ? std::optional(accountRatingRows(*players)) : std::nullopt);
        break;
    }
    case WorldCategory::AccountScore:
    case WorldCategory::WindowsScore:
    case WorldCategory::AndroidScore: showScoreCategory(); break;
    case WorldCategory::Tournament: {
        const auto records = club_.tournamentTopTen(TournamentOrder::Score);
        table_->setRows(records ? std::optional(recordRows(*records, category_)) : std::nullopt);
        break;
    }
    // The local tables come from the copy taken at construction; no club request is made.
    case WorldCategory::LocalGames: table_->setRows(localTableRows(local_.localGames)); break;
    case WorldCategory::NetGames: table_->setRows(localTableRows(local_.netGames)); break;
    }
}

// The table, its count and the player's own entries: under the account in the account's table
// (none while logged out), under the passport in the others.
void WorldTopTenWindow::showScoreCategory() {
    const int game = categoryGame(category_);
    const auto records = club_.topTen(game);
    table_->setRows(records ? std::optional(recordRows(*records, category_)) : std::nullopt);
    // The game count is read separately from the table, so either one can be missing while the
    // other shows.
    showCount(club_.categoryCount(game));
    const bool accountTable = category_ == WorldCategory::AccountScore;
    // While logged out, the account table's own entries are cleared with an empty row list and no
    // request is made for them.
    if (accountTable && !account_.loggedIn()) {
        own_->setRows(WorldRows{});
        return;
    }
    // The account's names come from the copy held since opening, while the passport's names are
    // read live from settings_, which the passport dialog can change.
    const std::string& nick = accountTable ? account_.user.nick : settings_.nick;
    const std::string& city = accountTable ? account_.user.city : settings_.city;
    const auto entries = club_.ownEntry(game, nick, city);
    own_->setRows(entries ? std::optional(recordRows(*entries, category_)) : std::nullopt);
}

void WorldTopTenWindow::showCount(std::optional<int> count) {
    // Shows the NumberOfGames word, a space, then either the count (e.g. 1234) or the NoConnect
    // word when the count could not be read.
    count_->setText(texts_(Word::NumberOfGames) + ' ' + (count ? QString::number(*count) : texts_(Word::NoConnect)));
}

void WorldTopTenWindow::editPassport() {
    PassportDialog dialog(settings_, pictures_, scale_, this);
    // Only an accepted edit re-reads the current category; a cancelled one leaves the shown tables
    // as they were.
    if (dialog.exec() == QDialog::Accepted) selectCategory(category_);
}

}  // namespace kirra
