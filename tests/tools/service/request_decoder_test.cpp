/*
 * Feeds decodeRequest bodies built by the client's own encoders, so each call the client makes
 * must be recognised on its service path with every field reading back as sent. clientBody picks
 * the fields or form encoding from the client's request table, and small builders make the longer
 * bodies. Further tables cover the seat and order of tournament calls, how each body style decodes
 * text, which damaged bodies are refused, and how optional and numeric fields read.
 */
#include "request_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/request_body.h"

namespace kirra::service {
namespace {

using Body = std::vector<BodyField>;

// The body as the client sends the call: in the style its request table gives.
std::string clientBody(Request call, const Body& fields) {
    // If the encoder refuses the fields, the test fails here, and the empty body that results is
    // one decodeRequest refuses.
    const auto body = requestRoute(call).style == BodyStyle::Fields ? fieldsBody(fields) : formBody(fields);
    EXPECT_TRUE(body.has_value());
    return body.value_or("");
}

Body accountGameWrite() {
    return {{"nick", "Ann"},
            {"pw", "secret"},
            {accountField("kon"), "26"},
            {accountField("best"), "410"},
            {accountField("rating"), "12.04"},
            {accountField("ses"), "1"},
            {accountField("konl"), "0"},
            {accountField("score"), "0"},
            {accountField("R1"), "0"},
            {accountField("R2"), "#"}};
}

Body profileSave() {
    Body fields{{"nick", "Ann"}, {"pw", "secret"}, {"labelinfosave", "0"}};
    // Every profile field gets text with blanks, which the fields style carries raw.
    for (const auto name : kProfileFields) fields.push_back({std::string(name), "about me"});
    return fields;
}

Body gameStatistics() {
    Body fields{{"gid", "63"}};
    // Counters R1 to R kGameCounters are sent, with R1 set to 1 and the rest to 0.
    for (int i = 1; i <= kGameCounters; ++i) fields.push_back({"R" + std::to_string(i), i == 1 ? "1" : "0"});
    return fields;
}

// One call as the client sends it, and the service path it arrives on.
struct IdentifyCase {
    Service service;
    Request call;
    Body fields;
};

TEST(RequestDecoder, IdentifiesEveryCallAsTheClientSendsIt) {
    using enum Request;
    const std::vector<IdentifyCase> cases{
        {Service::Account, Register,
         {{"nick", "Ann"}, {"pw", "secret"}, {"city", "Krasnodar"}, {"country1", "Russia"}, {"country2", "1-001"},
          {"sex", "W"}, {"email", "a@b.c"}, {"dater", "01.02.2024"}, {"R01", "xxx"}, {"R02", "xxx"},
          {"R03", "xxx"}, {"R04", "0"}, {"R05", "0"}, {"R06", "0"}}},
        {Service::Account, Login, {{"nick", "Ann"}, {"pw", "secret"}, {"label0", "0"}}},
        {Service::Account, MemberCount, {{"label1", "0"}}},
        {Service::Account, QivsBalance, {{"nick", "Ann"}, {"labelqivread", "0"}}},
        {Service::Account, QivsCredit, {{"nick", "Ann"}, {"pw", "secret"}, {"labelqivsave", "0"}, {"R04", "-5"}}},
        {Service::Account, QivsTransfer,
         {{"labelqivmove", "0"}, {"nick", "Ann"}, {"pw", "secret"}, {"to", "Bob"}, {"R04", "5"}}},
        {Service::Account, ProfileRead, {{"nick", "Ann"}, {"labelinforead", "0"}}},
        {Service::Account, ProfileSave, profileSave()},
        {Service::Account, AccountGameRead, {{"nick", "Ann"}, {"pw", "secret"}, {accountField("best"), "0"}}},
        {Service::Account, AccountGameWrite, accountGameWrite()},
        {Service::Account, AccountList, {{accountField("kon"), "0"}}},
        {Service::Account, AccountPlace, {{accountField("rating"), "12.5"}}},
        {Service::Records, CategoryCount, {{"rgid", "363"}}},
        {Service::Records, TopTen, {{"gid", "63"}}},
        {Service::Records, OwnEntry, {{"gid", "63"}, {"nick", "Ann"}, {"city", "Krasnodar"}}},
        {Service::Records, WriteRecord,
         {{"gid", "363"}, {"nick", "Ann"}, {"city", "Krasnodar"}, {"country", "Russia"}, {"score", "-40"},
          {"R7", "W"}, {"R8", "5.7f"}, {"R9", "#"}, {"R10", "#*"}}},
        {Service::Statistics, StatisticsRead, {{"gid", "63"}}},
        {Service::Statistics, StatisticsStart, {{"gid", "63"}, {"stat1", "1"}, {"stat2", "0"}}},
        {Service::Statistics, Like, {{"gid", "63"}, {"stat3", "1"}, {"stat4", "Ann"}}},
        {Service::Statistics, GameStatistics, gameStatistics()},
    };
    for (const auto& c : cases) {
        const auto decoded = decodeRequest(c.service, clientBody(c.call, c.fields));
        ASSERT_TRUE(decoded.has_value()) << static_cast<int>(c.call);
        EXPECT_EQ(decoded->call, c.call);
        for (const auto& field : c.fields) {
            // WriteRecord's R10 is sent with a trailing star that the decoder drops, so "#*" reads
            // back as "#".
            const std::string expected = c.call == WriteRecord && field.name == "R10" ? "#" : field.value;
            EXPECT_EQ(decoded->text(field.name), expected) << field.name;
        }
        // The same body on another path is not a request there (but the one game number that asks for
        // the top ten on one path and the statistics on the other).
        const auto elsewhere = c.service == Service::Records ? Service::Statistics : Service::Records;
        if (c.call != TopTen && c.call != StatisticsRead) {
            EXPECT_FALSE(decodeRequest(elsewhere, clientBody(c.call, c.fields))) << static_cast<int>(c.call);
        }
    }
}

struct TournamentCase {
    Request call;
    Body fields;
    // Zero seat and zero order mean the call carries neither.
    int seat = 0;
    char order = 0;
};

Body takeSeat(const std::string& digit) {
    // The selector and every player field end in the seat digit, so takeSeat("2") sends clienton2,
    // nick2 and so on, and decodes to seat 2.
    Body fields{{"clienton" + digit, "0"}, {"gid", "63"}, {"num", "4"}, {"can", "1"}, {"pw", "secret"}};
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"nick", "Ann"}, {"score", "-20"}, {"kon", "3"}, {"rating", "-7"}, {"country", "Russia"},
             {"city", "Omsk"}, {"sex", "W"}, {"ip", "10.0.0.5"}})
        fields.push_back({name + digit, value});
    return fields;
}

