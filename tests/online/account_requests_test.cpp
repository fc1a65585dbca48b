/*
 * Tests how request bodies for the account service are built and how its replies are read. Bodies
 * come in two styles. fields joins name=value pairs with a single "&", sends values raw and
 * refuses a value that would break the body. form joins pairs with "&&" and percent-encodes the
 * values. Replies mostly hold a status word, "$", data split at spaces, "~" or "*", and a final
 * character that the readers drop; a missing status or missing data gives an empty optional or a
 * failure value.
 */
#include "online/account_requests.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kirra {
namespace {

// What the service receives: the body as its style builds it.
std::string fields(const std::vector<BodyField>& list) { return fieldsBody(list).value_or("<unbuildable>"); }
// form's "&&" and percent-encoding show in the login row, where "p w#" goes out as "p%20w%23".
std::string form(const std::vector<BodyField>& list) { return formBody(list).value_or("<unbuildable>"); }

// A complete user as sent at registration; it is also the expected result of reading a full login
// reply.
TQivUser registering() {
    TQivUser user;
    user.nick = "Ann";
    user.pw = "secret";
    user.city = "Краснодар";
    user.country1 = "Russia";
    user.country2 = "1-001";
    user.sex = 'W';
    user.email = "ann@mail.test";
    user.dateR = "05.03.2024";
    user.r01 = user.r02 = user.r03 = "xxx";
    return user;
}

TEST(AccountRequests, BodiesCarryTheFieldsInTheServicesOrder) {
    struct Row {
        const char* what;
        std::string body;
        std::string expected;
    };
    // In the write row the rating 12.0 goes out as "12", and the r2 left unset goes out as "#".
    TQivGame game;
    game.kon = 25;
    game.best = 410;
    game.rating = 12.0;
    game.sessions = 1;
    game.konL = 0;
    game.score = 0;
    game.r1 = 7;
    // Profile fields never set go out as "#", while YouTube, set to empty, goes out empty; the "="
    // and "&" in the web site and the "$" and "~" in Skype become spaces.
    TInfo14 info;
    info[TInfo14::Name1] = "Anna";
    info[TInfo14::WebSite] = "https://ann.test/?a=1&b=2";
    info[TInfo14::Skype] = "ann$1~x";
    info[TInfo14::YouTube] = "";
    // The Cyrillic city goes out as nine single bytes, not UTF-8; the unset counters R04 to R06 go
    // out as 0; a rating of 0.000004 is written as 0; and a raw body refuses a password holding
    // "&".
    const Row rows[] = {
        {"register", fields(registerFields(registering())),
         "nick=Ann&pw=secret&city=\xCA\xF0\xE0\xF1\xED\xEE\xE4\xE0\xF0&country1=Russia&country2=1-001&sex=W&"
         "email=ann@mail.test&dater=05.03.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0"},
        {"login", form(loginFields("Ann", "p w#")), "nick=Ann&&pw=p%20w%23&&label0=0"},
        {"member count", fields(memberCountFields()), "label1=0"},
        {"balance", form(qivsBalanceFields("Ann")), "nick=Ann&&labelqivread=0"},
        {"credit", fields(qivsCreditFields("Ann", "secret", -15)), "nick=Ann&pw=secret&labelqivsave=0&R04=-15"},
        {"transfer", fields(qivsTransferFields("Ann", "secret", "Bob", 50)),
         "labelqivmove=0&nick=Ann&pw=secret&to=Bob&R04=50"},
        {"profile read", form(profileReadFields("Ann")), "nick=Ann&&labelinforead=0"},
        // "$" and "~" would split the profile read back, "&" and "=" the body.
        {"profile save", fields(profileSaveFields("Ann", "secret", info)),
         "nick=Ann&pw=secret&labelinfosave=0&namei=Anna&name2=#&about=#&telephone=#&emailo=#&"
         "website=https://ann.test/?a 1 b 2&skype=ann 1 x&ok=#&vk=#&telegram=#&facebook=#&twitter=#&"
         "instagramm=#&youtube="},
        {"game read", form(accountGameReadFields("Ann", "secret")), "nick=Ann&&pw=secret&&crdkirrabest=0"},
        {"game write", fields(accountGameWriteFields("Ann", "secret", game)),
         "nick=Ann&pw=secret&crdkirrakon=25&crdkirrabest=410&crdkirrarating=12&crdkirrases=1&crdkirrakonl=0&"
         "crdkirrascore=0&crdkirraR1=7&crdkirraR2=#"},
        {"account list", form(accountListFields()), "crdkirrakon=0"},
        {"place", fields(accountPlaceFields(-69.4)), "crdkirrarating=-69.4"},
        {"place of a tiny rating", fields(accountPlaceFields(0.000004)), "crdkirrarating=0"},
        // A raw body cannot carry a separator in a nick or password.
        {"credit with & in the password", fields(qivsCreditFields("Ann", "a&b", 1)), "<unbuildable>"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.body, row.expected) << row.what;
}

TEST(AccountRequests, RegisterReply) {
    // A reply holding both "ok" and "is" counts as a taken nick; one with neither, an error page
    // or an empty reply included, is Failed.
    const std::vector<std::pair<std::string, RegisterResult>> rows{
        {"ok#", RegisterResult::Created},
        {"is#", RegisterResult::NickTaken},
        {"ok is#", RegisterResult::NickTaken},  // both: the nick is taken
        {"no#", RegisterResult::Failed},
        {"", RegisterResult::Failed},
        {"<html>Service Unavailable</html>", RegisterResult::Failed},
    };
    for (const auto& [reply, expected] : rows) EXPECT_EQ(readRegisterReply(reply), expected) << reply;
}

TEST(AccountRequests, LoginReplyFillsTheAccount) {
    // After "ok$" the data splits at spaces into city, country1, country2, sex, email, dateR and
    // r01 to r06; nick and password come from the arguments.
    const auto user = readLoginReply(
        "ok$\xCA\xF0\xE0\xF1\xED\xEE\xE4\xE0\xF0 Russia 1-001 W ann@mail.test 05.03.2024 xxx xxx xxx 140 0 3#", "Ann",
        "secret");
    ASSERT_TRUE(user);
    TQivUser expected = registering();
    expected.r04 = 140;
    expected.r06 = 3;
    EXPECT_EQ(*user, expected);
}

TEST(AccountRequests, LoginReplyFailuresAndShortReplies) {
    struct Row {
        std::string reply;
        bool loggedIn;
        std::string city;
        char sex;
        int balance;
    };
    // A login needs "ok" before "$" and data after it. Missing fields keep their defaults, sex "#"
    // and balance 0, and a balance that is no number stays 0 without refusing the login.
    const std::vector<Row> rows{
        // A city holding "no" is data, not the status word.
        {"ok$Krasnodar Russia 1-001 M # 00.00.0000 xxx xxx xxx 5 0 0#", true, "Krasnodar", 'M', 5},
        {"ok$Moscow Russia#", true, "Moscow", '#', 0},  // what the reply lacks keeps its default
        {"ok$Moscow Russia 1-001 M # 00.00.0000 xxx xxx xxx lots 0 0#", true, "Moscow", 'M', 0},
        {"no#", false, "", '#', 0},
        {"no$Moscow#", false, "", '#', 0},
        {"ok#", false, "", '#', 0},  // no data at all
        {"$Moscow Russia#", false, "", '#', 0},
        {"", false, "", '#', 0},
    };
    for (const Row& row : rows) {
        const auto user = readLoginReply(row.reply, "Ann", "pw");
        ASSERT_EQ(user.has_value(), row.loggedIn) << row.reply;
        if (!user) continue;
        EXPECT_EQ(user->city, row.city) << row.reply;
        EXPECT_EQ(user->sex, row.sex) << row.reply;
        EXPECT_EQ(user->r04, row.balance) << row.reply;
        EXPECT_EQ(user->nick, "Ann");
        EXPECT_EQ(user->pw, "pw");
    }
}

TEST(AccountRequests, NumberReplies) {
    struct Row {
        std::string reply;
        std::optional<int> members, balance, place;
    };
    // The member count and the place refuse negatives and ignore the status word; the balance
    // needs "ok" and a single number. In every case the last byte is dropped, even a digit.
    const std::vector<Row> rows{
        {"$57#", 57, 57, 57},
        {"ok$140#", 140, 140, 140},
        {"ok$-3#", std::nullopt, -3, std::nullopt},
        {"no#", std::nullopt, std::nullopt, std::nullopt},
        {"no$12#", 12, std::nullopt, 12},  // only the balance tests the status word
        {"ok$12 13#", 12, std::nullopt, 12},
        {"$1234", 123, 123, 123},  // the last character is never data
        {"", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(readMemberCountReply(row.reply), row.members) << row.reply;
        EXPECT_EQ(readQivsBalanceReply(row.reply), row.balance) << row.reply;
        EXPECT_EQ(readAccountPlaceReply(row.reply), row.place) << row.reply;
    }
}

TEST(AccountRequests, DoneAndTransferReplies) {
    struct Row {
        std::string reply;
        bool done;
        TransferResult transfer;
    };
    // Only an "ok" status is done; the transfer maps codes 1 to 3 and reads every other reply as
    // NoConnect, code 4 and a missing code included.
    const std::vector<Row> rows{
        {"ok#", true, TransferResult::Moved},
        {"no$1#", false, TransferResult::NoRecipient},
        {"no$2#", false, TransferResult::NotEnough},
        {"no$3#", false, TransferResult::Refused},
        {"no$4#", false, TransferResult::NoConnect},
        {"no#", false, TransferResult::NoConnect},
        {"$ok#", false, TransferResult::NoConnect},
        {"", false, TransferResult::NoConnect},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(readDoneReply(row.reply), row.done) << row.reply;
        EXPECT_EQ(readQivsTransferReply(row.reply), row.transfer) << row.reply;
    }
}

TEST(AccountRequests, ProfileReplySplitsAtTheTilde) {
    // The data splits at "~" into the fourteen fields in the same order as the save body, and
    // empty pieces stay empty.
    const auto info =
        readProfileReply("ok$Anna~~I play every day~+7 900~a@b.test~ann.test~ann.s~~~@ann~~~~yt.test/ann#");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)[TInfo14::Name1], "Anna");
    EXPECT_EQ((*info)[TInfo14::Name2], "");
    EXPECT_EQ((*info)[TInfo14::About], "I play every day");
    EXPECT_EQ((*info)[TInfo14::WebSite], "ann.test");
    EXPECT_EQ((*info)[TInfo14::Skype], "ann.s");
    EXPECT_EQ((*info)[TInfo14::Telegram], "@ann");
    EXPECT_EQ((*info)[TInfo14::YouTube], "yt.test/ann");

    const auto partial = readProfileReply("ok$Anna~Smith#");
    ASSERT_TRUE(partial);
    EXPECT_EQ((*partial)[TInfo14::Name2], "Smith");
    // Fields the reply does not reach keep "#".
    EXPECT_EQ((*partial)[TInfo14::Telephone], "#");

    // A failed status, a status with no data, or an empty reply is refused.
    for (const char* failed : {"no#", "no$Anna#", "ok#", ""}) EXPECT_FALSE(readProfileReply(failed)) << failed;
}

TEST(AccountRequests, AccountGameReply) {
    // Eight space-separated values fill kon, best, rating, sessions, konL, score, r1 and r2;
    // playNow is not in the reply and keeps 'N'.
    const auto game = readAccountGameReply("ok$25 410 12.000000 1 0 0 7 x#");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->kon, 25);
    EXPECT_EQ(game->best, 410);
    EXPECT_DOUBLE_EQ(game->rating, 12.0);
    EXPECT_EQ(game->sessions, 1);
    EXPECT_EQ(game->konL, 0);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(game->r1, 7);
    EXPECT_EQ(game->r2, "x");
    EXPECT_EQ(game->playNow, 'N');

