/*
 * Validators that filter input character by character: CharacterFilter runs its check on each code
 * point and keeps only the accepted ones, and the two factories supply the checks for account
 * fields and raw request text.
 */
#include "character_filter.h"

#include "online/field_text.h"
#include "online/name_validation.h"

namespace kirra {

CharacterFilter::CharacterFilter(Check keeps, QObject* parent) : QValidator(parent), keeps_(std::move(keeps)) {}

QValidator::State CharacterFilter::validate(QString& input, int& pos) const {
    QString kept;
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size();) {
        // A high surrogate at the very end has no partner and is checked alone.
        const qsizetype length = input[i].isHighSurrogate() && i + 1 < input.size() ? 2 : 1;
        const QString character = input.mid(i, length);
        if (keeps_(character)) {
            kept += character;
            // The cursor moves back by the refused characters before it: "ab#c" with the cursor at
            // 4 and "#" refused becomes "abc" with the cursor at 3.
            if (i < pos) keptBeforeCursor += static_cast<int>(length);
        }
        i += length;
    }
    input = kept;
    pos = keptBeforeCursor;
    // The input has already been cleaned, so it is always accepted.
    return Acceptable;
}

CharacterFilter* accountKeystrokeFilter(QObject* parent) {
    return new CharacterFilter(
        [](const QString& character) {
            // Each character is judged as an account-window keystroke by the name rules.
            return isValid(validateName(character.toStdString(), NameKind::Keystroke, NameWindow::Account));
        },
        parent);
}

CharacterFilter* requestTextFilter(QObject* parent) {
    return new CharacterFilter([](const QString& character) { return fitsFieldsBody(character.toStdString()); },
                               parent);
}

}  // namespace kirra
