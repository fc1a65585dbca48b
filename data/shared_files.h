#pragma once

#include <QString>

namespace kirra {

// The folder above the data folder holds what installations side by side share (the saved login,
// the chat and news seen-state files, the radio's files): the path of such a file by its name.
QString sharedFilePath(const QString& dataFolder, const QString& name);

}  // namespace kirra
