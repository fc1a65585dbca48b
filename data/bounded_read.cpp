/*
 * Reads a whole regular file into memory only when it fits within a byte limit.
 */
#include "data/bounded_read.h"

#include <QFile>
#include <QFileInfo>

namespace kirra {

std::optional<QByteArray> readBounded(const QString& path, qint64 limit) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Asking for one byte more than limit tells a larger file apart from one of exactly limit
    // bytes; a read error also yields nothing.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit) return std::nullopt;
    return bytes;
}

}  // namespace kirra
