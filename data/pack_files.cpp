/*
 * Finds asset packs in a fixed list of folders and registers them as Qt resources. loadPack relies
 * on findPack for the path, and packResource gives the resource paths a registered pack provides.
 */
#include "data/pack_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QResource>
#include <QSet>

namespace kirra {

QStringList packFolders(const QString& dataFolder) {
    const QString program = QCoreApplication::applicationDirPath();
    return {dataFolder, QFileInfo(dataFolder).absolutePath(), program, program + "/" KIRRA_PACKS_FROM_PROGRAM};
}

QString findPack(const QString& fileName, const QString& dataFolder) {
    for (const QString& folder : packFolders(dataFolder)) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile()) return QDir::cleanPath(path);
    }
    return {};
}

// A pack whose file is gone counts as missing, even when an earlier copy was registered.
bool loadPack(const QString& fileName, const QString& dataFolder) {
    // Holds the paths registered during this run; the same pack found at another path is
    // registered again.
    static QSet<QString> registered;
    const QString path = findPack(fileName, dataFolder);
    if (path.isEmpty()) return false;
    if (registered.contains(path)) return true;
    if (!QResource::registerResource(path)) return false;
    registered.insert(path);
    return true;
}

QString packResource(const QString& fileName, const QString& name) {
    // completeBaseName drops only the last suffix, so "QivCards06A.rcc" gives
    // ":/packs/QivCards06A/<name>".
    return ":/packs/" + QFileInfo(fileName).completeBaseName() + "/" + name;
}

}  // namespace kirra
