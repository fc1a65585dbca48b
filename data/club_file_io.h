#pragma once

#include <QString>

#include "data/club_file.h"

namespace kirra {

// The club files in the data folder: games against the computer and network games.
inline constexpr auto kLocalClubFileName = "Kirra.clb";
inline constexpr auto kNetClubFileName = "Kirra.net";

// A club file is a few hundred bytes; anything beyond this is not one.
inline constexpr qint64 kClubFileReadLimit = 4096;

// Missing: "Can`t find the file"; Incorrect: "The incorrect file". Either stops the program.
enum class ClubFileProblem { None, Missing, Incorrect };

struct ClubFileRead {
    ClubFile club;  // an empty ClubFile unless problem is None
    ClubFileProblem problem = ClubFileProblem::None;
    // False when the file or its folder cannot be written: the run goes on but never writes it.
    bool writable = false;
};

ClubFileRead readClubFile(const QString& path);

// Replaces the file; false (the old file kept) when the write fails.
bool writeClubFile(const QString& path, const ClubFile& club);

// A fresh data folder: when neither club file exists, writes both with the installation content
// (creating the folder) and returns true. When one or both exist it writes nothing and returns
// false, so a damaged file is never overwritten and a lone missing one stays the caller's stop.
// False as well when a write fails; then neither file is left behind.
bool seedClubFiles(const QString& folder);

}  // namespace kirra