TEST(RequestDecoder, IdentifiesTheTournamentsCallsWithTheirSeatAndOrder) {
    using enum Request;
    const std::vector<TournamentCase> cases{
        {Tables, {{"readtable1063", "0"}, {"gid", "63"}}},
        {TakeSeat, takeSeat("1"), 1},
        {TakeSeat, takeSeat("2"), 2},
        {ReadSeat, {{"readclient2", "0"}, {"gid", "63"}, {"num", "10"}}, 2},
        {ServerState, {{"serverinforead", "0"}, {"gid", "63"}}},
        {TournamentRating, {{"readrating63", "0"}, {"nick", "Ann"}}},
        {TournamentTopTen, {{"top10s63", "0"}, {"nick", "z"}}, 0, 's'},
        {TournamentTopTen, {{"top10k63", "0"}, {"nick", "z"}}, 0, 'k'},
        {TournamentPlace, {{"placer63", "0"}, {"rating1", "-12"}}, 0, 'r'},
        {TournamentPlace, {{"placek63", "0"}, {"kon1", "7"}}, 0, 'k'},
        {TournamentServer,
         {{"tourserver", "0"}, {"key", "k3y"}, {"ip", "127.0.0.1"}, {"port", "41000"}, {"greeting", "Hello_all"}}},
        {TournamentResult,
         {{"tourresult", "0"}, {"key", "k3y"}, {"num", "2"}, {"nick1", "Ann"}, {"nick2", "Bob"}, {"result1", "-300"}}},
        {TournamentSeatFree, {{"tourfree", "0"}, {"key", "k3y"}, {"num", "2"}, {"seat", "1"}}},
    };
    for (const auto& c : cases) {
        const auto decoded = decodeRequest(Service::Tournament, clientBody(c.call, c.fields));
        ASSERT_TRUE(decoded.has_value()) << static_cast<int>(c.call);
        EXPECT_EQ(decoded->call, c.call);
        EXPECT_EQ(decoded->seat, c.seat);
        EXPECT_EQ(decoded->order, c.order);
        for (const auto& field : c.fields) EXPECT_EQ(decoded->text(field.name), field.value) << field.name;
        // No tournament body is accepted on the Account path.
        EXPECT_FALSE(decodeRequest(Service::Account, clientBody(c.call, c.fields))) << static_cast<int>(c.call);
    }
    // A seat's fields carry its own digit; the other seat's names are foreign to it.
    auto mixed = takeSeat("1");
    mixed.push_back({"nick2", "Bob"});
    EXPECT_FALSE(decodeRequest(Service::Tournament, clientBody(TakeSeat, mixed)));
    // A selector for seat 3 with none of a seat's fields is refused.
    EXPECT_FALSE(decodeRequest(Service::Tournament, clientBody(TakeSeat, {{"clienton3", "0"}, {"gid", "63"}})));
    // 's' is an order for the top ten but is refused for a place, where only 'r' and 'k' are
    // accepted.
    EXPECT_FALSE(decodeRequest(Service::Tournament, clientBody(TournamentPlace, {{"places63", "0"}, {"kon1", "7"}})));
}

