#include "data/extra_settings.h"

#include <QDir>
#include <QSettings>
#include <QUrl>

namespace kirra {

namespace {

const QString kPackDownloadAddressKey = QStringLiteral("packDownloadAddress");

bool isWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

}  // namespace

QString defaultServicePath(const char* path) { return QString(kDefaultServiceAddress) + path; }

QString extraSettingsPath(const QString& dataFolder) { return QDir(dataFolder).filePath("Kirra2.ini"); }

ExtraSettings readExtraSettings(const QString& dataFolder) {
    const QSettings file(extraSettingsPath(dataFolder), QSettings::IniFormat);
    ExtraSettings settings;
    const QString address = file.value(kPackDownloadAddressKey).toString();
    if (isWebAddress(address)) settings.packDownloadAddress = address;
    return settings;
}

bool writeExtraSettings(const QString& dataFolder, const ExtraSettings& settings) {
    QSettings file(extraSettingsPath(dataFolder), QSettings::IniFormat);
    file.setValue(kPackDownloadAddressKey, settings.packDownloadAddress);
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace kirra
