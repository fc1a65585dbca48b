/*
 * Builds message boxes whose buttons are the program's own card buttons, labelled in the texts'
 * language. Two modal helpers sit on top of it: askYesNo runs a Yes/No box and reports which role
 * was clicked, and tellModally runs an Ok box.
 */
#include "message_box.h"

#include "qiv_cards_button.h"

namespace kirra {

QMessageBox* messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const Texts& texts,
                        bool yesNo) {
    // Without a parent, the caption falls back to the product name.
    const QString caption = parent ? parent->window()->windowTitle() : texts(Word::ProductName);
    auto* box = new QMessageBox(icon, caption, text, QMessageBox::NoButton, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (yesNo) {
        auto* yes = new TQivCardsButton(texts(Word::Yes));
        box->addButton(yes, QMessageBox::YesRole);
        box->setDefaultButton(yes);
        box->addButton(new TQivCardsButton(texts(Word::No)), QMessageBox::NoRole);
    } else {
        box->addButton(new TQivCardsButton(texts(Word::Ok)), QMessageBox::AcceptRole);
    }
    return box;
}

bool askYesNo(QWidget* parent, const QString& question, const Texts& texts) {
    QMessageBox* box = messageBox(parent, QMessageBox::Question, question, texts, true);
    // Self-deletion is switched off so the box still exists after exec returns and clickedButton
    // can be read; it is then deleted here by hand.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->exec();
    const bool yes = box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
    delete box;
    return yes;
}

void tellModally(QWidget* parent, QMessageBox::Icon icon, const QString& text, const Texts& texts) {
    messageBox(parent, icon, text, texts)->exec();
}

}  // namespace kirra
