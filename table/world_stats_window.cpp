/*
 * Shows the service's statistics record for this game as ten label and figure lines, and lets the
 * player send a like. The constructor reads the record once into stat_. worldStatRows turns the
 * record, or its absence, into texts, and showFigures copies them into the figure labels. After a
 * successful like, sendLike updates stat_ locally instead of reading it again: one more like, with
 * this nick as the last. It then marks likeSent and saves the settings, so the like button stays
 * disabled in later runs.
 */
#include "world_stats_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialog_scale.h"
#include "online/name_validation.h"
#include "online/usage_reports.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

// Rows 0 to 3 show stat1 to stat4; rows 4 to 9 show statX[0] to statX[5].
constexpr Word kLabels[kWorldStatRows] = {
    Word::NumberOfStarts,          Word::NumberOfUniqueStarts,   Word::Likes,
    Word::LastLike,                Word::GamesPlayedWithPc,      Word::CyclesPlayedWithPc,
    Word::WinningPeopleGameWithPc, Word::LossOfPeopleGameWithPc, Word::GamesPlayedNet,
    Word::GamesPlayedOnline,
};
constexpr int kGap = 8;
// The game counters R1..R6 in the order of the last six lines.
constexpr std::size_t kFirstCounterRow = 4;

// A like's nick is a passport nick; a longer text from the service would only stretch the window.
QString shownNick(const std::string& nick) {
    const QString text = QString::fromStdString(nick);
    // A nick of exactly kNickMaxLength characters stays whole; a longer one keeps that many
    // characters plus an ellipsis. The size counts UTF-16 units.
    return text.size() <= qsizetype(kNickMaxLength) ? text : text.left(qsizetype(kNickMaxLength)) + QChar(0x2026);
}

}  // namespace

std::array<WorldStatRow, kWorldStatRows> worldStatRows(const std::optional<TQivStat>& stat, const QString& failedText) {
    std::array<WorldStatRow, kWorldStatRows> rows;
    for (std::size_t i = 0; i < kWorldStatRows; ++i) rows[i].label = kLabels[i];
    // Without a record, only the first figure carries the failure text; the rest stay empty.
    if (!stat) {
        rows[0].value = failedText;
        return rows;
    }
    rows[0].value = QString::number(stat->stat1);
    rows[1].value = QString::number(stat->stat2);
    rows[2].value = QString::number(stat->stat3);
    rows[3].value = shownNick(stat->stat4);
    // E.g. row 4 takes statX[0] and row 9 takes statX[5].
    for (std::size_t i = kFirstCounterRow; i < kWorldStatRows; ++i)
        rows[i].value = QString::number(stat->statX[i - kFirstCounterRow]);
    return rows;
}

WorldStatsWindow::WorldStatsWindow(OnlineClub& club, Settings& settings, const Texts& texts,
                                   std::function<void()> saveSettings, double scale, QWidget* parent)
    : QDialog(parent),
      club_(club),
      settings_(settings),
      texts_(texts),
      saveSettings_(std::move(saveSettings)),
      scale_(scale),
      stat_(club.statisticsRead(kGameNumber)),
      like_(new TQivCardsButton(texts(Word::ILikeThisGame))) {
    setWindowTitle(texts(Word::WorldStats));
    scaleFont(*this, scale);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(scaled(16, scale));
    QFont bold = font();
    bold.setBold(true);
    for (std::size_t i = 0; i < kWorldStatRows; ++i) {
        const int row = static_cast<int>(i);
        grid->addWidget(new QLabel(texts(kLabels[i])), row, 0);
        figures_[i] = new QLabel;
        const std::string_view id = wordIdentifier(kLabels[i]);
        // Each figure label is named by its word's identifier, so it can be found by name.
        figures_[i]->setObjectName(QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size())));
        figures_[i]->setFont(bold);
        grid->addWidget(figures_[i], row, 1, Qt::AlignRight);
    }
    layout->addLayout(grid);
    layout->addSpacing(scaled(kGap, scale));

    auto* buttons = new QHBoxLayout;
    like_->setObjectName("like");
    // A like sent in an earlier run, as recorded in the settings, keeps the button disabled.
    like_->setEnabled(!settings.likeSent);
    auto* close = new TQivCardsButton(texts(Word::Close));
    close->setObjectName("close");
    for (TQivCardsButton* button : {like_, close}) {
        scaleButtonHeight(*button, scale);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(like_, &QPushButton::clicked, this, &WorldStatsWindow::sendLike);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    showFigures();
}

void WorldStatsWindow::showFigures() {
    const auto rows = worldStatRows(stat_, texts_(Word::NoConnect));
    for (std::size_t i = 0; i < kWorldStatRows; ++i) figures_[i]->setText(rows[i].value);
}

void WorldStatsWindow::sendLike() {
    if (settings_.nick == kDefaultNick) {
        // Cancelling the nick box returns without sending.
        const std::optional<std::string> nick = askNick();
        if (!nick) return;
        // The nick is kept in settings_ before the like is sent, but it is saved only when the
        // like succeeds.
        settings_.nick = *nick;
    }
    // On failure, nothing changes and the button stays enabled for another try.
    if (!kirra::sendLike(club_, settings_.nick)) return;
    like_->setEnabled(false);
    // Without a record the figures keep showing the failure text, so there is nothing to update.
    if (stat_) {
        // Counting locally avoids a second request: one more like, and this player as the last.
        ++stat_->stat3;
        stat_->stat4 = settings_.nick;
        showFigures();
    }
    settings_.likeSent = true;
    // Saving is optional; without a callback, likeSent lasts only for this run.
    if (saveSettings_) saveSettings_();
}

// The input box "Nick", asked again until its text passes the passport's check.
std::optional<std::string> WorldStatsWindow::askNick() {
    // A stack dialog, shown modally by exec. Its widgets belong to it and end with it.
    QDialog box(this);
    box.setObjectName("nickInput");
    box.setWindowTitle(texts_(Word::Nick));
    scaleFont(box, scale_);
    auto* layout = new QVBoxLayout(&box);
    auto* field = new QLineEdit;
    field->setObjectName("nick");
    // The field's limit matches the length shownNick keeps.
    field->setMaxLength(static_cast<int>(kNickMaxLength));
    field->setMinimumWidth(scaled(160, scale_));
    layout->addWidget(field);
    auto* buttons = new QHBoxLayout;
    auto* ok = new TQivCardsButton(texts_(Word::Ok));
    ok->setObjectName("ok");
    ok->setDefault(true);
    auto* cancel = new TQivCardsButton(texts_(Word::Cancel));
    cancel->setObjectName("cancel");
    for (TQivCardsButton* button : {ok, cancel}) {
        scaleButtonHeight(*button, scale_);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &box, &QDialog::reject);
    while (box.exec() == QDialog::Accepted) {
        const std::string nick = field->text().toStdString();
        if (isValid(validateName(nick, NameKind::Nick))) return nick;
        // An invalid nick reopens the box with its text selected, so typing replaces it; only
        // Cancel or a valid nick ends the loop.
        field->selectAll();
    }
    return std::nullopt;
}

}  // namespace kirra
