/*
 * Tests how tournament requests are built and how their '$'-led replies are read. Body helpers
 * show a marker when a body cannot be built, so a failure shows as a mismatch. Readers are
 * expected to fall back to default or vacant records on damaged input.
 */
#include "online/tournament_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kirra {
namespace {

std::string fields(const std::vector<BodyField>& list) { return fieldsBody(list).value_or("<unbuildable>"); }
std::string form(const std::vector<BodyField>& list) { return formBody(list).value_or("<unbuildable>"); }

// Ann's full record serves as a request input and as the expected result of the readers.
TQivClient ann() {
    return {.nick = "Ann", .score = 120, .kon = 4, .rating = 30, .country = "Russia", .city = "Sochi", .sex = 'W',
            .ip = "10.0.0.5"};
}

TEST(TournamentRequests, BodiesNameTheGameAndTheSeat) {
    // formBody joins fields with && and fieldsBody with &, and game-related names carry 63. The
    // can field is 1 to take, 2 to leave and 0 to release. Record fields take the seat as suffix,
    // and pw appears only when taking, even if a password is passed.
    const std::vector<std::pair<std::string, std::string>> rows{
        {form(tablesFields()), "readtable1063=0&&gid=63"},
        {form(readSeatFields(7, 1)), "readclient1=0&&gid=63&&num=7"},
        {form(serverStateFields()), "serverinforead=0&&gid=63"},
        {fields(tournamentRatingFields("Ann")), "readrating63=0&nick=Ann"},
        {form(tournamentTopTenFields(TournamentOrder::Score)), "top10s63=0&&nick=z"},
        {form(tournamentTopTenFields(TournamentOrder::Games)), "top10k63=0&&nick=z"},
        {fields(tournamentPlaceFields(TournamentOrder::Score, 120)), "places63=0&score1=120"},
        {fields(tournamentPlaceFields(TournamentOrder::Rating, -5)), "placer63=0&rating1=-5"},
        {fields(tournamentPlaceFields(TournamentOrder::Games, 4)), "placek63=0&kon1=4"},
        // Taking a seat proves the account with its password; leaving and releasing send the empty record.
        {fields(takeSeatFields(3, 2, SeatAction::Take, ann(), "secret")),
         "clienton2=0&gid=63&num=3&can=1&pw=secret&nick2=Ann&score2=120&kon2=4&rating2=30&country2=Russia"
         "&city2=Sochi&sex2=W&ip2=10.0.0.5"},
        {fields(takeSeatFields(3, 1, SeatAction::Leave, vacantClient(), "secret")),
         "clienton1=0&gid=63&num=3&can=2&nick1=X&score1=0&kon1=0&rating1=0&country1=X&city1=X&sex1=X&ip1=X"},
        {fields(takeSeatFields(9, 1, SeatAction::Release, vacantClient('M'))),
         "clienton1=0&gid=63&num=9&can=0&nick1=X&score1=0&kon1=0&rating1=0&country1=X&city1=X&sex1=M&ip1=X"},
    };
    for (const auto& [body, expected] : rows) EXPECT_EQ(body, expected);
}

TEST(TournamentRequests, TablesListBothSeatsAndDefaultsBehind) {
    // Each table record runs from '$' to '*': address, port, a free flag and two more fields, then
    // eight fields per seat. The second seat's non-ASCII name and city must read back as the
    // expected record's text.
    const std::string busy = "$127.0.0.1 7001 G 0 X Ann 120 4 30 Russia Sochi W 10.0.0.5 "
                             "\xC1\xEE\xF0\xE8\xF1 -40 2 -20 Russia \xCC\xEE\xF1\xEA\xE2\xE0 M 10.0.0.6*";
    const std::string free = "$127.0.0.1 7002 X 0 X X 0 0 0 X X M X X 0 0 0 X X M X*";
    const auto tables = readTablesReply(busy + free + "#");
    EXPECT_EQ(tables[0].ip, "127.0.0.1");
    EXPECT_EQ(tables[0].port, 7001);
    EXPECT_EQ(tables[0].free, "G");
    EXPECT_EQ(tables[0].seat(1), ann());
    const TQivClient boris{.nick = "Борис", .score = -40, .kon = 2, .rating = -20, .country = "Russia",
                           .city = "Москва", .sex = 'M', .ip = "10.0.0.6"};
    EXPECT_EQ(tables[0].seat(2), boris);
    EXPECT_EQ(tables[1].port, 7002);
    EXPECT_TRUE(tables[1].seat(1).vacant());
    EXPECT_TRUE(tables[1].seat(2).vacant());
    // Tables the reply does not list keep default values.
    for (std::size_t i = 2; i < tables.size(); ++i) EXPECT_EQ(tables[i], TQivTable{}) << i;
    // A server without a registered game server, and a damaged reply, leave the defaults.
    EXPECT_EQ(readTablesReply("no#")[0], TQivTable{});
    // A record whose address is X leaves the whole table at its defaults, and a non-numeric port
    // reads as 0.
    EXPECT_EQ(readTablesReply("$X 0 X 0 X X 0 0 0 X X M X X 0 0 0 X X M X*#")[0], TQivTable{});
    EXPECT_EQ(readTablesReply("$127.0.0.1 seven X*#")[0].port, 0);
}

TEST(TournamentRequests, TakeSeatRepliesByTheirStatusWord) {
    const std::vector<std::pair<std::string, TakeSeatResult>> rows{
        {"ok#", TakeSeatResult::Done},
        {"is#", TakeSeatResult::Taken},
        {"no#", TakeSeatResult::Failed},
        {"", TakeSeatResult::Failed},
        {"<html>502</html>", TakeSeatResult::Failed},
    };
    // Only ok and is count; any other word, an empty reply or an HTML error page reads as failed.
    for (const auto& [reply, expected] : rows) EXPECT_EQ(readTakeSeatReply(reply), expected) << reply;
}

TEST(TournamentRequests, ReadSeatGivesThePlayerOrTheFreeRecord) {
    EXPECT_EQ(readSeatReply("$Ann 120 4 30 Russia Sochi W 10.0.0.5#"), ann());
    EXPECT_TRUE(readSeatReply("$X 0 0 0 X X M X#").vacant());
    // Without a '$' record the reader gives a default TQivClient, and a damaged number becomes 0.
    EXPECT_EQ(readSeatReply("no#"), TQivClient{});
    EXPECT_EQ(readSeatReply("$Ann 12x#").score, 0);
}

TEST(TournamentRequests, ServerStateTurnsUnderscoresIntoSpaces) {
    const auto on = readServerStateReply("$Y Welcome_to_the_tables!#");
    EXPECT_TRUE(on.on());
    EXPECT_EQ(on.greeting, "Welcome to the tables!");
    const auto off = readServerStateReply("$N Server_is_off#");
    EXPECT_FALSE(off.on());
    EXPECT_EQ(off.greeting, "Server is off");
    // Damaged input gives state X, which reads as off.
    const auto damaged = readServerStateReply("garbage");
    EXPECT_FALSE(damaged.on());
    EXPECT_EQ(damaged.state, 'X');
}

TEST(TournamentRequests, RatingFillsTheOwnRecord) {
    TQivClient own = ann();
    own.score = own.kon = own.rating = 99;
    // Only score, games and rating come from the reply, with nick and the rest kept from the given
    // record. An all-zero answer is still valid.
    const auto read = readTournamentRatingReply("$120 4 30#", own);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, ann());
    const auto fresh = readTournamentRatingReply("$0 0 0#", own);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->score, 0);
    EXPECT_EQ(fresh->nick, "Ann");
    EXPECT_FALSE(readTournamentRatingReply("no#", own));
}

TEST(TournamentRequests, TopTenRowsAndPlace) {
    // Each row is place, nick, city, country, r07 and score. Rows the reply lacks keep a nick of
    // '#', and an empty place reply counts as no answer.
    const auto rows = readTournamentTopTenReply("$1 Ann Sochi 1-001 W 340*$2 Bob Omsk 1-001 M -15*#");
    EXPECT_EQ(rows[0].place, 1);
    EXPECT_EQ(rows[0].nick, "Ann");
    EXPECT_EQ(rows[0].city, "Sochi");
    EXPECT_EQ(rows[0].country, "1-001");
    EXPECT_EQ(rows[0].r07, "W");
    EXPECT_EQ(rows[0].score, 340);
    EXPECT_EQ(rows[1].score, -15);
    for (std::size_t i = 2; i < rows.size(); ++i) EXPECT_EQ(rows[i].nick, "#") << i;
    EXPECT_EQ(readTournamentPlaceReply("$3#"), 3);
    EXPECT_FALSE(readTournamentPlaceReply("no#"));
    EXPECT_FALSE(readTournamentPlaceReply("$#"));
}

}  // namespace
}  // namespace kirra
