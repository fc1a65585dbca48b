#include "wire_text.h"

#include <QList>

#include "engine/cp1251.h"

namespace kirra {

// A whole text converts in one call; only a text that fails is redone character by character.

std::string toWireText(const QString& text) {
    if (auto whole = utf8ToCp1251(text.toStdString())) return *whole;
    std::string out;
    for (const char32_t c : text.toUcs4())
        out += utf8ToCp1251(QString::fromUcs4(&c, 1).toStdString()).value_or("?");
    return out;
}

QString fromWireText(std::string_view bytes) {
    if (auto whole = cp1251ToUtf8(bytes)) return QString::fromStdString(*whole);
    QString out;
    for (const char& b : bytes) out += QString::fromStdString(cp1251ToUtf8({&b, 1}).value_or("?"));
    return out;
}

}  // namespace kirra
