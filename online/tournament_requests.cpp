/*
 * Builds the field lists of the tournament service's requests and reads its replies into tables,
 * seats, the server state, a player's rating, the top ten and a place. Each request pairs a
 * builder of fields with a reader of replies. The readers cut the reply into records with
 * recordSegments or firstSegment, split each record with segmentFields, and take values by
 * position. Request names carry the game number at their end, so the tables request is named
 * "readtable1063".
 */
#include "online/tournament_requests.h"

#include <algorithm>

#include "online/reply_readers.h"
#include "online/segment_fields.h"
#include "online/service_requests.h"

namespace kirra {

namespace {

// The game number as text, built once at static initialization and added to the request names and
// gid fields.
const std::string kGame = std::to_string(kGameNumber);

// The eight fields of a seated player from token `first` on.
void takeClient(const std::vector<std::string>& fields, std::size_t first, TQivClient& client) {
    // The order is nick, score, kon, rating, country, city, sex, ip. readTablesReply starts seat 1
    // at position 6 and seat 2 at 14, eight apart.
    takeText(fields, first, client.nick);
    takeInteger(fields, first + 1, client.score);
    takeInteger(fields, first + 2, client.kon);
    takeInteger(fields, first + 3, client.rating);
    takeText(fields, first + 4, client.country);
    takeText(fields, first + 5, client.city);
    takeLetter(fields, first + 6, client.sex);
    takeText(fields, first + 7, client.ip);
}

// The order's enumerator value is itself the letter put into request names, so TournamentOrder's
// values must be characters.
std::string orderLetter(TournamentOrder order) { return std::string(1, static_cast<char>(order)); }

}  // namespace

std::vector<BodyField> tablesFields() { return {{"readtable10" + kGame, "0"}, {"gid", kGame}}; }

TournamentTables readTablesReply(std::string_view reply) {
    TournamentTables tables;
    // At most as many records are read as there are tables. Tables that the reply does not reach
    // keep their defaults.
    const auto records = recordSegments(reply, tables.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto fields = segmentFields(records[i]);
        auto& table = tables[i];
        takeText(fields, 1, table.ip);
        takeInteger(fields, 2, table.port);
        takeText(fields, 3, table.free);
        takeInteger(fields, 4, table.r1);
        takeText(fields, 5, table.r2);
        // The table's own five fields occupy positions 1 to 5, so the seats follow from 6.
        takeClient(fields, 6, table.seat(1));
        takeClient(fields, 14, table.seat(2));
    }
    return tables;
}

std::vector<BodyField> takeSeatFields(int table, int seat, SeatAction action, const TQivClient& client,
                                      const std::string& pw) {
    const std::string s = std::to_string(seat);
    // The seat number is part of the first field's name, and the action goes as its integer value.
    std::vector<BodyField> fields{
        {"clienton" + s, "0"},
        {"gid", kGame},
        {"num", std::to_string(table)},
        {"can", std::to_string(static_cast<int>(action))},
    };
    // Only taking a seat sends the password; for other actions the player fields follow "can"
    // directly.
    if (action == SeatAction::Take) fields.push_back({"pw", pw});
    fields.insert(fields.end(), {
                                    {"nick" + s, client.nick},
                                    {"score" + s, std::to_string(client.score)},
                                    {"kon" + s, std::to_string(client.kon)},
                                    {"rating" + s, std::to_string(client.rating)},
                                    {"country" + s, client.country},
                                    {"city" + s, client.city},
                                    {"sex" + s, std::string(1, client.sex)},
                                    {"ip" + s, client.ip},
                                });
    return fields;
}

TakeSeatResult readTakeSeatReply(std::string_view reply) {
    // "is" is tested before "ok", so a reply holding both reads as Taken. A reply with neither
    // reads as Failed.
    if (hasMarker(reply, "is")) return TakeSeatResult::Taken;
    if (hasMarker(reply, "ok")) return TakeSeatResult::Done;
    return TakeSeatResult::Failed;
}

TQivClient vacantClient(char sex) {
    TQivClient client;
    // Every other field keeps TQivClient's default.
    client.sex = sex;
    return client;
}

std::vector<BodyField> readSeatFields(int table, int seat) {
    return {{"readclient" + std::to_string(seat), "0"}, {"gid", kGame}, {"num", std::to_string(table)}};
}

TQivClient readSeatReply(std::string_view reply) {
    TQivClient client;
    // A reply without a segment gives a client with all defaults.
    if (const auto segment = firstSegment(reply)) takeClient(segmentFields(*segment), 1, client);
    return client;
}

std::vector<BodyField> serverStateFields() { return {{"serverinforead", "0"}, {"gid", kGame}}; }

TournamentServerState readServerStateReply(std::string_view reply) {
    TournamentServerState state;
    if (const auto segment = firstSegment(reply)) {
        const auto fields = segmentFields(*segment);
        takeLetter(fields, 1, state.state);
        takeText(fields, 2, state.greeting);
        // Underscores in the greeting become spaces, so "Good_luck" reads as "Good luck".
        std::replace(state.greeting.begin(), state.greeting.end(), '_', ' ');
    }
    return state;
}

std::vector<BodyField> tournamentRatingFields(const std::string& nick) {
    return {{"readrating" + kGame, "0"}, {"nick", nick}};
}

std::optional<TQivClient> readTournamentRatingReply(std::string_view reply, TQivClient own) {
    if (hasMarker(reply, "no")) return std::nullopt;
    // The three counters are reset first, so a reply with neither "no" nor a segment gives zeros.
    // The other fields of the passed client are kept as they came in.
    own.score = 0;
    own.kon = 0;
    own.rating = 0;
    if (const auto segment = firstSegment(reply)) {
        const auto fields = segmentFields(*segment);
        takeInteger(fields, 1, own.score);
        takeInteger(fields, 2, own.kon);
        takeInteger(fields, 3, own.rating);
    }
    return own;
}

std::vector<BodyField> tournamentTopTenFields(TournamentOrder order) {
    return {{"top10" + orderLetter(order) + kGame, "0"}, {"nick", "z"}};
}

TopTenRows readTournamentTopTenReply(std::string_view reply) {
    TopTenRows rows;
    // Every row carries this program's game number, even a row the reply leaves empty.
    for (auto& row : rows) row.gid = kGameNumber;
    const auto records = recordSegments(reply, rows.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto fields = segmentFields(records[i]);
        auto& row = rows[i];
        takeInteger(fields, 1, row.place);
        takeText(fields, 2, row.nick);
        takeText(fields, 3, row.city);
        takeText(fields, 4, row.country);
        takeText(fields, 5, row.r07);
        takeInteger(fields, 6, row.score);
    }
    return rows;
}

std::vector<BodyField> tournamentPlaceFields(TournamentOrder order, int value) {
    // The order chooses both the letter in the request name and the name of the value field. For
    // example, Rating with 1500 sends rating1=1500.
    static constexpr std::array<std::pair<TournamentOrder, const char*>, 3> kValueNames{
        {{TournamentOrder::Score, "score1"}, {TournamentOrder::Rating, "rating1"}, {TournamentOrder::Games, "kon1"}}};
    const auto name = std::find_if(kValueNames.begin(), kValueNames.end(),
                                   [&](const auto& entry) { return entry.first == order; });
    return {{"place" + orderLetter(order) + kGame, "0"}, {name->second, std::to_string(value)}};
}

std::optional<int> readTournamentPlaceReply(std::string_view reply) {
    if (hasMarker(reply, "no")) return std::nullopt;
    // The place is the last number in the reply, and nullopt when that reads as none.
    return lastNumber(reply);
}

}  // namespace kirra
