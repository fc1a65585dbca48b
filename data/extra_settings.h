#pragma once

#include <QString>

#include "ai/computer_level.h"
#include "data/settings.h"

namespace kirra {

// Where packs are downloaded from until the service's configuration says otherwise.
inline constexpr char kDefaultPackDownloadAddress[] = "https://kirra.example.net";

// The default address of one path of the club's service (kDefaultServiceAddress + path).
QString defaultServicePath(const char* path);

// Settings of ours that Kirra.ini has no line for; they live in Kirra2.ini beside it. The club's
// service addresses other than the two of Kirra.ini default to the paths of kDefaultServiceAddress.
struct ExtraSettings {
    QString packDownloadAddress = kDefaultPackDownloadAddress;
    QString accountAddress = defaultServicePath("/account");
    QString tournamentAddress = defaultServicePath("/tournament");
    QString configAddress = defaultServicePath("/config");
    QString avatarsAddress = defaultServicePath("/avatars/");
    QString newsAddress = defaultServicePath("/news");
    QString topupAddress = defaultServicePath("/topup");
    QString packsAddress = defaultServicePath("/packs/");     // the service's own pack folder
    QString ipQueryAddress = defaultServicePath("/get_ip.php");  // answers the caller's public address
    QString radioListAddress = defaultServicePath("/radio");          // the radio's station list
    QString defaultStationAddress = defaultServicePath("/radio/RUS0001.mp3");
    QString musicAddress = defaultServicePath("/playlist/");  // the music folder with "_playlist.html"
    // The photo upload (passive FTP); the host is the service's.
    QString ftpHost = kDefaultServiceHost;
    int ftpPort = 21;
    QString ftpUser;
    QString ftpPassword;
    QString ftpFolder = "/";
    // How the computer opponent plays in games against the computer.
    ComputerLevel computerLevel = ComputerLevel::Faithful;

    friend bool operator==(const ExtraSettings&, const ExtraSettings&) = default;
};

QString extraSettingsPath(const QString& dataFolder);
// A missing file or a value that cannot be used gives the default.
ExtraSettings readExtraSettings(const QString& dataFolder);
// False when the file could not be written.
bool writeExtraSettings(const QString& dataFolder, const ExtraSettings& settings);

}  // namespace kirra
