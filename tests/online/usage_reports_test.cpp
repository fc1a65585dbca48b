/*
 * Tests which usage counters a finished game produces, and what the start, like and game reports
 * send over HTTP to a local HttpResponder serving /stats.
 */
#include "online/usage_reports.h"

#include <gtest/gtest.h>

#include "tests/packs/http_responder.h"

namespace kirra {
namespace {

using Counters = std::array<int, kGameCounterCount>;

TEST(UsageReports, TheCountersOfAFinishedGame) {
    struct Row {
        GameMode mode;
        int result;
        bool seriesCompleted;
        Counters expected;
    };
    // Only a local game fills the first four counters: one game, a completed series, then the
    // result's size in the third when positive or the fourth when negative. The network server and
    // seat 1 each count one game in their own slot; the client and seat 2 count nothing.
    const Row rows[] = {
        {GameMode::Local, 35, false, {1, 0, 35, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {GameMode::Local, -120, true, {1, 1, 0, 120, 0, 0, 0, 0, 0, 0, 0, 0}},
        {GameMode::Local, 0, false, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {GameMode::NetworkServer, 35, true, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {GameMode::NetworkClient, 35, true, {}},
        {GameMode::TournamentSeat1, -5, false, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {GameMode::TournamentSeat2, -5, false, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(gameCounters(row.mode, row.result, row.seriesCompleted), row.expected)
            << static_cast<int>(row.mode) << " " << row.result;
}

class UsageReportsOverHttp : public testing::Test {
protected:
    HttpResponder server;
    // Declared after server, so the responder is listening and its port known when the client is
    // built.
    ServiceClient client{endpointsUnder(server.address().toStdString())};
    OnlineClub club{client};
};

TEST_F(UsageReportsOverHttp, AStartCountsTheInstallationOnce) {
    struct Row {
        const char* what;
        bool registered;
        std::string label;
        HttpAnswer answer;
        bool newlyRegistered;
        QByteArray body;  // empty: nothing sent
    };
    // stat2=1 goes only when not yet registered, and a start counts as new only on status 200 with
    // $1ok#. The label qzx sends nothing.
    const Row rows[] = {
        {"a new installation", false, "abc", {200, "$1ok#"}, true, "gid=63&stat1=1&stat2=1"},
        {"a known installation", true, "abc", {200, "$1ok#"}, false, "gid=63&stat1=1&stat2=0"},
        {"a refused count", false, "abc", {200, "no#"}, false, "gid=63&stat1=1&stat2=1"},
        {"a server error", false, "abc", {500, "$1ok#"}, false, "gid=63&stat1=1&stat2=1"},
        {"a test installation", false, "qzx", {200, "$1ok#"}, false, {}},
    };
    for (const Row& row : rows) {
        server.serve("/stats", row.answer);
        // The responder keeps every row's requests, so counting beforehand shows whether this row
        // sent one.
        const qsizetype before = server.received().size();
        EXPECT_EQ(reportStart(club, row.registered, row.label), row.newlyRegistered) << row.what;
        if (row.body.isEmpty()) {
            EXPECT_EQ(server.received().size(), before) << row.what;
        } else {
            ASSERT_EQ(server.received().size(), before + 1) << row.what;
            EXPECT_EQ(server.received().last().body, row.body) << row.what;
        }
    }
}

TEST_F(UsageReportsOverHttp, ALikeAndAGameReport) {
    server.serve("/stats", {200, "$1ok#"});
    EXPECT_TRUE(sendLike(club, "Константин_Великий"));
    // The expected stat4 holds twelve bytes, one per letter plus the underscore, so the rest of
    // the nick is cut off.
    EXPECT_EQ(server.received().last().body, "gid=63&stat3=1&stat4=" + QByteArray("\xCA\xEE\xED\xF1\xF2\xE0\xED\xF2\xE8\xED_\xC2"));
    reportGame(club, GameMode::Local, -45, true);
    EXPECT_EQ(server.received().last().body, "gid=63&R1=1&R2=1&R3=0&R4=45&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0");
    server.serve("/stats", {200, "no#"});
    EXPECT_FALSE(sendLike(club, "Ann"));
}

}  // namespace
}  // namespace kirra