// One body, the field read from it, and the text expected back.
struct TextCase {
    const char* label;
    Service service;
    std::string body;
    std::string field;
    std::string expected;  // UTF-8
};

TEST(RequestDecoder, DecodesEachStyleItsOwnWay) {
    const std::vector<TextCase> cases{
        // Form: empty entries between fields; escapes of UTF-8 or, when not UTF-8, of Windows-1251.
        {"form, empty entries", Service::Account, "nick=Ann&&pw=secret&&label0=0", "pw", "secret"},
        {"form, UTF-8 escapes", Service::Account, "nick=%D0%90%D0%BD%D1%8F&&labelqivread=0", "nick", "Аня"},
        {"form, 1251 escapes", Service::Account, "nick=%C0%ED%FF&&labelqivread=0", "nick", "Аня"},
        {"form, plus is a blank", Service::Account, "nick=Ann&&pw=se+cret&&label0=0", "pw", "se cret"},
        {"form, escaped name", Service::Account, "nick=Ann&&%6Cabelqivread=0", "nick", "Ann"},
        {"form, no empty entries", Service::Account, "nick=Ann&labelqivread=0", "nick", "Ann"},
        // Fields: raw Windows-1251, and "%" is only a character.
        {"fields, 1251 bytes", Service::Records, "gid=63&nick=\xC0\xED\xFF&city=\xCC\xEE\xF1\xEA\xE2\xE0", "city",
         "Москва"},
        {"fields, percent is text", Service::Records,
         "gid=63&nick=Ann&city=%41&country=Russia&score=5&R7=W&R8=5.7f&R9=#&R10=50%*", "R10", "50%"},
        {"fields, blanks in a profile", Service::Account, "nick=Ann&pw=secret&labelinfosave=0&about=I play on Sundays",
         "about", "I play on Sundays"},
        // A nick of twelve characters is twelve letters, however many bytes they take in UTF-8.
        {"twelve Cyrillic letters", Service::Account,
         "nick=%D0%90%D0%90%D0%90%D0%90%D0%90%D0%90%D0%90%D0%90%D0%90%D0%90%D0%90%D0%90&&labelqivread=0", "nick",
         "АААААААААААА"},
    };
    for (const auto& c : cases) {
        const auto decoded = decodeRequest(c.service, c.body);
        ASSERT_TRUE(decoded.has_value()) << c.label;
        EXPECT_EQ(decoded->text(c.field), c.expected) << c.label;
    }
}

// A body that its service path must refuse, with a label naming the reason.
struct DamagedCase {
    const char* label;
    Service service;
    std::string body;
};

