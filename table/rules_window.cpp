/*
 * Reads the rules as Markdown from a file for the chosen language, falling back to English, and
 * shows them in a dialog with an OK button.
 */
#include "rules_window.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "dialog_scale.h"
#include "qiv_cards_button.h"
#include "qt_translation.h"
#include "res/resource_paths.h"

namespace kirra {

QString rulesText(Language language) {
    QFile file(rulesPath(localeName(language)));
    // If the language's file will not open, the same QFile is pointed at the English one.
    if (!file.open(QIODevice::ReadOnly)) file.setFileName(rulesPath(localeName(Language::English)));
    // isOpen tells whether the first open worked; if neither file opens, the text is empty and the
    // page stays blank.
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

RulesWindow::RulesWindow(Language language, const Texts& texts, double scale, QWidget* parent) : QDialog(parent) {
    setWindowTitle(texts(Word::RulesOfTheGame));
    scaleFont(*this, scale);
    auto* layout = new QVBoxLayout(this);
    auto* page = new QTextBrowser;
    page->setObjectName("rules");
    page->setMinimumSize(scaled(520, scale), scaled(380, scale));
    page->setMarkdown(rulesText(language));
    layout->addWidget(page);
    auto* ok = new TQivCardsButton(texts(Word::Ok));
    // OK only accepts the dialog.
    connect(ok, &TQivCardsButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace kirra
