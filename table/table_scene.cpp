#include "table_scene.h"

#include <algorithm>

namespace kirra {

void TableScene::addLogLine(int kind, const std::string& text) {
    // The line's first character is its marker, not part of the text.
    std::size_t start = text.empty() ? 0 : 1;
    while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) ++start;
    addLogLine(LogLine{kind, text.substr(start), std::nullopt});
}

void TableScene::addLogLine(LogLine line) {
    for (LogLine& row : log)
        if (row.kind == 0) {
            row = std::move(line);
            return;
        }
    std::rotate(log.begin(), log.begin() + 1, log.end());
    log.back() = std::move(line);
}

}  // namespace kirra
