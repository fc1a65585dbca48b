/*
 * Builds and reads the saved login file: a header line, a nick line and a scrambled password line.
 * readUserFile checks the header and nick length, and that the password unscrambles to a valid
 * field. loadUserFile reads at most 256 bytes from the shared folder through readBounded, and
 * saving goes through saveFileAtomically. Passwords pass through toFileText before scrambling and
 * fromFileText after.
 */
#include "data/user_file.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

#include "data/bounded_read.h"
#include "data/file_text.h"
#include "data/save_file.h"
#include "data/settings.h"
#include "data/shared_files.h"
#include "data/text_scrambling.h"

namespace kirra {

namespace {

constexpr std::string_view kHeader = "Qiv User File";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::uint16_t kPasswordKey = 0x6B1D;
// Counted in bytes of the unscrambled file text.
constexpr std::size_t kPasswordMaxLength = 12;
// Three short lines; anything longer is not a user file and is not read whole.
constexpr qint64 kReadLimit = 256;

// The first three lines, without their CR LF (a missing line end after the last is fine).
std::optional<std::vector<std::string_view>> firstLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    // Lines after the third are ignored; "H\r\nN\r\n" still gives three lines, the last of them
    // empty.
    while (lines.size() < 3) {
        const std::size_t end = bytes.find(kLineEnd);
        lines.push_back(bytes.substr(0, end));
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + kLineEnd.size());
    }
    if (lines.size() < 3) return std::nullopt;
    return lines;
}

// A field of at most `limit` characters that reads back as text.
std::optional<std::string> fieldText(std::string_view bytes, std::size_t limit) {
    // The limit applies to the file bytes before conversion.
    if (bytes.empty() || bytes.size() > limit) return std::nullopt;
    return fromFileText(bytes);
}

}  // namespace

std::string scramblePassword(std::string_view password) { return scrambleText(toFileText(password), kPasswordKey); }

std::optional<std::string> unscramblePassword(std::string_view scrambled) {
    const std::optional<std::string> bytes = unscrambleText(scrambled, kPasswordKey);
    return bytes ? fieldText(*bytes, kPasswordMaxLength) : std::nullopt;
}

std::string userFileBytes(const UserFile& file) {
    return std::string(kHeader) + std::string(kLineEnd) + toFileText(file.nick) + std::string(kLineEnd) +
           file.scrambledPassword + std::string(kLineEnd);
}

std::optional<UserFile> readUserFile(std::string_view bytes) {
    const auto lines = firstLines(bytes);
    if (!lines || (*lines)[0] != kHeader) return std::nullopt;
    std::optional<std::string> nick = fieldText((*lines)[1], kNickMaxLength);
    // The password is only checked; an empty one fails, since its empty bytes give no field.
    if (!nick || !unscramblePassword((*lines)[2])) return std::nullopt;
    // The scrambled form is kept as read, not unscrambled.
    return UserFile{std::move(*nick), std::string((*lines)[2])};
}

QString userFilePath(const QString& dataFolder) { return sharedFilePath(dataFolder, QStringLiteral("QivUser.qiv")); }

std::optional<UserFile> loadUserFile(const QString& dataFolder) {
    const std::optional<QByteArray> bytes = readBounded(userFilePath(dataFolder), kReadLimit);
    return bytes ? readUserFile(bytesView(*bytes)) : std::nullopt;
}

bool saveUserFile(const QString& dataFolder, const UserFile& file) {
    return saveFileAtomically(userFilePath(dataFolder), QByteArray::fromStdString(userFileBytes(file)));
}

bool deleteUserFile(const QString& dataFolder) {
    const QString path = userFilePath(dataFolder);
    // True when no regular file stands at the path, and otherwise the result of the removal.
    return !QFileInfo(path).isFile() || QFile::remove(path);
}

}  // namespace kirra
