/*
 * Registers each classic face of the fixed table below with Qt's global font substitution list,
 * pointing it at a free font.
 */
#include "fonts.h"

#include <QFont>

namespace kirra {

namespace {

struct Substitute {
    const char* face;
    const char* free;  // from fonts-comic-neue and fonts-liberation2
};

constexpr Substitute kSubstitutes[] = {
    {"Comic Sans MS", "Comic Neue"},
    {"Courier New", "Liberation Mono"},
    {"FixedSys", "Liberation Mono"},
};

}  // namespace

void installFontSubstitutes() {
    for (const Substitute& s : kSubstitutes) {
        // Latin-1 is enough because every name in the table is plain ASCII.
        QFont::insertSubstitution(QString::fromLatin1(s.face), QString::fromLatin1(s.free));
    }
}

}  // namespace kirra
