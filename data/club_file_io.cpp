/*
 * Connects the club file format to disk through Qt. readClubFile tells a missing file from one
 * that cannot be read or parsed, and reports whether the file could later be replaced; writes go
 * through saveFileAtomically. seedClubFiles writes the installation club into both files, only
 * when neither exists yet.
 */
#include "data/club_file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/bounded_read.h"
#include "data/save_file.h"

namespace kirra {

namespace {

// A replacement goes through a temporary file beside it, so the folder must be writable too.
bool canReplace(const QFileInfo& file) { return file.isWritable() && QFileInfo(file.absolutePath()).isWritable(); }

QByteArray clubBytes(const ClubFile& club) { return QByteArray::fromStdString(saveClubFile(club)); }

}  // namespace

ClubFileRead readClubFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {{}, ClubFileProblem::Missing, false};
    // Any read that readBounded refuses is reported as Incorrect, like bad content, not as
    // Missing.
    const std::optional<QByteArray> bytes = readBounded(path, kClubFileReadLimit);
    std::optional<ClubFile> club = bytes ? loadClubFile(bytesView(*bytes)) : std::nullopt;
    if (!club) return {{}, ClubFileProblem::Incorrect, false};
    return {std::move(*club), ClubFileProblem::None, canReplace(info)};
}

bool writeClubFile(const QString& path, const ClubFile& club) { return saveFileAtomically(path, clubBytes(club)); }

bool seedClubFiles(const QString& folder) {
    const QString local = QDir(folder).filePath(kLocalClubFileName);
    const QString net = QDir(folder).filePath(kNetClubFileName);
    // Either file existing is enough to write nothing, so existing content is never touched.
    if (QFileInfo::exists(local) || QFileInfo::exists(net)) return false;
    const QByteArray bytes = clubBytes(installationClub());
    if (!saveFileAtomically(local, bytes)) return false;
    if (saveFileAtomically(net, bytes)) return true;
    // The first file is removed when the second cannot be written, so no lone file remains.
    QFile::remove(local);
    return false;
}

}  // namespace kirra
