/*
 * Gives the path of a named file in the parent of the cleaned data folder, such as "/x" for
 * "/x/data/".
 */
#include "data/shared_files.h"

#include <QDir>
#include <QFileInfo>

namespace kirra {

QString sharedFilePath(const QString& dataFolder, const QString& name) {
    return QDir(QFileInfo(QDir::cleanPath(dataFolder)).absolutePath()).filePath(name);
}

}  // namespace kirra
