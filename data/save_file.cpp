#include "data/save_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kirra {

// Writes through QSaveFile, which replaces the target only on commit; if any step fails, the old
// file stays as it was.
bool saveFileAtomically(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace kirra
