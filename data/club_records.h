#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "data/club_file.h"
#include "data/club_file_io.h"
#include "data/game_journal.h"
#include "engine/engine.h"
#include "engine/game_records.h"

namespace kirra {

// The two clubs: games against the computer (Kirra.clb) and network games (Kirra.net).
enum class ClubKind { Local, Network };

// The member whose game runs: slot 1..5 of the club, or a new player (6) whom the end of the
// game puts into the club.
struct ActiveMember {
    ClubMember member;  // as before this game
    int slot = kNewPlayerProfile;
};

// The club files and the history of the data folder: read at start, chosen from by the menu,
// written when a game ends or is abandoned.
class ClubRecords : public GameRecords {
public:
    explicit ClubRecords(QString folder);

    // A fresh folder gets the installation's clubs; then both files are read. A missing or
    // damaged file is the path and its problem; it is never written.
    struct Problem {
        ClubFileProblem problem;
        QString path;
    };
    std::optional<Problem> open();

    const ClubFile& club(ClubKind kind) const { return clubs_[index(kind)]; }
    QString path(ClubKind kind) const;
    // A file the player protected is read but never written in this run.
    bool writable(ClubKind kind) const { return writable_[index(kind)]; }
    QString historyFolder() const { return folder_ + "/History"; }

    // The game of a club member (slot 1..5) or of a new player (slot 6, with the name and
    // password the start dialog took).
    GameSetup choose(ClubKind kind, int slot, const ClubMember& newPlayer = {});
    // The member of an interrupted game that goes on (or is given up) after a restart.
    void resume(const JournalStart& start);
    // A game of the logged-in club account, an account or a tournament game by the setup's
    // profile slot: nothing of it goes into a club file (the service keeps its record); an
    // account game's history line is written once the service has settled the rating.
    void chooseOnline(const GameSetup& setup);
    // The account's rating as the service settled it, for the history line that follows.
    void setAccountRating(double rating) { newRating_ = rating; }
    const ActiveMember& active() const { return active_; }
    // The active member's new name and password, kept when the game is stored.
    void rename(const std::string& name, const std::string& password);
    // The top-ten place that the last stored game's cycle reached, 0 for none.
    int lastPlace() const { return lastPlace_; }

    // A club file or the history could not be written; what was stored before stays.
    enum class WriteFailure { Club, History };
    std::function<void(WriteFailure)> onWriteFailure;

    void storeMember(const GameState& state) override;
    void appendHistory(const GameState& state) override;
    // Account and tournament results and usage statistics belong to the online service.
    void recordOnline(const GameState&) override {}
    void sendStatistics(const GameState&) override {}
    void removeMember(const GameState& state) override;

private:
    static int index(ClubKind kind) { return kind == ClubKind::Local ? 0 : 1; }
    void save(ClubKind kind);

    QString folder_;
    std::array<ClubFile, 2> clubs_;
    std::array<bool, 2> writable_{};
    ClubKind activeKind_ = ClubKind::Local;
    ActiveMember active_;
    double newRating_ = 0;
    int lastPlace_ = 0;
};

}  // namespace kirra
