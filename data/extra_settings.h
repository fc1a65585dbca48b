#pragma once

#include <QString>

namespace kirra {

// Where packs are downloaded from until the service's configuration says otherwise.
inline constexpr char kDefaultPackDownloadAddress[] = "https://kirra.example.net";

// Settings of ours that Kirra.ini has no line for; they live in Kirra2.ini beside it.
struct ExtraSettings {
    QString packDownloadAddress = kDefaultPackDownloadAddress;
};

QString extraSettingsPath(const QString& dataFolder);
// A missing file or a value that cannot be used gives the default.
ExtraSettings readExtraSettings(const QString& dataFolder);
// False when the file could not be written.
bool writeExtraSettings(const QString& dataFolder, const ExtraSettings& settings);

}  // namespace kirra
