#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace kirra {

// QivUser.qiv, the saved club login, in the folder above the data folder so that installations
// side by side share it: three Windows-1251 lines ending in CR LF, the header "Qiv User File",
// the nick and the scrambled password.
struct UserFile {
    std::string nick;               // UTF-8, at most 12 characters
    std::string scrambledPassword;  // PwC: what scramblePassword makes of the password
};

// The password in its stored form and back (UTF-8 in memory, Windows-1251 before scrambling).
// unscramblePassword gives nothing for a damaged text or one that does not hold a password.
std::string scramblePassword(std::string_view password);
std::optional<std::string> unscramblePassword(std::string_view scrambled);

// The file of a login; the login of a file's bytes, or nothing when the bytes are not such a file:
// another header, a missing or overlong line, a nick or password that cannot be read.
std::string userFileBytes(const UserFile& file);
std::optional<UserFile> readUserFile(std::string_view bytes);

QString userFilePath(const QString& dataFolder);

// The saved login; nothing when there is no readable user file (a damaged one counts as none).
std::optional<UserFile> loadUserFile(const QString& dataFolder);
// False when the file could not be written; what stood there stays then.
bool saveUserFile(const QString& dataFolder, const UserFile& file);
// True when no user file is left.
bool deleteUserFile(const QString& dataFolder);

}  // namespace kirra
