#pragma once

#include <QFile>
#include <QString>

#include <optional>

#include "data/game_journal.h"

namespace kirra {

// Journal.kjr in the data folder: the moves of the running game against the computer, appended
// and forced to the disk one by one, so that a crash or a power cut loses at most the move being
// written. It is removed when the game ends or is left.
class GameJournalFile : public MoveObserver {
public:
    explicit GameJournalFile(QString folder);
    QString path() const { return folder_ + "/Journal.kjr"; }

    // A new game's journal; the start line is written with its first move.
    void begin(const JournalStart& start);
    // The game of the journal `readLeft` gave goes on: its moves follow the last whole one.
    void resume();
    // The game is over or left: no more moves are written and the journal is removed.
    void end();
    void moveMade(const GameMove& move) override;

    // The journal an interrupted game left, a torn last line cut off. None when there is none;
    // a damaged one is set aside.
    std::optional<GameJournal> readLeft();
    // A journal whose game cannot be rebuilt is kept as Journal.kjr.damaged and never offered.
    void setAside();

private:
    bool append(const std::string& text);

    QString folder_;
    QFile file_;
    std::optional<JournalStart> pendingStart_;
};

}  // namespace kirra
