#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

#include "online/service_endpoints.h"

namespace kirra {

// The endpoint is where player photos are uploaded: an FTP server, its login and the folder
// (relative to the login's folder, "/"-separated; empty for that folder itself).

inline constexpr std::chrono::milliseconds kPhotoUploadTimeout{30000};

// Uploads a player's photo as folder + nick + ".jpg" in passive mode (the folder is taken from the
// login's own folder, "/"-separated; empty or "/" for that folder itself); true once the server has
// stored it. Bytes that are not a JPEG picture and a nick that is not an account nick (Latin
// letters, digits and the marks of validateName) are refused before any connection. The transfer
// runs on a worker thread while a local event loop keeps the window painting (user input waits),
// and gives up after `timeout`, so a dead host cannot hang the program.
bool uploadPhoto(const FtpEndpoint& endpoint, const QString& nick, const QByteArray& jpeg,
                 std::chrono::milliseconds timeout = kPhotoUploadTimeout);

}  // namespace kirra
