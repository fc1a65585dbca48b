/*
 * Answers the club's tournament requests: listing the tables and their seats, taking, reading and
 * releasing seats, reporting standings and places, and taking in the game server's reports,
 * results and seat releases. handle sends each decoded request to one private method, which reads
 * and writes through ClubStore and returns an Outcome. kNo is the refusal for anything that does
 * not check out. Game server requests count only when they carry the configured key, and the
 * server counts as live only within kGameServerLifeSeconds of its last report, timed by the
 * injected clock.
 */
#include "tournament_desk.h"

#include <cmath>
#include <cstdlib>
#include <map>

namespace kirra::service {

namespace {

// The texts of a free seat; the nick "X" is how the tables list says "free".
const std::vector<std::string> kFreeSeat{"X", "0", "0", "0", "X", "X", "M", "X"};
// Checked against the nick of a take-seat request, so nobody can sit under the free-seat marker.
constexpr std::string_view kFreeNick = "X";

std::string number(qint64 value) {
    return std::to_string(value);
}

// Eight texts per seat, in the same order as kFreeSeat: nick, score, games, rating, country, city,
// sex and address.
std::vector<std::string> seatFields(const std::optional<TournamentSeat>& seat) {
    if (!seat) return kFreeSeat;
    const auto& s = *seat;
    return {s.nick, number(s.standing.score), number(s.standing.kon), number(s.standing.rating), s.country, s.city,
            s.sex,  s.ip};
}

bool isTable(int table) {
    return table >= 1 && table <= kTournamentTables;
}

bool isSeat(int seat) {
    return seat == 1 || seat == 2;
}

// Any letter other than 's' or 'r' falls to the games order.
TournamentOrder orderOf(char letter) {
    switch (letter) {
        case 's': return TournamentOrder::Score;
        case 'r': return TournamentOrder::Rating;
        default: return TournamentOrder::Games;
    }
}

// Adds one game and recomputes the rating as the rounded mean score per game: a score of 300 over
// 2 games with margin 60 becomes 360 over 3, rating 120; a negative margin lowers it the same way.
TournamentStanding withGame(TournamentStanding standing, qint64 margin) {
    standing.score += margin;
    standing.kon += 1;
    standing.rating = std::llround(static_cast<double>(standing.score) / static_cast<double>(standing.kon));
    return standing;
}

const Outcome kNo{"no", false};

}  // namespace

TournamentDesk::TournamentDesk(ClubStore& store, PasswordHasher& passwords, std::optional<std::string> key,
                               std::function<qint64()> now)
    : store_(store), passwords_(passwords), key_(std::move(key)), now_(std::move(now)) {}

Outcome TournamentDesk::handle(const DecodedRequest& request, const std::string& caller) {
    using enum Request;
    // The tournament is this game's only; a request for another game's tables is not ours.
    if (request.fields.contains("gid") && request.integer("gid") != kGameNumber) return kNo;
    switch (request.call) {
        case Tables: return tables();
        case TakeSeat: return takeSeat(request, caller);
        case ReadSeat: return readSeat(request);
        case ServerState: return serverState();
        case TournamentRating: return rating(request);
        case TournamentTopTen: return topTen(request);
        case TournamentPlace: return place(request);
        case TournamentServer: return serverReport(request);
        case TournamentResult: return result(request);
        case TournamentSeatFree: return seatFree(request);
        default: return kNo;
    }
}

Outcome TournamentDesk::tables() {
    // Keyed by table and seat, so each table's two seats can be looked up directly below.
    std::map<std::pair<int, int>, TournamentSeat> held;
    for (auto& [place, seat] : store_.tournamentSeats()) held.emplace(place, std::move(seat));
    const auto server = store_.gameServer();
    std::string text;
    for (int table = 1; table <= kTournamentTables; ++table) {
        // Each table's port is the reported base plus its number, so base 5000 gives table 3 port
        // 5003. With no server recorded, the address is "X" and the port is 0. This uses the
        // stored server however old its report is.
        std::vector<std::string> fields{server ? server->ip : "X", number(server ? server->portBase + table : 0)};
        std::vector<std::optional<TournamentSeat>> seats;
        for (const int seat : {1, 2}) {
            const auto found = held.find({table, seat});
            seats.push_back(found == held.end() ? std::nullopt : std::optional(found->second));
        }
        // Both seats held: the pair is at the game server.
        fields.push_back(seats[0] && seats[1] ? "G" : "X");
        fields.push_back("0");
        fields.push_back("X");
        for (const auto& seat : seats) {
            const auto record = seatFields(seat);
            fields.insert(fields.end(), record.begin(), record.end());
        }
        // Each table becomes one "$...*" record: two server fields, three table fields and eight
        // fields per seat, ten records in a row.
        text += "$" + spacedSegment(fields) + "*";
    }
    return {text};
}

Outcome TournamentDesk::takeSeat(const DecodedRequest& request, const std::string& caller) {
    const int table = request.integer("num");
    const int seat = request.seat;
    const int can = request.integer("can");
    if (!isTable(table)) return kNo;
    // A release comes as can 0 or 2 and a take as can 1; any other value is refused.
    if (can == 0 || can == 2) {
        // The "X" record of a release names nobody: the seat goes back only to the address that took it.
        const auto holder = store_.seatCaller(table, seat);
        if (!holder || *holder != caller) return kNo;
        store_.freeSeat(table, seat);
        return {"ok"};
    }
    if (can != 1) return kNo;
    const std::string digit = std::to_string(seat);
    // The nick and the holder's details come from the fields numbered after the seat, such as
    // nick2 and city2 for seat 2, while the single "pw" field is checked for either seat.
    const std::string nick = request.text("nick" + digit);
    if (nick == kFreeNick) return kNo;
    const auto stored = store_.password(nick);
    if (!stored || !passwords_.verify(*stored, QString::fromStdString(request.text("pw")))) return kNo;
    // An occupied seat gets "is", which differs from the plain refusals; a nick already seated
    // elsewhere is refused outright.
    if (store_.tournamentSeat(table, seat)) return {"is", false};
    if (store_.isSeated(nick)) return kNo;
    const TournamentSeat holder{nick, request.text("country" + digit), request.text("city" + digit),
                                request.text("sex" + digit), request.text("ip" + digit), {}};
    // Another request may have taken the seat (or seated the nick) since the checks.
    if (!store_.takeSeat(table, seat, holder, caller)) return {"is", false};
    return {"ok"};
}

Outcome TournamentDesk::readSeat(const DecodedRequest& request) {
    const int table = request.integer("num");
    if (!isTable(table)) return kNo;
    // An empty seat reads as the kFreeSeat texts.
    return {"$" + spacedSegment(seatFields(store_.tournamentSeat(table, request.seat)))};
}

Outcome TournamentDesk::serverState() {
    const auto server = liveServer();
    if (!server) return {"$N Server_is_off"};
    return {"$" + spacedSegment({"Y", server->greeting})};
}

Outcome TournamentDesk::rating(const DecodedRequest& request) {
    const auto standing = store_.tournamentStanding(request.text("nick"));
    if (!standing) return kNo;
    return {"$" + spacedSegment({number(standing->score), number(standing->kon), number(standing->rating)})};
}

Outcome TournamentDesk::topTen(const DecodedRequest& request) {
    std::string text;
    int place = 0;
    // Each leader line carries its place counted from 1, then nick, city, country, sex and the
    // value of the chosen order.
    for (const auto& leader : store_.tournamentLeaders(orderOf(request.order), kTournamentTables)) {
        text += "$" +
                spacedSegment({number(++place), leader.nick, leader.city, leader.country, leader.sex,
                               number(leader.value)}) +
                "*";
    }
    return {text};
}

Outcome TournamentDesk::place(const DecodedRequest& request) {
    const int value = request.integer(tournamentPlaceField(request.order));
    // The place is one more than the count of standings above the sent value, so with four above
    // it the reply is "$5".
    return {"$" + number(1 + store_.tournamentAbove(orderOf(request.order), value))};
}

bool TournamentDesk::fromGameServer(const DecodedRequest& request) const {
    return key_ && request.text("key") == *key_;
}

std::optional<GameServer> TournamentDesk::liveServer() {
    auto server = store_.gameServer();
    // A report older than kGameServerLifeSeconds counts as no server, so serverState then says the
    // server is off.
    if (!server || now_() - server->reportedAt > kGameServerLifeSeconds) return std::nullopt;
    return server;
}

Outcome TournamentDesk::serverReport(const DecodedRequest& request) {
    const int portBase = request.integer("port");
    // The base is capped at 65535 minus the table count, so the base plus any table number still
    // fits in a port.
    if (!fromGameServer(request) || portBase < 0 || portBase > 65535 - kTournamentTables) return kNo;
    store_.saveGameServer({request.text("ip"), portBase, request.text("greeting"), now_()});
    return {"ok"};
}

// Seat 1 wins the margin, seat 2 loses it; both count one game more and their seats are free.
Outcome TournamentDesk::result(const DecodedRequest& request) {
    const int table = request.integer("num");
    const int margin = request.integer("result1");
    const std::string first = request.text("nick1");
    const std::string second = request.text("nick2");
    // The same nick on both seats is refused, as is a margin beyond kMaxTournamentMargin in either
    // direction.
    if (!fromGameServer(request) || !isTable(table) || std::abs(margin) > kMaxTournamentMargin || first == second)
        return kNo;
    const auto firstStanding = store_.tournamentStanding(first);
    const auto secondStanding = store_.tournamentStanding(second);
    // Both players need an existing standing; nothing is saved unless both have one.
    if (!firstStanding || !secondStanding) return kNo;
    store_.saveTournamentStanding(first, withGame(*firstStanding, margin));
    store_.saveTournamentStanding(second, withGame(*secondStanding, -margin));
    // The standings are saved first, then the whole table is freed in one call.
    store_.freeTable(table);
    return {"ok"};
}

Outcome TournamentDesk::seatFree(const DecodedRequest& request) {
    const int table = request.integer("num");
    const int seat = request.integer("seat");
    // Unlike a release through takeSeat, the game server may free any seat without the holder's
    // address.
    if (!fromGameServer(request) || !isTable(table) || !isSeat(seat)) return kNo;
    store_.freeSeat(table, seat);
    return {"ok"};
}

}  // namespace kirra::service
