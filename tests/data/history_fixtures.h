#pragma once

#include <string>

#include "data/history_file.h"
#include "tests/data/settings_fixtures.h"

namespace kirra::history_fixtures {

using settings_fixtures::cp1251;

inline HistoryEntry networkEntry() {
    return HistoryEntry{"21:07", "05.03.2024", "Ivan/Пётр", 1, 245, 1.5, HistoryKind::Network};
}

// The first file for networkEntry(); the checksums were summed by a separate script.
inline std::string firstFile() {
    return cp1251("21:0705.03.2024Ivan/Пётр                                            1       245      1,50N#########"
                  "046850228301704\r\n"
                  "$Ј}" + std::string(96, '#') + "036840184301245\r\n"
                  "000000836900000041260000002949\r\n");
}

// A valid file of `entries` entries.
inline std::string fileOf(int entries) {
    std::string bytes;
    for (int i = 0; i < entries; ++i) {
        HistoryEntry entry = networkEntry();
        entry.result = i;
        bytes = appendHistoryEntry(i == 0 ? std::nullopt : std::optional<std::string_view>(bytes), entry);
    }
    return bytes;
}

}  // namespace kirra::history_fixtures