    // All zeros with r2 "#" read as a record equal to a default-built TQivGame.
    const auto fresh = readAccountGameReply("ok$0 0 0 0 0 0 0 ##");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(*fresh, TQivGame{});

    // A decimal comma reads like a point.
    const auto comma = readAccountGameReply("ok$3 0 12,5 0 3 150 0 ##");
    ASSERT_TRUE(comma);
    EXPECT_DOUBLE_EQ(comma->rating, 12.5);

    // A failed status, a bare end character, an empty reply, or data with no "ok" before it is
    // refused.
    for (const char* failed : {"no#", "#", "", "$1 2 3#"}) EXPECT_FALSE(readAccountGameReply(failed)) << failed;
}

TEST(AccountRequests, AccountListRowsAndTheirDefaults) {
    // Rows split at "*", each "$" then place, nick, city, two country fields, sex and rating; the
    // row keeps all but the place and the first country, the city is read back from Windows-1251,
    // and unused rows stay default.
    const auto rows = readAccountListReply(
        "$1 Ann Krasnodar Russia 1-001 W 300.04*$2 Bob \xCC\xEE\xF1\xEA\xE2\xE0 Russia 1-001 M 12*#");
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0], (TQivTop10{"Ann", "Krasnodar", "1-001", 'W', 300.04}));
    EXPECT_EQ((*rows)[1], (TQivTop10{"Bob", "Москва", "1-001", 'M', 12.0}));
    for (std::size_t i = 2; i < rows->size(); ++i) EXPECT_EQ((*rows)[i], TQivTop10{}) << i;

    // A bare "#" still reads, with "#" as the first row's nick, while a "no" status is refused.
    const auto empty = readAccountListReply("#");
    ASSERT_TRUE(empty);
    EXPECT_EQ((*empty)[0].nick, "#");
    EXPECT_FALSE(readAccountListReply("no#"));
}

}  // namespace
}  // namespace kirra
