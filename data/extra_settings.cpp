/*
 * Reads and writes the extra settings kept in Kirra2.ini in the data folder. One table pairs each
 * text setting's key with its ExtraSettings field and a test. Reading starts from the defaults and
 * replaces a field only when its stored value passes the test, so a missing or unusable line keeps
 * the default. Writing stores every field, including the port and the computer level, and reports
 * success from the QSettings status after sync.
 */
#include "data/extra_settings.h"

#include <QDir>
#include <QSettings>
#include <QUrl>

#include <array>

namespace kirra {

namespace {

const QString kFtpPortKey = QStringLiteral("ftpPort");
const QString kComputerLevelKey = QStringLiteral("computerLevel");
const QString kFaithful = QStringLiteral("faithful");
const QString kStrong = QStringLiteral("strong");
constexpr int kMaxPort = 65535;

bool isWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    // Parsing is strict, the host must be non-empty and the scheme must be http or https. A bare
    // host without a scheme, or an ftp address, fails.
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool isHostName(const QString& text) {
    // The text passes only if parsing it as the host of an ftp URL gives the same text back in
    // lower case. A path, port or user part changes the parsed host, so such text fails.
    return !text.isEmpty() && QUrl("ftp://" + text, QUrl::StrictMode).host() == text.toLower();
}

// The FTP user, password and folder are taken exactly as stored, even when empty.
bool isAnyText(const QString&) { return true; }

struct TextSetting {
    const char* key;
    // A pointer to member, so one loop can read and write every text field.
    QString ExtraSettings::*field;
    bool (*usable)(const QString&);
};

// Each text of Kirra2.ini with the test a stored value must pass to replace the default.
const std::array<TextSetting, 16> kTextSettings{{
    {"packDownloadAddress", &ExtraSettings::packDownloadAddress, isWebAddress},
    {"accountAddress", &ExtraSettings::accountAddress, isWebAddress},
    {"tournamentAddress", &ExtraSettings::tournamentAddress, isWebAddress},
    {"configAddress", &ExtraSettings::configAddress, isWebAddress},
    {"avatarsAddress", &ExtraSettings::avatarsAddress, isWebAddress},
    {"newsAddress", &ExtraSettings::newsAddress, isWebAddress},
    {"topupAddress", &ExtraSettings::topupAddress, isWebAddress},
    {"packsAddress", &ExtraSettings::packsAddress, isWebAddress},
    {"ipQueryAddress", &ExtraSettings::ipQueryAddress, isWebAddress},
    {"radioListAddress", &ExtraSettings::radioListAddress, isWebAddress},
    {"defaultStationAddress", &ExtraSettings::defaultStationAddress, isWebAddress},
    {"musicAddress", &ExtraSettings::musicAddress, isWebAddress},
    {"ftpHost", &ExtraSettings::ftpHost, isHostName},
    {"ftpUser", &ExtraSettings::ftpUser, isAnyText},
    {"ftpPassword", &ExtraSettings::ftpPassword, isAnyText},
    {"ftpFolder", &ExtraSettings::ftpFolder, isAnyText},
}};

}  // namespace

QString defaultServicePath(const char* path) { return QString(kDefaultServiceAddress) + path; }

QString extraSettingsPath(const QString& dataFolder) { return QDir(dataFolder).filePath("Kirra2.ini"); }

ExtraSettings readExtraSettings(const QString& dataFolder) {
    const QSettings file(extraSettingsPath(dataFolder), QSettings::IniFormat);
    ExtraSettings settings;
    for (const TextSetting& text : kTextSettings) {
        // isValid is false when the key is absent, in which case the default stays.
        const QVariant stored = file.value(text.key);
        if (stored.isValid() && text.usable(stored.toString())) settings.*text.field = stored.toString();
    }
    bool isNumber = false;
    const int port = file.value(kFtpPortKey).toInt(&isNumber);
    // The port must be a number from 1 to 65535. Zero, a negative value or text keeps the default.
    if (isNumber && port > 0 && port <= kMaxPort) settings.ftpPort = port;
    // Only the exact text "strong" selects Strong. Anything else, including a missing line, keeps
    // the default level.
    if (file.value(kComputerLevelKey).toString() == kStrong) settings.computerLevel = ComputerLevel::Strong;
    return settings;
}

bool writeExtraSettings(const QString& dataFolder, const ExtraSettings& settings) {
    QSettings file(extraSettingsPath(dataFolder), QSettings::IniFormat);
    // Every text is written, defaults included, so afterwards the file holds every key.
    for (const TextSetting& text : kTextSettings) file.setValue(text.key, settings.*text.field);
    file.setValue(kFtpPortKey, settings.ftpPort);
    file.setValue(kComputerLevelKey, settings.computerLevel == ComputerLevel::Strong ? kStrong : kFaithful);
    // sync flushes the values to disk before status is checked, so a failed write shows up in the
    // return value.
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace kirra
