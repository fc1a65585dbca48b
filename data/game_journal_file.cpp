/*
 * Keeps the journal file of the running game in step with its moves. begin holds the start until
 * moveMade writes it with the first move into a truncated file; later moves are appended and
 * forced to disk by append. A failed write closes the file and sets it aside. After a restart,
 * readLeft checks the journal left behind and cuts a torn tail, so resume can reopen it for
 * appending.
 */
#include "data/game_journal_file.h"

#include <QDir>

#include <unistd.h>

#include "data/bounded_read.h"

namespace kirra {

namespace {

// Far above the lines of the longest game; a bigger file is no journal of ours.
constexpr qint64 kJournalLimit = 16 * 1024 * 1024;

}  // namespace

GameJournalFile::GameJournalFile(QString folder) : folder_(std::move(folder)) {}

void GameJournalFile::begin(const JournalStart& start) {
    // Ending first closes and removes any earlier game's journal.
    end();
    pendingStart_ = start;
}

void GameJournalFile::resume() {
    file_.setFileName(path());
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append))
        qWarning("kirra: cannot go on writing %s", qUtf8Printable(path()));
}

void GameJournalFile::end() {
    pendingStart_.reset();
    file_.close();
    QFile::remove(path());
}

void GameJournalFile::moveMade(const GameMove& move) {
    if (pendingStart_) {
        const std::string start = journalStartLine(*pendingStart_);
        pendingStart_.reset();
        QDir().mkpath(folder_);
        file_.setFileName(path());
        if (file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) append(start + journalMoveLine(move));
        else qWarning("kirra: cannot write %s; this game is not journaled", qUtf8Printable(path()));
        return;
    }
    if (file_.isOpen()) append(journalMoveLine(move));
}

bool GameJournalFile::append(const std::string& text) {
    const auto size = static_cast<qint64>(text.size());
    // Written, flushed from the QFile buffer, then synced to disk; only when all three succeed
    // does the move count as kept.
    const bool written = file_.write(text.data(), size) == size && file_.flush() && ::fsync(file_.handle()) == 0;
    // A journal that misses a move would rebuild another game: it stops, and is not offered.
    if (!written) {
        qWarning("kirra: cannot write %s; this game is not journaled", qUtf8Printable(path()));
        file_.close();
        setAside();
    }
    return written;
}

std::optional<GameJournal> GameJournalFile::readLeft() {
    if (!QFile::exists(path())) return std::nullopt;
    const std::optional<QByteArray> bytes = readBounded(path(), kJournalLimit);
    // A file that is too big or unreadable gives an empty reading and is set aside like a damaged
    // one.
    JournalReading reading = bytes ? readJournal(bytesView(*bytes)) : JournalReading{};
    if (!reading.journal) {
        setAside();
        return std::nullopt;
    }
    if (static_cast<qint64>(reading.wholeLength) < bytes->size()) {
        QFile torn(path());
        // Cut back to the whole lines, so the moves resume appends follow the last whole one.
        if (!torn.resize(static_cast<qint64>(reading.wholeLength))) {
            setAside();
            return std::nullopt;
        }
    }
    return std::move(reading.journal);
}

void GameJournalFile::setAside() {
    const QString damaged = path() + ".damaged";
    QFile::remove(damaged);
    // If the rename fails the journal is removed instead, so it is never offered again.
    if (!QFile::rename(path(), damaged)) QFile::remove(path());
}

}  // namespace kirra
