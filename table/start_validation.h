#pragma once

#include <QString>

#include <optional>

#include "data/word_ids.h"

namespace kirra {

inline constexpr int kNameLimit = 20;
inline constexpr int kNetNameLimit = 9;  // the handshake pads names to 20 but the table shows 9
inline constexpr int kPasswordLimit = 5;

int nameLimit(bool netGame);

// What the player typed in the start or change-name dialog.
struct StartEntry {
    QString name;
    QString password;
    QString repetition;  // a new player types the password twice
};

// The first problem found, in the order the dialog reports them.
enum class StartProblem { None, IncorrectName, PasswordsDoNotCoincide, IncorrectPassword };

// A new player (no member password) must repeat the password; a club member's password must
// match the stored one. Trailing blanks of passwords do not count: the club file pads them.
StartProblem checkStartEntry(const StartEntry& entry, int nameLimit,
                             const std::optional<QString>& memberPassword);

Word problemMessage(StartProblem problem);

// The name the dialog starts with: the remembered player name, blanks trimmed, when it fits the
// limit and the code page; else `fallback` ("Mr.X").
QString initialName(const QString& playerName, int nameLimit, const QString& fallback);

// The password as stored: trailing blanks removed.
QString storedPassword(const QString& typed);

}  // namespace kirra
