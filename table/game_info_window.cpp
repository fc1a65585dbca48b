/*
 * Builds a dialog of fixed size that shows a bold player caption, one row per figure of a
 * GameCount with its caption on the left and the bold value on the right, and a centred OK button
 * that accepts it.
 */
#include "game_info_window.h"

#include <QGridLayout>
#include <QLabel>

#include "qiv_cards_button.h"

namespace kirra {

GameInfoWindow::GameInfoWindow(const Texts& texts, const QString& playerName, const GameCount& count,
                               QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(texts(Word::InformationAboutGame));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    auto* caption = new QLabel(texts(Word::PlayerColon) + ' ' + playerName);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    // The caption spans both columns of row 0, so the figure rows start at row 1.
    grid->addWidget(caption, 0, 0, 1, 2, Qt::AlignCenter);

    const std::pair<Word, QString> rows[] = {
        {Word::GeneralNumberOfGame, count.totalGames},
        {Word::NumberOfRoundInACurrentCycle, count.cycleGame},
        {Word::TheInitialScore, count.initialScore},
        {Word::TheCurrentScore, count.currentScore},
        {Word::TheGeneralScore, count.generalScore},
        {Word::TheInitialRating, count.initialRating},
        {Word::TheCurrentRating, count.currentRating},
    };
    int row = 1;
    for (const auto& [label, value] : rows) {
        grid->addWidget(new QLabel(texts(label)), row, 0);
        auto* figure = new QLabel(value);
        const std::string_view id = wordIdentifier(label);
        // Each figure label is named after its caption's word identifier, so it can be looked up
        // by name. The view's size is passed because the view need not end in a null.
        figure->setObjectName(QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size())));
        figure->setFont(bold);
        grid->addWidget(figure, row++, 1, Qt::AlignRight);
    }

    auto* ok = new TQivCardsButton(texts(Word::Ok));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, row, 0, 1, 2, Qt::AlignCenter);
    // SetFixedSize makes the dialog take exactly its layout's size hint, and the dialog cannot be
    // resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace kirra
