#pragma once

#include <QByteArray>
#include <QString>

namespace kirra {

// Whether downloaded bytes are the pack of that file name: a ".rcc" pack must be a Qt resource
// file holding its files under ":/packs/<stem>/"; the station list "QivRadio.rad" must be text
// with "#"-ended fields.
bool isPackFile(const QString& fileName, const QByteArray& bytes);

}  // namespace kirra