TEST(RequestDecoder, RefusesDamagedAndInvalidBodies) {
    // Thirteen characters, while the twelve-letter nick in the previous test passes.
    const std::string nick13 = "nick=ABCDEFGHIJKLM";
    // From these cases: a nick of thirteen characters, an empty nick, or one with a blank, dollar,
    // star or character outside Windows-1251 is refused. A three- or thirteen-character password
    // is refused while "secret" passes. A form entry must have exactly one = and a non-empty name,
    // and a fields body may not have empty entries.
    const std::vector<DamagedCase> cases{
        {"empty body", Service::Account, ""},
        {"no selector", Service::Account, "nick=Ann&&pw=secret"},
        {"unknown selector", Service::Account, "nick=Ann&&labelnothing=0"},
        {"two selectors", Service::Account, "nick=Ann&&pw=secret&&label0=0&&labelqivread=0"},
        {"a field of another request", Service::Records, "gid=63&&R1=1"},
        {"tournament path", Service::Tournament, "gid=63"},
        {"form, broken escape", Service::Account, "nick=A%4&&labelqivread=0"},
        {"form, escape not hex", Service::Account, "nick=A%G1&&labelqivread=0"},
        {"form, raw 1251 byte", Service::Account, "nick=\xC0nn&&labelqivread=0"},
        {"form, raw blank", Service::Account, "nick=A nn&&labelqivread=0"},
        {"form, repeated name", Service::Account, "nick=Ann&&nick=Bob&&labelqivread=0"},
        {"form, entry without =", Service::Account, "nick&&labelqivread=0"},
        {"form, second =", Service::Account, "nick=A=B&&labelqivread=0"},
        {"form, empty name", Service::Account, "=Ann&&labelqivread=0"},
        {"fields, empty entry", Service::Records, "gid=63&&nick=Ann&city=X"},
        {"fields, byte without a letter", Service::Records, "gid=63&nick=Ann&city=\x98"},
        {"nick too long", Service::Account, nick13 + "&&labelqivread=0"},
        {"nick empty", Service::Account, "nick=&&labelqivread=0"},
        {"nick with a blank", Service::Account, "nick=A%20b&&labelqivread=0"},
        {"nick with a dollar", Service::Account, "nick=A%24b&&labelqivread=0"},
        {"nick with a star", Service::Records, "gid=63&nick=A*b&city=X"},
        {"nick outside 1251", Service::Account, "nick=%E6%9D%B1&&labelqivread=0"},
        {"password too short", Service::Account, "nick=Ann&&pw=abc&&label0=0"},
        {"password too long", Service::Account, "nick=Ann&&pw=abcdefghijklm&&label0=0"},
        {"password missing", Service::Account, "nick=Ann&&label0=0"},
        {"amount not a number", Service::Account, "nick=Ann&pw=secret&labelqivsave=0&R04=ten"},
        {"amount too large", Service::Account, "nick=Ann&pw=secret&labelqivsave=0&R04=99999999999"},
        {"score not whole", Service::Records, "gid=63&nick=Ann&city=X&country=Y&score=12.5&R10=#*"},
        {"game number not a number", Service::Records, "gid=6x3"},
        {"rating not a number", Service::Account, "crdkirrarating=abc"},
        {"R10 without its star", Service::Records, "gid=63&nick=Ann&city=X&country=Y&score=5&R10=#"},
        {"city with a blank", Service::Records, "gid=63&nick=Ann&city=New York&country=Y&score=5&R10=#*"},
        {"city with a dollar", Service::Records, "gid=63&nick=Ann&city=A$B&country=Y&score=5&R10=#*"},
        {"profile with a tilde", Service::Account, "nick=Ann&pw=secret&labelinfosave=0&about=a~b"},
        {"profile with a control byte", Service::Account, "nick=Ann&pw=secret&labelinfosave=0&about=a\x01"},
        {"sex of two letters", Service::Account,
         "nick=Ann&pw=secret&city=X&country1=Y&country2=1-001&sex=MW&email=a@b&dater=1&R04=0&R05=0&R06=0"},
        {"counter not a number", Service::Statistics, "gid=63&stat1=one&stat2=0"},
        {"binary noise", Service::Records, std::string("\0\xFF\x01=&\x80", 6)},
    };
    // Every case must be refused; the label names which rule the body breaks.
    for (const auto& c : cases) EXPECT_FALSE(decodeRequest(c.service, c.body).has_value()) << c.label;
}

TEST(RequestDecoder, OptionalFieldsReadAsEmptyAndNumbersAsValues) {
    // Without R10 the body still decodes as WriteRecord, so R10 is optional.
    const auto decoded = decodeRequest(Service::Records, "gid=63&nick=Ann&city=X&country=Y&score=-15");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->call, Request::WriteRecord);
    EXPECT_EQ(decoded->integer("score"), -15);
    // An optional field that is absent reads as empty text.
    EXPECT_EQ(decoded->text("R10"), "");
    // The rating accepts a comma as its decimal mark, so "12,5" reads as 12.5.
    const auto place = decodeRequest(Service::Account, "crdkirrarating=12,5");
    ASSERT_TRUE(place.has_value());
    EXPECT_DOUBLE_EQ(place->rating(accountField("rating")), 12.5);
}

}  // namespace
}  // namespace kirra::service
