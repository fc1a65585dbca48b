/*
 * Builds the About dialog from the localised lines that aboutLines returns. The first line, the
 * product name, is shown centred in a larger bold font, and the rest follow as word-wrapped
 * labels. An OK button accepts the dialog.
 */
#include "about_window.h"

#include <QLabel>
#include <QVBoxLayout>

#include "dialog_scale.h"
#include "qiv_cards_button.h"

namespace kirra {

QStringList aboutLines(const Texts& texts) {
    return {texts(Word::ProductName),
            texts(Word::VersionNumber).arg(QStringLiteral(KIRRA_VERSION)),
            texts(Word::LicenceNotice),
            texts(Word::CreditsOwnArtwork),
            texts(Word::CreditsCardDecks),
            texts(Word::CreditsFlags),
            texts(Word::CreditsFonts),
            texts(Word::CreditsSoundFont)};
}

AboutWindow::AboutWindow(const Texts& texts, double scale, QWidget* parent) : QDialog(parent) {
    setWindowTitle(texts(Word::About));
    // The font is scaled on the dialog itself, so the labels added to it inherit the grown font.
    scaleFont(*this, scale);
    auto* layout = new QVBoxLayout(this);
    const QStringList lines = aboutLines(texts);
    auto* name = new QLabel(lines.front());
    QFont big = name->font();
    // The name is drawn at 1.6 times the inherited size, so a 10 pt font becomes 16 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    name->setFont(big);
    layout->addWidget(name, 0, Qt::AlignCenter);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        auto* line = new QLabel(lines[i]);
        line->setWordWrap(true);
        // Without a minimum width, word wrapping could squeeze the credits into a narrow column.
        // The 380 base grows with the scale.
        line->setMinimumWidth(scaled(380, scale));
        layout->addWidget(line);
    }
    auto* ok = new TQivCardsButton(texts(Word::Ok));
    connect(ok, &TQivCardsButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace kirra
