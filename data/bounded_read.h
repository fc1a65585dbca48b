#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

namespace kirra {

// The bytes of a regular file of at most `limit` bytes; nothing for a larger file, a missing or
// unreadable one, or a folder. A huge file thus never fills the memory.
std::optional<QByteArray> readBounded(const QString& path, qint64 limit);

inline std::string_view bytesView(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace kirra
