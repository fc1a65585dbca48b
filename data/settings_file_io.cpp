/*
 * Reads and writes the settings file on disk. Reading takes at most kSettingsReadLimit bytes and
 * parses them with loadSettings. Writing builds the bytes once with saveSettings, then up to twice
 * writes them synced to a temporary file and renames that over the path.
 */
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <filesystem>
#include <fstream>

#include "data/settings_file.h"

namespace kirra {

namespace {

// Both reading and writing make at most this many tries.
constexpr int kAttempts = 2;

std::optional<std::string> readPrefix(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // A file shorter than the limit sets eof and fail but not bad, so only bad counts as a failed
    // read; gcount then trims the buffer to the bytes read.
    std::string bytes(kSettingsReadLimit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Writes and syncs the whole text, so the rename never publishes half a file.
bool writeSynced(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // Partial writes continue from where they stopped; a zero or negative result ends the loop
        // with the text incomplete.
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool synced = written == bytes.size() && ::fsync(fd) == 0;
    // The descriptor is closed even after a failed write or sync.
    return ::close(fd) == 0 && synced;
}

bool replaceOnce(const std::string& path, const std::string& bytes) {
    const std::string temporary = temporarySettingsPath(path);
    std::error_code error;
    if (writeSynced(temporary, bytes)) {
        // The rename replaces the old file in one step, so readers see either the old text or the
        // whole new one.
        std::filesystem::rename(temporary, path, error);
        if (!error) return true;
    }
    // A leftover temporary is removed so the next try starts from nothing.
    if (std::filesystem::is_regular_file(temporary, error)) std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace

std::string temporarySettingsPath(const std::string& path) { return path + ".tmp"; }

Settings readSettingsFile(const std::string& path) {
    for (int attempt = 0; attempt < kAttempts; ++attempt)
        if (const std::optional<std::string> bytes = readPrefix(path)) return loadSettings(*bytes);
    return Settings{};
}

bool writeSettingsFile(const std::string& path, const Settings& settings) {
    const std::string bytes = saveSettings(settings);
    for (int attempt = 0; attempt < kAttempts; ++attempt)
        if (replaceOnce(path, bytes)) return true;
    return false;
}

}  // namespace kirra
