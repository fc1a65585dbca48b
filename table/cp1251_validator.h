#pragma once

#include <QValidator>

namespace kirra {

// Names and passwords go into Windows-1251 files and messages: only characters that code page
// can encode, and no control characters.
bool isCp1251Text(const QString& text);

// Refuses a keystroke or a paste that would leave such a character in the field.
class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace kirra
