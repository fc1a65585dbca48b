#include "data/pack_check.h"

#include <QDir>
#include <QResource>
#include <QTemporaryFile>

#include "data/pack_files.h"

namespace kirra {

namespace {

// Registered under a root of its own, so it can neither hide nor be hidden by a loaded pack.
const QString kCheckRoot = QStringLiteral("/kirra-pack-check");

bool isResourcePack(const QString& fileName, const QByteArray& bytes) {
    if (!bytes.startsWith("qres")) return false;
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) return false;
    if (!QResource::registerResource(copy.fileName(), kCheckRoot)) return false;
    const QString packFolder = ":" + kCheckRoot + packResource(fileName, {}).mid(1);
    const bool holdsPack = QDir(packFolder).exists();
    QResource::unregisterResource(copy.fileName(), kCheckRoot);
    return holdsPack;
}

bool isStationList(const QByteArray& bytes) { return bytes.contains('#') && !bytes.contains('\0'); }

}  // namespace

bool isPackFile(const QString& fileName, const QByteArray& bytes) {
    return fileName.endsWith(".rcc") ? isResourcePack(fileName, bytes) : isStationList(bytes);
}

}  // namespace kirra
