/*
 * Accepts text only when it has no control character and its UTF-8 form converts to Windows-1251;
 * the validator checks the whole field on each edit.
 */
#include "cp1251_validator.h"

#include <algorithm>

#include "engine/cp1251.h"

namespace kirra {

bool isCp1251Text(const QString& text) {
    const bool control = std::any_of(text.begin(), text.end(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    return !control && utf8ToCp1251(text.toStdString()).has_value();
}

QValidator::State Cp1251Validator::validate(QString& input, int&) const {
    return isCp1251Text(input) ? Acceptable : Invalid;
}

}  // namespace kirra
