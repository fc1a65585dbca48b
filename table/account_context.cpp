/*
 * Makes the buttons of the account pages look and behave alike: each is captioned in the context's
 * language, given an object name, kept from being auto-default, and has its height and minimum
 * width grown by the context's scale.
 */
#include "account_context.h"

#include "dialog_scale.h"
#include "qiv_cards_button.h"

namespace kirra {

TQivCardsButton* pageButton(const AccountContext& context, Word caption, const char* name, int baseWidth) {
    auto* button = new TQivCardsButton(context.texts(caption));
    button->setObjectName(name);
    // With autoDefault off, the button never becomes the dialog's default button that Enter
    // presses.
    button->setAutoDefault(false);
    scaleButtonHeight(*button, context.scale);
    button->setMinimumWidth(scaled(baseWidth, context.scale));
    return button;
}

}  // namespace kirra
