#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

#include "data/history_file.h"

namespace kirra {

// A full file is under 100 KB; a much larger one is not a history file and is never read whole.
inline constexpr qint64 kHistoryFileReadLimit = 128 * 1024;

// Adds the entry to the first history file in the folder that is not full, beginning a file
// where none is valid. A damaged file is first renamed to "<name>.damaged" (a number added when
// that exists), so its bytes are kept. False when the entry could not be written: the write
// failed, a folder stands at the file's place, or all 9999 files are full.
bool appendHistory(const QString& historyFolder, const HistoryEntry& entry);

struct HistoryFileInfo {
    int number = 0;
    QDateTime modified;
};

// The valid history files of the folder, in ascending number.
std::vector<HistoryFileInfo> listHistoryFiles(const QString& historyFolder);

// The entry rows of file `number`; nothing when it is missing or not valid.
std::optional<std::vector<HistoryRow>> readHistoryFile(const QString& historyFolder, int number);

}  // namespace kirra
