/*
 * Shortens a chat line from its end, up to kMostCutFromChatLine characters, until the line plus
 * three dots fits maxWidth as the given width function measures it.
 */
#include "chat_fit.h"

namespace kirra {

QString fitChatLine(const QString& line, int maxWidth, const std::function<int(const QString&)>& width) {
    if (width(line) <= maxWidth) return line;
    const QString dots = QStringLiteral("...");
    QString cut = line;
    for (int removed = 0; removed < kMostCutFromChatLine && !cut.isEmpty(); ++removed) {
        cut.chop(1);
        if (width(cut + dots) <= maxWidth) break;
    }
    return cut + dots;
}

}  // namespace kirra
