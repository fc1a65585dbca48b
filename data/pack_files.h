#pragma once

#include <QString>
#include <QStringList>

namespace kirra {

// Asset packs are Qt binary resource files ("QivCards06A.rcc", …) whose resources lie under
// ":/packs/<stem>/". They are looked for in the data folder, then its parent, then the program's
// own folder (where the build puts them), then the installed share folder.
QStringList packFolders(const QString& dataFolder);
// The pack's path, or an empty text when no folder holds it.
QString findPack(const QString& fileName, const QString& dataFolder);
// Registers the pack's file once; false when no folder holds it or it is not a resource file.
bool loadPack(const QString& fileName, const QString& dataFolder);
// Where a registered pack's resource of that name lies: ":/packs/<stem>/<name>".
QString packResource(const QString& fileName, const QString& name);

}  // namespace kirra
