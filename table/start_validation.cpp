/*
 * Checks the start entry without any widgets. A name must be non-empty after trimming, within the
 * limit and writable in Cp1251; a password must be at most five characters and in Cp1251.
 * checkStartEntry returns the first problem in that order, and compares passwords only after
 * storedPassword has removed trailing blanks.
 */
#include "start_validation.h"

#include "cp1251_validator.h"

namespace kirra {

namespace {

// The limit applies to the trimmed length, so "  Ann  " passes a limit of 9.
bool isValidName(const QString& name, int limit) {
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && trimmed.size() <= limit && isCp1251Text(trimmed);
}

// The length is counted before trailing blanks are removed, so "abcd  " (6 characters) is refused
// although it would be stored as "abcd".
bool isValidPassword(const QString& password) {
    return password.size() <= kPasswordLimit && isCp1251Text(password);
}

}  // namespace

int nameLimit(bool netGame) { return netGame ? kNetNameLimit : kNameLimit; }

// Only spaces are removed, not tabs. An all-blank password becomes empty.
QString storedPassword(const QString& typed) {
    qsizetype end = typed.size();
    while (end > 0 && typed[end - 1] == QLatin1Char(' ')) --end;
    return typed.left(end);
}

StartProblem checkStartEntry(const StartEntry& entry, int nameLimit,
                             const std::optional<QString>& memberPassword) {
    if (!isValidName(entry.name, nameLimit)) return StartProblem::IncorrectName;
    if (!isValidPassword(entry.password)) return StartProblem::IncorrectPassword;
    const QString password = storedPassword(entry.password);
    if (memberPassword) {
        // The stored password is stripped as well, so "ab   " from the club file matches a typed
        // "ab".
        return password == storedPassword(*memberPassword) ? StartProblem::None
                                                           : StartProblem::IncorrectPassword;
    }
    return password == storedPassword(entry.repetition) ? StartProblem::None
                                                        : StartProblem::PasswordsDoNotCoincide;
}

Word problemMessage(StartProblem problem) {
    switch (problem) {
    case StartProblem::IncorrectName: return Word::IncorrectName;
    case StartProblem::PasswordsDoNotCoincide: return Word::ThePasswordsDoNotCoincide;
    case StartProblem::IncorrectPassword: return Word::TheIncorrectPassword;
    case StartProblem::None: break;
    }
    // StartProblem::None, or any value outside the enum, maps to Word::Ok.
    return Word::Ok;
}

QString initialName(const QString& playerName, int nameLimit, const QString& fallback) {
    return isValidName(playerName, nameLimit) ? playerName.trimmed() : fallback;
}

}  // namespace kirra
