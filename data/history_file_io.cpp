/*
 * Stores history entries across numbered files in one folder and reads them back. appendHistory
 * walks the numbers in order and, after checking each file's bytes, creates, appends to, skips or
 * sets aside that file. listHistoryFiles and readHistoryFile read through the same size-bounded
 * reader, so a file over the limit counts as unreadable everywhere. Every write replaces a whole
 * file through saveFileAtomically.
 */
#include "data/history_file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "data/bounded_read.h"
#include "data/save_file.h"

namespace kirra {

namespace {

constexpr int kAsideNames = 1000;

QString historyPath(const QString& folder, int number) {
    return QDir(folder).filePath(QString::fromStdString(historyFileName(number)));
}

std::optional<QByteArray> readHistoryBytes(const QString& path) { return readBounded(path, kHistoryFileReadLimit); }

// Keeps a damaged file's bytes under a name that no search for history files picks up.
bool setAside(const QString& path) {
    // Tries ".damaged", then ".damaged2" and on up to ".damaged1000". With the first two taken,
    // the file becomes "<name>.damaged3"; when all are taken, nothing is renamed and the result is
    // false.
    for (int copy = 1; copy <= kAsideNames; ++copy) {
        const QString aside = path + ".damaged" + (copy == 1 ? QString() : QString::number(copy));
        if (!QFileInfo::exists(aside)) return QFile::rename(path, aside);
    }
    return false;
}

bool save(const QString& path, std::optional<std::string_view> existing, const HistoryEntry& entry) {
    // The whole file text is rebuilt, from the existing bytes plus the entry or from the entry
    // alone, and written in one go.
    return saveFileAtomically(path, QByteArray::fromStdString(appendHistoryEntry(existing, entry)));
}

}  // namespace

bool appendHistory(const QString& historyFolder, const HistoryEntry& entry) {
    for (int number = 1; number <= kHistoryFileCount; ++number) {
        const QString path = historyPath(historyFolder, number);
        const QFileInfo info(path);
        if (!info.exists()) return save(path, std::nullopt, entry);
        // Not a file of ours: moving it away could lose what it holds, and a write there fails.
        if (!info.isFile()) return false;
        const std::optional<QByteArray> bytes = readHistoryBytes(path);
        // A file that could not be read gets a default-built check instead of one from its bytes.
        const HistoryCheck check = bytes ? checkHistoryFile(bytesView(*bytes)) : HistoryCheck{};
        if (check.valid && check.entries >= kHistoryEntriesPerFile) continue;
        if (check.valid) return save(path, bytesView(*bytes), entry);
        // A fresh file is begun at the same number only after the damaged bytes are renamed away;
        // if the rename fails, nothing is written.
        return setAside(path) && save(path, std::nullopt, entry);
    }
    return false;
}

std::vector<HistoryFileInfo> listHistoryFiles(const QString& historyFolder) {
    const QDir folder(historyFolder);
    std::vector<HistoryFileInfo> files;
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files)) {
        const std::optional<int> number = historyFileNumber(info.fileName().toStdString());
        if (!number) continue;
        const std::optional<QByteArray> bytes = readHistoryBytes(info.filePath());
        if (bytes && checkHistoryFile(bytesView(*bytes)).valid) files.push_back({*number, info.lastModified()});
    }
    // The folder's listing order is not relied on; sorting puts the files in number order.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    return files;
}

std::optional<std::vector<HistoryRow>> readHistoryFile(const QString& historyFolder, int number) {
    const std::optional<QByteArray> bytes = readHistoryBytes(historyPath(historyFolder, number));
    if (!bytes) return std::nullopt;
    return readHistoryRows(bytesView(*bytes));
}

}  // namespace kirra
