#include "help_page.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "res/resource_paths.h"

namespace kirra {

QUrl helpPageUrl(const QString& name) {
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/kirra-help"));
    const QString target = folder.filePath(name + QStringLiteral(".html"));
    QFile::remove(target);  // an older copy may be read-only, as copies of resources are
    if (!folder.mkpath(QStringLiteral(".")) || !QFile::copy(helpPagePath(name), target)) return {};
    return QUrl::fromLocalFile(target);
}

}  // namespace kirra
