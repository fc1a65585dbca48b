/*
 * Runs the real club service against both SQLite and PostgreSQL and checks its replies as a client
 * sees them. The areas covered are registration and login, profiles, Qivs payments and transfers,
 * the account game record and its rating list, top-ten tables, cycle rewards, statistics counters,
 * persistence across restarts, the administrator tool, and the refusal of damaged bodies. Each
 * test starts from an empty database provided by the fixture. Replies are strings of a status
 * marker, optional segments after a dollar sign, and a closing hash, read with the client's own
 * reply readers.
 */
#include <gtest/gtest.h>

#include "club_server_fixture.h"
#include "online/reply_readers.h"
#include "online/segment_fields.h"
#include "request_decoder.h"

namespace kirra::service {
namespace {

using Tokens = std::vector<std::string>;

Tokens loginTokens(const std::string& reply) {
    // A reply without a segment yields an empty token list.
    return segmentFields(firstSegment(reply).value_or(""));
}

std::vector<BodyField> profile(const std::string& nick, const std::string& password, const std::string& about) {
    // Builds a profile save body: nick, password and label, then every field in kProfileFields
    // order, all empty except about.
    std::vector<BodyField> fields{{"nick", nick}, {"pw", password}, {"labelinfosave", "0"}};
    for (const auto name : kProfileFields) fields.push_back({std::string(name), name == "about" ? about : ""});
    // The three leading fields put profile field i at index 3 + i. Fields 0 and 9 get fixed values
    // that the read-back test looks for.
    fields[3 + 0].value = "Anna";         // name
    fields[3 + 9].value = "@anna_cards";  // Telegram
    return fields;
}

TEST_P(ClubServerTest, RegistersAndLogsInWithTheClubsStartingBalance) {
    // A fresh database has no members, and a repeated nick is answered with the is marker whatever
    // password it comes with.
    EXPECT_EQ(memberCount(), 0);
    EXPECT_EQ(registerAccount("Ann", "secret"), "ok#");
    EXPECT_TRUE(hasMarker(registerAccount("Ann", "other"), "is"));
    EXPECT_EQ(registerAccount("Bob", "hunter2", "Москва"), "ok#");
    // Invalid registrations create nothing.
    EXPECT_EQ(registerAccount("Carl Smith", "secret"), "no#");
    // A nick containing a space and a three-letter password are both refused; the count of 2 below
    // shows that neither was stored.
    EXPECT_EQ(registerAccount("Dora", "abc"), "no#");
    EXPECT_EQ(memberCount(), 2);

    // "Krasnodar" holds "no", but only the status before "$" counts.
    const std::string login = ask(Request::Login, {{"nick", "Ann"}, {"pw", "secret"}, {"label0", "0"}});
    EXPECT_FALSE(hasMarker(login, "no")) << login;
    const Tokens tokens = loginTokens(login);
    ASSERT_GE(tokens.size(), 13u) << login;
    EXPECT_EQ(tokens[1], "Krasnodar");
    EXPECT_EQ(tokens[3], "1-001");
    EXPECT_EQ(tokens[6], "01.02.2024");
    // Index 10 holds the balance, and it must be the club's starting balance.
    EXPECT_EQ(tokens[10], "100") << "the club's starting balance, not the client's R04";

    const Tokens cyrillic = loginTokens(ask(Request::Login, {{"nick", "Bob"}, {"pw", "hunter2"}, {"label0", "0"}}));
    ASSERT_GE(cyrillic.size(), 2u);
    // The city was sent as UTF-8 Cyrillic text and comes back as Windows-1251 bytes.
    EXPECT_EQ(cyrillic[1], "\xCC\xEE\xF1\xEA\xE2\xE0") << "Windows-1251 on the wire";

    // A wrong password, an unknown nick, and the right nick in another case are all refused, so
    // nicks are matched case-sensitively.
    for (const auto& [nick, password] :
         std::vector<std::pair<std::string, std::string>>{{"Ann", "wrong1"}, {"Nobody", "secret"}, {"ann", "secret"}}) {
        EXPECT_EQ(ask(Request::Login, {{"nick", nick}, {"pw", password}, {"label0", "0"}}), "no#") << nick;
    }
}

TEST_P(ClubServerTest, ProfileIsSavedOnlyWithThePassword) {
    ASSERT_EQ(registerAccount("Ann", "secret"), "ok#");
    const std::string empty = ask(Request::ProfileRead, {{"nick", "Ann"}, {"labelinforead", "0"}});
    // A profile that was never saved reads as ok with every field empty, leaving only the
    // separators.
    EXPECT_EQ(empty, "ok$~~~~~~~~~~~~~#");

    EXPECT_FALSE(hasMarker(ask(Request::ProfileSave, profile("Ann", "wrong1", "cheat")), "ok"));
    const std::vector<BodyField> noPassword{{"nick", "Ann"}, {"labelinfosave", "0"}, {"about", "cheat"}};
    EXPECT_EQ(ask(Request::ProfileSave, noPassword), "no#");
    // Neither refused save changed the stored profile.
    EXPECT_EQ(ask(Request::ProfileRead, {{"nick", "Ann"}, {"labelinforead", "0"}}), empty);

    EXPECT_EQ(ask(Request::ProfileSave, profile("Ann", "secret", "I play on Sundays")), "ok#");
    const std::string saved = ask(Request::ProfileRead, {{"nick", "Ann"}, {"labelinforead", "0"}});
    // The read-back tokens sit one place after their kProfileFields index: the name at 1, and the
    // value set at index 9 at 10.
    const Tokens fields = segmentFields(firstSegment(saved).value_or(""), kProfileFieldSeparator);
    ASSERT_EQ(fields.size(), 16u) << saved;
    EXPECT_EQ(fields[1], "Anna");
    EXPECT_EQ(fields[3], "I play on Sundays");
    EXPECT_EQ(fields[10], "@anna_cards");
    EXPECT_EQ(fields[14], "");

    // An unknown nick is refused rather than answered with an empty profile.
    EXPECT_EQ(ask(Request::ProfileRead, {{"nick", "Nobody"}, {"labelinforead", "0"}}), "no#");
}

TEST_P(ClubServerTest, QivsLeaveOnlyByTheOwnersHandAndTransfersAreWhole) {
    ASSERT_EQ(registerAccount("Ann", "secret"), "ok#");
    ASSERT_EQ(registerAccount("Bob", "hunter2"), "ok#");
    // A credit moves the owner's own Qivs by a signed amount. Here only negative amounts, that is
    // payments within the balance, are accepted.
    const auto credit = [&](const std::string& nick, const std::string& password, const std::string& amount) {
        return ask(Request::QivsCredit, {{"nick", nick}, {"pw", password}, {"labelqivsave", "0"}, {"R04", amount}});
    };
    const auto transfer = [&](const std::string& from, const std::string& password, const std::string& to,
                              const std::string& amount) {
        return client_->transfer(
            {{"labelqivmove", "0"}, {"nick", from}, {"pw", password}, {"to", to}, {"R04", amount}});
    };

    struct Case {
        const char* label;
        std::string reply;
        std::string expected;
        int ann;
        int bob;
    };
    // The replies are taken while the list is built, and list elements are initialized in order.
    // Each request therefore sees the balances left by the steps above it: 100 becomes 70 after
    // the payment, and then all 70 move to the other account.
    const std::vector<Case> steps{
        {"positive self-credit", credit("Ann", "secret", "50"), "no#", 100, 100},
        {"credit, wrong password", credit("Ann", "wrong1", "-10"), "no#", 100, 100},
        {"credit without a password",
         ask(Request::QivsCredit, {{"nick", "Ann"}, {"labelqivsave", "0"}, {"R04", "-10"}}), "no#", 100, 100},
        {"credit of another's Qivs", credit("Bob", "secret", "-10"), "no#", 100, 100},
        {"payment", credit("Ann", "secret", "-30"), "ok#", 70, 100},
        {"payment beyond the balance", credit("Ann", "secret", "-71"), "no#", 70, 100},
        {"transfer to a missing nick", transfer("Ann", "secret", "Nobody", "10"), "no$1#", 70, 100},
        {"transfer to oneself", transfer("Ann", "secret", "Ann", "10"), "no$1#", 70, 100},
        {"transfer beyond the balance", transfer("Ann", "secret", "Bob", "71"), "no$2#", 70, 100},
        {"transfer of nothing", transfer("Ann", "secret", "Bob", "0"), "no$2#", 70, 100},
        {"transfer, wrong password", transfer("Ann", "wrong1", "Bob", "10"), "no$3#", 70, 100},
        {"transfer", transfer("Ann", "secret", "Bob", "70"), "ok#", 0, 170},
    };
    // Transfer refusals carry a reason number: 1 for a missing receiver or oneself, 2 for an
    // amount of zero or one above the balance, and 3 for a wrong password.
    for (const auto& step : steps) {
        EXPECT_EQ(step.reply, step.expected) << step.label;
    }
    EXPECT_EQ(balance("Ann"), 0);
    EXPECT_EQ(balance("Bob"), 170);
    // An unknown nick gives no balance at all.
    EXPECT_EQ(balance("Nobody"), std::nullopt);
}

TEST_P(ClubServerTest, AccountGameKeepsWhatTheClientComputed) {
    ASSERT_EQ(registerAccount("Ann", "secret"), "ok#");
    // A new account's record reads as all zeros with a bare note.
    EXPECT_EQ(ask(Request::AccountGameRead, {{"nick", "Ann"}, {"pw", "secret"}, {"crdkirrabest", "0"}}),
              "ok$0 0 0 0 0 0 0 ##");
    EXPECT_EQ(ask(Request::AccountGameRead, {{"nick", "Ann"}, {"pw", "wrong1"}, {"crdkirrabest", "0"}}), "no#");

    // The client's charge before the first game, then its settlement after a result of +300.
    const Tokens fresh = accountGame("Ann", "secret");
    // The tokens start with an empty one, so kon is at index 1 and the rating at index 3.
    const int kon = std::stoi(fresh[1]);
    const double rating = *readRating(fresh[3]);
    const int n = kon + 1;
    // For a fresh record, kon and the rating are both 0, so n = 1 and the charge is (0 · (0 − 0) −
    // 2000) / 1 + 1/25 = −1999.96, as checked below.
    const double provisional = (kon * (rating - kon / 25.0) - 2000) / n + n / 25.0;
    ASSERT_EQ(writeAccountGame("Ann", "secret", {"1", "0", formatRating(provisional), "0", "0", "0", "0", "#"}), "ok#");
    EXPECT_EQ(accountGame("Ann", "secret")[3], "-1999.96");
    // Settling a +300 result adds (300 + 2000) / 1 back: −1999.96 + 2300 = 300.04.
    const double settled = *readRating(accountGame("Ann", "secret")[3]) + (300 + 2000) / 1.0;
    ASSERT_EQ(writeAccountGame("Ann", "secret", {"1", "0", formatRating(settled), "0", "1", "300", "7", "note"}),
              "ok#");
    // The whole record reads back with empty tokens at both ends; the server stores exactly what
    // the client computed.
    EXPECT_EQ(accountGame("Ann", "secret"), (Tokens{"", "1", "0", "300.04", "0", "1", "300", "7", "note", ""}));

    // Refused writes change nothing.
    EXPECT_EQ(writeAccountGame("Ann", "wrong1", {"9", "9", "9", "0", "9", "9", "9", "x"}), "no#");
    // A ses of 2 written over 0 would complete two cycles in one game, so the write is refused.
    EXPECT_EQ(writeAccountGame("Ann", "secret", {"9", "9", "9", "2", "9", "9", "9", "x"}), "no#")
        << "two cycles in one game";
    EXPECT_EQ(writeAccountGame("Ann", "secret", {"9", "9", "abc", "0", "9", "9", "9", "x"}), "no#");
    // None of the three refused writes touched the rating.
    EXPECT_EQ(accountGame("Ann", "secret")[3], "300.04");

    // The account list and place see only accounts that played.
    ASSERT_EQ(registerAccount("Bob", "hunter2", "Москва"), "ok#");
    ASSERT_EQ(registerAccount("Cid", "hunter3"), "ok#");
    ASSERT_EQ(writeAccountGame("Bob", "hunter2", {"2", "0", "512.5", "0", "2", "0", "0", "#"}), "ok#");
    // Only the two accounts with a written game are listed, highest rating first; the account that
    // never played is left out.
    const auto list = recordSegments(ask(Request::AccountList, {{"crdkirrakon", "0"}}), kRecordsPerReply);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(segmentFields(list[0]),
              (Tokens{"", "1", "Bob", "\xCC\xEE\xF1\xEA\xE2\xE0", "Russia", "1-001", "W", "512.5", ""}));
    EXPECT_EQ(segmentFields(list[1])[2], "Ann");
    // A rating of 300.04 ranks second behind 512.5, while 1000 would rank first.
    EXPECT_EQ(lastNumber(ask(Request::AccountPlace, {{"crdkirrarating", "300.04"}})), 2);
    EXPECT_EQ(lastNumber(ask(Request::AccountPlace, {{"crdkirrarating", "1000"}})), 1);
}

TEST_P(ClubServerTest, TopTenOrdersByScoreEarlierFirstAndFindsOwnEntries) {
    const std::vector<std::pair<std::string, int>> entries{{"Ann", 300}, {"Bob", 500}, {"Cid", 300}, {"Ann", 100},
                                                           {"Dan", 500}, {"Eve", 50},  {"Fay", 20},  {"Gus", 10},
                                                           {"Hal", 5},   {"Ivy", 1},   {"Jon", 0},   {"Kim", -5}};
    // Each value is the place the entry gets when it arrives, with ties going to the earlier
    // entry. The first 300 is first; 500 takes first place; the second 300 is third, behind 500
    // and the earlier 300; 100 is fourth; the second 500 is second, behind the first 500.
    const std::vector<int> placesOnArrival{1, 1, 3, 4, 2, 6, 7, 8, 9, 10, 11, 12};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string reply = writeRecord(63, entries[i].first, "Krasnodar", entries[i].second, "Hi_all!");
        EXPECT_TRUE(hasMarker(reply, "ok")) << reply;
        EXPECT_EQ(lastNumber(reply), placesOnArrival[i]) << entries[i].first;
    }
    // All twelve entries are kept, and category 163 stays empty.
    EXPECT_EQ(categoryCount(63), 12);
    EXPECT_EQ(categoryCount(163), 0);

