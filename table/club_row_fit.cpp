/*
 * Trims a club row from the end of its name field until the whole row fits, leaving the rest of
 * the row intact.
 */
#include "club_row_fit.h"

namespace kirra {

namespace {

bool isPadding(QChar c) { return c == u' ' || c == u'#'; }

}  // namespace

QString fitClubRow(const QString& row, int maxWidth, const std::function<int(const QString&)>& width,
                   int nameLength) {
    QString name = row.left(nameLength);
    const QString rest = row.mid(name.size());
    bool cutText = false;
    while (!name.isEmpty() && width(name + rest) > maxWidth) {
        cutText = cutText || !isPadding(name.back());
        name.chop(1);
    }
    // If a letter was cut, "Alexandra" cut to "Alexan" becomes "Ale..."; cuts that removed only
    // padding add no dots.
    if (cutText) name = name.left(std::max<qsizetype>(0, name.size() - 3)) + "...";
    return name + rest;
}

}  // namespace kirra
