/*
 * ClubRecords holds both clubs in memory, the member who plays and the last top-ten place. open
 * seeds a fresh folder and reads both files; choose, resume and chooseOnline set the active member
 * and clear lastPlace_ before storeMember or removeMember changes the active club. Each such
 * change is saved at once unless the file was unwritable when read; appendHistory writes one line
 * per game. Write failures go to onWriteFailure when it is set.
 */
#include "data/club_records.h"

#include <QDateTime>
#include <algorithm>
#include <QLocale>

#include "data/history_file_io.h"

namespace kirra {

ClubRecords::ClubRecords(QString folder) : folder_(std::move(folder)) {}

QString ClubRecords::path(ClubKind kind) const {
    return folder_ + (kind == ClubKind::Local ? "/Kirra.clb" : "/Kirra.net");
}

std::optional<ClubRecords::Problem> ClubRecords::open() {
    // The result is ignored: the reads that follow report any file that is still missing or wrong.
    seedClubFiles(folder_);
    for (ClubKind kind : {ClubKind::Local, ClubKind::Network}) {
        const ClubFileRead read = readClubFile(path(kind));
        // The local file is read first, and the first problem returns at once, so the network club
        // stays unread when the local one fails.
        if (read.problem != ClubFileProblem::None) return Problem{read.problem, path(kind)};
        clubs_[index(kind)] = read.club;
        writable_[index(kind)] = read.writable;
    }
    return std::nullopt;
}

GameSetup ClubRecords::choose(ClubKind kind, int slot, const ClubMember& newPlayer) {
    // Only an occupied slot 1..5 selects a stored member; anything else plays as a new player.
    const bool inClub = slot >= 1 && slot <= kClubSlots && club(kind).members[slot - 1];
    activeKind_ = kind;
    active_ = inClub ? ActiveMember{*club(kind).members[slot - 1], slot}
                     : ActiveMember{{.name = newPlayer.name, .password = newPlayer.password}, kNewPlayerProfile};
    lastPlace_ = 0;
    return memberGameSetup(active_.member, active_.slot);
}

void ClubRecords::resume(const JournalStart& start) {
    const auto& members = club(ClubKind::Local).members;
    const auto same = [&](const std::optional<ClubMember>& m) { return m && m->name == start.member.name; };
    // The slot is taken as it was only while it still holds that member.
    const auto at = std::find_if(members.begin(), members.end(), same);
    // The slot is where the name is found now, not the journal's slot, and a journal slot above
    // kClubSlots always gives a new player.
    const int slot = start.slot <= kClubSlots && at != members.end() ? static_cast<int>(at - members.begin()) + 1
                                                                      : kNewPlayerProfile;
    activeKind_ = ClubKind::Local;
    active_ = ActiveMember{start.member, slot};
    lastPlace_ = 0;
}

void ClubRecords::rename(const std::string& name, const std::string& password) {
    active_.member.name = name;
    active_.member.password = password;
}

void ClubRecords::chooseOnline(const GameSetup& setup) {
    activeKind_ = ClubKind::Local;
    active_ = ActiveMember{{.name = setup.playerName, .password = ""}, setup.profileSlot};
    // Set here because storeMember returns before changing it for account and tournament profiles,
    // and appendHistory writes it.
    newRating_ = setup.rating;
    lastPlace_ = 0;
}

void ClubRecords::storeMember(const GameState& state) {
    if (active_.slot == kAccountProfile || active_.slot == kTournamentProfile) return;
    ClubMember member = active_.member;
    // The game is counted into the rating as one more game than the member has played.
    newRating_ = localRating(member.games, member.rating, state.result, member.games + 1);
    member.rating = newRating_;
    member.games += 1;
    member.cycleScore = state.total;
    // Cycles end on the 25th, 50th and each later 25th game.
    const bool cycleEnded = member.games % kCycleGames == 0;
    // A slot outside the club becomes 0, which storeMember treats as nothing to remove.
    const int oldSlot = active_.slot <= kClubSlots ? active_.slot : 0;
    ClubFile& file = clubs_[index(activeKind_)];
    lastPlace_ = kirra::storeMember(file, member, oldSlot, cycleEnded);
    save(activeKind_);
}

void ClubRecords::appendHistory(const GameState& state) {
    const QDateTime now = QDateTime::currentDateTime();
    HistoryEntry entry;
    entry.time = now.toString("hh:mm").toStdString();
    // The column holds ten characters; a longer short date would lose its year.
    QString date = QLocale::system().toString(now.date(), QLocale::ShortFormat);
    // An ISO date is exactly ten characters.
    if (date.size() > 10) date = now.date().toString(Qt::ISODate);
    entry.date = date.toStdString();
    entry.players = active_.member.name;
    // A network game names the opponent from seat 1 after a slash.
    if (activeKind_ == ClubKind::Network) entry.players += "/" + state.seatName[1];
    entry.result = state.result;
    const bool tournament = active_.slot == kTournamentProfile;
    // A tournament game's line keeps the tournament score it leaves behind.
    entry.rating = tournament ? state.total : newRating_;
    entry.kind = active_.slot == kAccountProfile      ? HistoryKind::Account
                 : tournament                        ? HistoryKind::Tournament
                 : activeKind_ == ClubKind::Network ? HistoryKind::Network
                                                    : HistoryKind::Local;
    if (!kirra::appendHistory(historyFolder(), entry) && onWriteFailure) onWriteFailure(WriteFailure::History);
}

void ClubRecords::removeMember(const GameState&) {
    // Profiles outside the club slots have no line to remove.
    if (active_.slot > kClubSlots) return;
    kirra::removeMember(clubs_[index(activeKind_)], active_.slot);
    // Afterwards the member plays on as a new player.
    active_.slot = kNewPlayerProfile;
    save(activeKind_);
}

void ClubRecords::save(ClubKind kind) {
    // A file the player protected is left alone for the whole run.
    if (!writable_[index(kind)]) return;
    if (!writeClubFile(path(kind), club(kind)) && onWriteFailure) onWriteFailure(WriteFailure::Club);
}

}  // namespace kirra