    // Only ten of the twelve entries are returned, ordered by score with the earlier entry first
    // on a tie. A nick with two entries appears twice.
    const auto rows = recordSegments(ask(Request::TopTen, {{"gid", "63"}}), kRecordsPerReply);
    ASSERT_EQ(rows.size(), 10u);
    const std::vector<std::string> order{"Bob", "Dan", "Ann", "Cid", "Ann", "Eve", "Fay", "Gus", "Hal", "Ivy"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Tokens row = segmentFields(rows[i]);
        // Each row has 12 tokens: place at 1, nick at 4, country at 5, city at 6, R7 at 7, R8 at
        // 8, and R10 at 10.
        ASSERT_EQ(row.size(), 12u) << rows[i];
        EXPECT_EQ(row[1], std::to_string(i + 1));
        EXPECT_EQ(row[4], order[i]);
        EXPECT_EQ(row[5], "Russia");
        EXPECT_EQ(row[6], "Krasnodar");
        EXPECT_EQ(row[7], "W");
        EXPECT_EQ(row[8], "5.7f");
        EXPECT_EQ(row[10], "Hi_all!") << "R10 without the star it came with";
    }

    // Own entries are matched by both nick and city: the 300 is found at place 3 and the 100 at
    // place 5, and the same nick with another city finds nothing.
    const auto own = recordSegments(ask(Request::OwnEntry, {{"gid", "63"}, {"nick", "Ann"}, {"city", "Krasnodar"}}),
                                    kRecordsPerReply);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(segmentFields(own[0])[1], "3");
    EXPECT_EQ(segmentFields(own[0])[3], "300");
    EXPECT_EQ(segmentFields(own[1])[1], "5");
    EXPECT_TRUE(
        recordSegments(ask(Request::OwnEntry, {{"gid", "63"}, {"nick", "Ann"}, {"city", "Sochi"}}), kRecordsPerReply)
            .empty());
    // A category with no entries is answered with a bare hash.
    EXPECT_EQ(ask(Request::TopTen, {{"gid", "163"}}), "#");
}

TEST_P(ClubServerTest, CycleRecordPaysItsRewardOncePerCompletedCycle) {
    for (const auto& [nick, password] : std::vector<std::pair<std::string, std::string>>{
             {"Ann", "secret"}, {"Bob", "hunter2"}, {"Cid", "hunter3"}, {"Dan", "hunter4"}}) {
        ASSERT_EQ(registerAccount(nick, password), "ok#");
    }
    // Writes a record with 25 games and the given ses; raising ses by one marks one more completed
    // cycle.
    const auto completeCycle = [&](const std::string& nick, const std::string& password, const std::string& ses) {
        return writeAccountGame(nick, password, {"25", "400", "16", ses, "0", "0", "0", "#"});
    };
    ASSERT_EQ(completeCycle("Ann", "secret", "1"), "ok#");
    ASSERT_EQ(completeCycle("Bob", "hunter2", "1"), "ok#");

    // First place pays 25 (100 → 125). Sending the same cycle again pays nothing, and third place
    // pays 10 (100 → 110).
    EXPECT_EQ(writeRecord(kAccountCategory, "Ann", "Krasnodar", 400), "ok$1#");
    EXPECT_EQ(balance("Ann"), 125);
    EXPECT_EQ(writeRecord(kAccountCategory, "Ann", "Krasnodar", 400), "ok$2#") << "a replay";
    EXPECT_EQ(balance("Ann"), 125);
    EXPECT_EQ(writeRecord(kAccountCategory, "Bob", "Krasnodar", 350), "ok$3#");
    EXPECT_EQ(balance("Bob"), 110);
    // No reward is paid without a completed cycle, or outside the account category.
    EXPECT_EQ(writeRecord(kAccountCategory, "Cid", "Krasnodar", 900), "ok$1#") << "no cycle completed";
    EXPECT_EQ(balance("Cid"), 100);
    EXPECT_EQ(writeRecord(63, "Bob", "Krasnodar", 900), "ok$1#") << "not the account category";
    EXPECT_EQ(balance("Bob"), 110);

    // A cycle entered below the tenth place is spent: sending a better record later pays nothing.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(hasMarker(writeRecord(kAccountCategory, "Guest", "Sochi", 800), "ok"));
    ASSERT_EQ(completeCycle("Dan", "hunter4", "1"), "ok#");
    // With 400, 400, 350, 900 and seven 800s already entered, a score of 10 comes twelfth. That
    // spends the cycle, so the 5000 sent afterwards takes first place yet pays nothing.
    EXPECT_EQ(writeRecord(kAccountCategory, "Dan", "Krasnodar", 10), "ok$12#");
    EXPECT_EQ(writeRecord(kAccountCategory, "Dan", "Krasnodar", 5000), "ok$1#");
    EXPECT_EQ(balance("Dan"), 100);
    // For the second cycle, 5000 ties the earlier 5000 and is placed second, which pays 10 (100 →
    // 110).
    ASSERT_EQ(completeCycle("Dan", "hunter4", "2"), "ok#");
    EXPECT_EQ(writeRecord(kAccountCategory, "Dan", "Krasnodar", 5000), "ok$2#");
    EXPECT_EQ(balance("Dan"), 110);
}

TEST_P(ClubServerTest, StatisticsAddUpTheCounters) {
    const auto read = [&] {
        // Reads the single statistics segment of category 63 and splits it into tokens.
        return segmentFields(recordSegments(ask(Request::StatisticsRead, {{"gid", "63"}}), 1).at(0));
    };
    // The layout is: starts, starts with stat2 set, likes, the last liked nick, and then the game
    // counters.
    Tokens expected{"", "0", "0", "0", "#", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "#", ""};
    EXPECT_EQ(read(), expected);

    EXPECT_TRUE(statisticsAccepted(ask(Request::StatisticsStart, {{"gid", "63"}, {"stat1", "1"}, {"stat2", "1"}})));
    EXPECT_TRUE(statisticsAccepted(ask(Request::StatisticsStart, {{"gid", "63"}, {"stat1", "1"}, {"stat2", "0"}})));
    EXPECT_TRUE(statisticsAccepted(ask(Request::Like, {{"gid", "63"}, {"stat3", "1"}, {"stat4", "Ann"}})));
    EXPECT_TRUE(statisticsAccepted(ask(Request::Like, {{"gid", "63"}, {"stat3", "1"}, {"stat4", "Bob"}})));
    std::vector<BodyField> game{{"gid", "63"}};
    const std::vector<std::string> counters{"1", "1", "120", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    // game[0] is the gid, followed by R1 to R12 with the counter values.
    for (int i = 0; i < kGameCounters; ++i) game.push_back({"R" + std::to_string(i + 1), counters[i]});
    EXPECT_TRUE(statisticsAccepted(ask(Request::GameStatistics, game)));
    EXPECT_TRUE(statisticsAccepted(ask(Request::GameStatistics, game)));
    // game[4] is R4. Setting it to −50 would lower a counter, so the whole body is refused and the
    // totals stay as they were after two games.
    game[4].value = "-50";
    EXPECT_EQ(ask(Request::GameStatistics, game), "no#") << "a counter that would go down";

    // Two starts with stat2 set on one of them, two likes with the later nick kept, and two games
    // whose third counter sums to 2 · 120 = 240.
    expected[1] = "2";
    expected[2] = "1";
    expected[3] = "2";
    expected[4] = "Bob";
    expected[5] = "2";
    expected[6] = "2";
    expected[7] = "240";
    EXPECT_EQ(read(), expected);
    // Category 163 is untouched by all of the above.
    EXPECT_EQ(segmentFields(recordSegments(ask(Request::StatisticsRead, {{"gid", "163"}}), 1).at(0))[1], "0");
}

TEST_P(ClubServerTest, NothingIsLostWhenTheServerIsKilledAndStartedAgain) {
    ASSERT_EQ(registerAccount("Ann", "secret"), "ok#");
    ASSERT_EQ(ask(Request::ProfileSave, profile("Ann", "secret", "still here")), "ok#");
    ASSERT_EQ(writeAccountGame("Ann", "secret", {"3", "0", "12.5", "0", "3", "40", "0", "#"}), "ok#");
    ASSERT_TRUE(hasMarker(writeRecord(63, "Ann", "Krasnodar", 300), "ok"));
    ASSERT_TRUE(statisticsAccepted(ask(Request::StatisticsStart, {{"gid", "63"}, {"stat1", "1"}, {"stat2", "1"}})));

    // Every kind of stored data is written first, and then the same database is reopened by a new
    // server process.
    restartServer();
    EXPECT_FALSE(hasMarker(ask(Request::Login, {{"nick", "Ann"}, {"pw", "secret"}, {"label0", "0"}}), "no"));
    EXPECT_EQ(accountGame("Ann", "secret")[3], "12.5");
    EXPECT_NE(ask(Request::ProfileRead, {{"nick", "Ann"}, {"labelinforead", "0"}}).find("still here"),
              std::string::npos);
    EXPECT_EQ(categoryCount(63), 1);
    EXPECT_EQ(segmentFields(recordSegments(ask(Request::StatisticsRead, {{"gid", "63"}}), 1).at(0))[1], "1");
    // The earlier account still blocks a second registration of its nick.
    EXPECT_EQ(registerAccount("Ann", "secret"), "is#");
}

TEST_P(ClubServerTest, CarriesOnWhenTheDatabaseServerRestarts) {
    // Only PostgreSQL has a server to restart. The running service must reconnect and keep
    // answering both reads and writes.
    if (GetParam() == Backend::Sqlite) GTEST_SKIP() << "an SQLite file has no server to restart";
    ASSERT_EQ(registerAccount("Ann", "secret"), "ok#");
    ASSERT_TRUE(restartDatabaseServer());
    EXPECT_EQ(balance("Ann"), 100);
    EXPECT_EQ(registerAccount("Bob", "hunter2"), "ok#");
    EXPECT_EQ(memberCount(), 2);
}

TEST_P(ClubServerTest, AdministratorTopUpReachesTheRunningClub) {
    ASSERT_EQ(registerAccount("Ann", "secret"), "ok#");
    // The tool writes to the same database while the club is running and prints the new balance:
    // 100 + 250 = 350.
    const ToolRun topUp = runServiceTool(
        {QStringLiteral("--db"), database_, QStringLiteral("--credit"), QStringLiteral("Ann"), QStringLiteral("250")});
    EXPECT_EQ(topUp.exitCode, 0) << topUp.errors.toStdString();
    EXPECT_EQ(topUp.output.trimmed(), QStringLiteral("350"));
    EXPECT_EQ(balance("Ann"), 350);

    // Taking back 400 would leave the balance below zero, so the tool exits with 1 and the balance
    // stays at 350.
    const ToolRun takeBack = runServiceTool(
        {QStringLiteral("--db"), database_, QStringLiteral("--credit"), QStringLiteral("Ann"), QStringLiteral("-400")});
    EXPECT_EQ(takeBack.exitCode, 1);
    EXPECT_EQ(balance("Ann"), 350);

    const ToolRun unknown = runServiceTool(
        {QStringLiteral("--db"), database_, QStringLiteral("--credit"), QStringLiteral("Nobody"), QStringLiteral("5")});
    EXPECT_EQ(unknown.exitCode, 1);
    // The failure for an unknown nick is reported on exactly one non-empty line.
    EXPECT_EQ(unknown.errors.trimmed().count(u'\n'), 0) << "one line";
    EXPECT_FALSE(unknown.errors.trimmed().isEmpty());
}

// Whatever arrives, the answer is a plain refusal and the club's data stay as they were.
TEST_P(ClubServerTest, DamagedBodiesAreRefusedAndChangeNothing) {
    ASSERT_EQ(registerAccount("Ann", "secret"), "ok#");
    ASSERT_TRUE(hasMarker(writeRecord(63, "Ann", "Krasnodar", 300), "ok"));
    // The bodies are posted raw, past the request table: empty, binary, doubled separators,
    // missing fields, a transfer to oneself, exponent and overflowing numbers, bad escapes,
    // spaces, repeated keys, mixed labels, and empty keys.
    const std::vector<std::pair<QString, QByteArray>> bodies{
        {"/account", ""},
        {"/account", QByteArray("\x00\x01\x02\xFF\xFE", 5)},
        {"/account", "nick=Ann&&pw=secret&&label0=0&&label1=0"},
        {"/account", "nick=Eve&pw=secret&city=A&country1=B&country2=C&sex=W&email=e&dater=1&R04=x&R05=0&R06=0"},
        {"/account", "nick=Ann&pw=secret&labelqivmove=0&to=Ann&R04=1e9"},
        {"/account", "nick=Ann&pw=secret&crdkirrakon=1&crdkirrabest=0"},
        {"/account", "labelqivsave=0&nick=Ann&pw=secret&R04=-99999999999999999999"},
        {"/account", "nick=%FF%FE%00&&labelqivread=0"},
        {"/records", "gid=63&nick=Ann&city=Krasnodar&country=Russia&score=1e3&R10=#*"},
        {"/records", "gid=63&nick=Ann&city=Krasnodar&country=Russia&score=300&R10=a$b*"},
        {"/records", "gid=63&nick=Ann&city=Kras nodar&country=Russia&score=300&R10=#*"},
        {"/records", "rgid=63&rgid=64"},
        {"/stats", "gid=63&stat1=1&stat2=1&stat3=1&stat4=Ann"},
        {"/stats", "gid=63&stat3=1&stat4=A nn"},
        {"/tournament", "readtable1063=0&&gid=64"},
        {"/tournament", "tourresult=0&key=&num=1&nick1=Ann&nick2=Ann&result1=5"},
    };
    for (const auto& [path, body] : bodies) {
        const HttpReply reply = client_->post(path, body);
        // Even a refusal comes back with status 200; the refusal itself is in the body.
        EXPECT_EQ(reply.status, 200) << path.toStdString() << " " << body.toStdString();
        EXPECT_EQ(reply.body, "no#") << path.toStdString() << " " << body.toStdString();
    }
    // The single account, the single record, the starting balance and the zero statistics are
    // exactly as set before.
    EXPECT_EQ(memberCount(), 1);
    EXPECT_EQ(categoryCount(63), 1);
    EXPECT_EQ(balance("Ann"), 100);
    EXPECT_EQ(segmentFields(recordSegments(ask(Request::StatisticsRead, {{"gid", "63"}}), 1).at(0))[1], "0");
}

// Each test runs once per backend, with backendName supplying the suffix of its name.
INSTANTIATE_TEST_SUITE_P(Backends, ClubServerTest, testing::Values(Backend::Sqlite, Backend::Postgres), backendName);

}  // namespace
}  // namespace kirra::service
