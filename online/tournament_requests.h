#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/qiv_records.h"
#include "online/records_requests.h"
#include "online/request_body.h"

namespace kirra {

// The tournament service's requests: the ten tables with their two seats, taking and leaving a
// seat, the game server's state, and the tournament's own rating, top ten and places.

inline constexpr int kTournamentTableCount = 10;
// What the tournament lists send for a text that is not there (a free seat's nick among them).
inline constexpr char kVacantText[] = "X";

// A seated player, or the record a seat is released with.
struct TQivClient {
    std::string nick = kVacantText;
    int score = 0;
    int kon = 0;  // tournament games played
    int rating = 0;
    std::string country = kVacantText;  // the country's one-word name
    std::string city = kVacantText;
    char sex = 'M';
    std::string ip = kVacantText;

    bool vacant() const { return nick == kVacantText; }

    friend bool operator==(const TQivClient&, const TQivClient&) = default;
};

// One table as the service lists it. The game server plays table n on port base + n.
struct TQivTable {
    std::string ip = kVacantText;  // the game server's address
    int port = 0;
    std::string free = kVacantText;  // "G" while a game runs
    int r1 = 0;
    std::string r2 = kVacantText;
    std::array<TQivClient, 2> seats;

    // seat 1 or 2
    TQivClient& seat(int seat) { return seats[static_cast<std::size_t>(seat - 1)]; }
    const TQivClient& seat(int seat) const { return seats[static_cast<std::size_t>(seat - 1)]; }

    friend bool operator==(const TQivTable&, const TQivTable&) = default;
};

using TournamentTables = std::array<TQivTable, kTournamentTableCount>;

std::vector<BodyField> tablesFields();
// The tables the reply lists, in order; the others keep their defaults. The request's success
// only says the transport worked.
TournamentTables readTablesReply(std::string_view reply);

// can: what the request does with the seat.
enum class SeatAction { Release = 0, Take = 1, Leave = 2 };
enum class TakeSeatResult { Done = 0, Failed = 1, Taken = 2 };

// The password goes only with Take: the service seats no one without it.
std::vector<BodyField> takeSeatFields(int table, int seat, SeatAction action, const TQivClient& client,
                                      const std::string& pw = {});
TakeSeatResult readTakeSeatReply(std::string_view reply);
// The record a seat is left or released with: texts "X", numbers 0, the sex letter as given.
TQivClient vacantClient(char sex = 'X');

std::vector<BodyField> readSeatFields(int table, int seat);
TQivClient readSeatReply(std::string_view reply);

struct TournamentServerState {
    char state = 'X';  // 'Y': the game server is on
    std::string greeting = kNoText;  // with its "_" turned into spaces

    bool on() const { return state == 'Y'; }
};

std::vector<BodyField> serverStateFields();
TournamentServerState readServerStateReply(std::string_view reply);

// The account's score, games and rating in the tournament; nullopt for an unknown nick.
std::vector<BodyField> tournamentRatingFields(const std::string& nick);
std::optional<TQivClient> readTournamentRatingReply(std::string_view reply, TQivClient own);

// The orders of the tournament top ten and of the places.
enum class TournamentOrder : char { Score = 's', Rating = 'r', Games = 'k' };

// Rows: place, nick, city, country, the sex letter in r07, the ordered value in score.
std::vector<BodyField> tournamentTopTenFields(TournamentOrder order);
TopTenRows readTournamentTopTenReply(std::string_view reply);

std::vector<BodyField> tournamentPlaceFields(TournamentOrder order, int value);
std::optional<int> readTournamentPlaceReply(std::string_view reply);

}  // namespace kirra
