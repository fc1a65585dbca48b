#pragma once

#include <QValidator>

#include <functional>

namespace kirra {

// Checks each typed or pasted character alone and drops the ones the check refuses, keeping the
// rest: a refused keystroke simply does not appear.
class CharacterFilter : public QValidator {
public:
    // A character is one code point (a surrogate pair stays together).
    using Check = std::function<bool(const QString& character)>;

    CharacterFilter(Check keeps, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    Check keeps_;
};

// The account window's nick, password, e-mail and city: a keystroke that validateName refuses.
CharacterFilter* accountKeystrokeFilter(QObject* parent);
// Free text that goes into a raw request body: "&", "=", control characters and whatever
// Windows-1251 cannot carry.
CharacterFilter* requestTextFilter(QObject* parent);

}  // namespace kirra
