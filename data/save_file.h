#pragma once

#include <QByteArray>
#include <QString>

namespace kirra {

// Replaces the file at path through a temporary file and a rename, creating its folder when
// missing. On failure the old file stays as it was and the result is false.
bool saveFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace kirra
