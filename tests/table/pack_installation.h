#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "data/settings.h"
#include "table/card_looks.h"
#include "table/pictures.h"

namespace kirra::test {

// The packs as the build made them.
inline const QString kBuiltPacks = QStringLiteral(KIRRA_PACK_DIR);

// A data folder inside a fresh folder, so that neither it nor its parent holds a pack until a
// test copies one there; the notices the looks show are kept.
struct PackInstallation {
    QTemporaryDir root;
    QString data = root.filePath("Kirra");
    Settings settings;
    Pictures pictures;
    QStringList notices;
    CardLooks looks{settings, pictures, data, [this](const QString& text) { notices << text; }};

    PackInstallation() { QDir().mkpath(data); }
    void copyPack(const QString& fileName, const QString& folder) {
        ASSERT_TRUE(QFile::copy(kBuiltPacks + "/" + fileName, folder + "/" + fileName));
    }
};

}  // namespace kirra::test
