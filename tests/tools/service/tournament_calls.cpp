/*
 * Builds the field lists of the tournament requests and sends each through ServiceClient::ask,
 * which takes the path and body codec from the request table. Taking and releasing a seat share
 * one record layout from seatRecord. readSeat and tables cut the reply into segments and strip the
 * empty tokens at their edges. kGame, the game number as text, fills every gid field and is
 * appended to several field names.
 */
#include "tournament_calls.h"

#include "online/reply_readers.h"
#include "online/segment_fields.h"
#include "request_decoder.h"

namespace kirra::service {

namespace {

const std::string kGame = std::to_string(kGameNumber);

// The fields of a segment without the empty tokens its wrapping adds.
std::vector<std::string> fieldsOf(const std::string& segment) {
    auto fields = segmentFields(segment);
    // Expects at least two tokens, since the first and last are always dropped.
    return std::vector<std::string>(fields.begin() + 1, fields.end() - 1);
}

std::vector<BodyField> seatRecord(int table, int seat, int can, const std::vector<std::string>& values) {
    // Values are named by position in this order, so a record holds at most eight of them, and
    // each name gets the seat number appended.
    static const char* const names[] = {"nick", "score", "kon", "rating", "country", "city", "sex", "ip"};
    const std::string digit = std::to_string(seat);
    // E.g. table 3, seat 2, can 1 starts with clienton2=0, gid, num=3, can=1, then nick2, score2
    // and so on.
    std::vector<BodyField> fields{
        {"clienton" + digit, "0"}, {"gid", kGame}, {"num", std::to_string(table)}, {"can", std::to_string(can)}};
    for (std::size_t i = 0; i < values.size(); ++i) fields.push_back({names[i] + digit, values[i]});
    return fields;
}

}  // namespace

std::string TournamentCalls::takeSeat(int table, int seat, const Seated& player) {
    auto fields = seatRecord(table, seat, 1, {player.nick, "0", "0", "0", "Russia", "Omsk", "W", player.ip});
    // Index 4 puts the password after the four leading fields and before nick.
    fields.insert(fields.begin() + 4, {"pw", player.password});
    return client_.ask(Request::TakeSeat, fields);
}

std::string TournamentCalls::release(int table, int seat, int can) {
    // The same request as takeSeat, with "X" placeholders and no password field.
    return client_.ask(Request::TakeSeat, seatRecord(table, seat, can, {"X", "0", "0", "0", "X", "X", "X", "X"}));
}

std::vector<std::string> TournamentCalls::readSeat(int table, int seat) {
    const std::string reply = client_.ask(
        Request::ReadSeat, {{"readclient" + std::to_string(seat), "0"}, {"gid", kGame}, {"num", std::to_string(table)}});
    const auto segment = firstSegment(reply);
    // A reply with no segment yields an empty record.
    if (!segment) return {};
    return fieldsOf(*segment);
}

std::vector<std::vector<std::string>> TournamentCalls::tables() {
    const std::string reply = client_.ask(Request::Tables, {{"readtable10" + kGame, "0"}, {"gid", kGame}});
    std::vector<std::vector<std::string>> tables;
    // Every record segment of the reply becomes one row, cut the same way as a seat.
    for (const auto& record : recordSegments(reply, kRecordsPerReply)) tables.push_back(fieldsOf(record));
    return tables;
}

std::string TournamentCalls::serverState() {
    return client_.ask(Request::ServerState, {{"serverinforead", "0"}, {"gid", kGame}});
}

std::string TournamentCalls::rating(const std::string& nick) {
    return client_.ask(Request::TournamentRating, {{"readrating" + kGame, "0"}, {"nick", nick}});
}

std::string TournamentCalls::topTen(char order) {
    // The order letter sits between "top10" and the game number; the nick field is always "z".
    return client_.ask(Request::TournamentTopTen, {{"top10" + std::string(1, order) + kGame, "0"}, {"nick", "z"}});
}

std::string TournamentCalls::place(char order, int value) {
    return client_.ask(Request::TournamentPlace, {{"place" + std::string(1, order) + kGame, "0"},
                                                  {tournamentPlaceField(order), std::to_string(value)}});
}

std::string TournamentCalls::report(const std::string& key, int portBase, const std::string& greeting) {
    // The address sent is always loopback; only the key, port base and greeting vary.
    return client_.ask(Request::TournamentServer, {{"tourserver", "0"},
                                                   {"key", key},
                                                   {"ip", "127.0.0.1"},
                                                   {"port", std::to_string(portBase)},
                                                   {"greeting", greeting}});
}

std::string TournamentCalls::result(const std::string& key, int table, const std::string& nick1,
                                    const std::string& nick2, int margin) {
    // The margin goes out as result1 and no second result is sent.
    return client_.ask(Request::TournamentResult, {{"tourresult", "0"},
                                                   {"key", key},
                                                   {"num", std::to_string(table)},
                                                   {"nick1", nick1},
                                                   {"nick2", nick2},
                                                   {"result1", std::to_string(margin)}});
}

std::string TournamentCalls::seatFree(const std::string& key, int table, int seat) {
    return client_.ask(Request::TournamentSeatFree, {{"tourfree", "0"},
                                                     {"key", key},
                                                     {"num", std::to_string(table)},
                                                     {"seat", std::to_string(seat)}});
}

}  // namespace kirra::service
