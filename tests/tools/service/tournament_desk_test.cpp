/*
 * Drives TournamentDesk directly, without HTTP: each body is decoded as the Tournament service
 * would decode it, then handed to the desk. The desk reads the time from a clock the test sets. A
 * report carrying the desk's key "K" switches the server state on, showing its greeting, for a
 * minute after the report.
 */
#include "tournament_desk.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kirra::service {
namespace {

// The game server's minute, on a clock the test sets.
TEST(TournamentDesk, TheServerIsOnForAMinuteAfterEachReport) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString error;
    const auto store = ClubStore::open(folder.filePath(QStringLiteral("club.sqlite")), &error);
    ASSERT_TRUE(store) << error.toStdString();
    PasswordHasher passwords;
    qint64 now = 1000000;
    // The clock lambda captures now by reference, so the loop below moves the desk's time by
    // assigning to now.
    TournamentDesk desk(*store, passwords, std::string("K"), [&] { return now; });
    const auto answer = [&](std::string_view body) {
        const auto request = decodeRequest(Service::Tournament, body);
        // A body that does not decode yields "<undecoded>", which matches no expected reply.
        return request ? desk.handle(*request, "127.0.0.1").text : std::string("<undecoded>");
    };
    const std::string state = "serverinforead=0&&gid=63";
    const std::string report = "tourserver=0&key=K&ip=127.0.0.1&port=27000&greeting=Hello";

    struct Step {
        qint64 at;
        bool reports;
        std::string state;
    };
    // A report at 1000000 keeps the state on through 1000060 and off from 1000061. A second report
    // at 1000090 keeps it on through 1000150 and off from 1000151.
    const std::vector<Step> steps{
        {1000000, false, "$N Server_is_off"}, {1000000, true, "$Y Hello"}, {1000060, false, "$Y Hello"},
        {1000061, false, "$N Server_is_off"}, {1000090, true, "$Y Hello"}, {1000150, false, "$Y Hello"},
        {1000151, false, "$N Server_is_off"},
    };
    for (const auto& step : steps) {
        now = step.at;
        if (step.reports) {
            // Later steps depend on this report being accepted, so a refusal stops the test.
            ASSERT_EQ(answer(report), "ok");
        }
        EXPECT_EQ(answer(state), step.state) << step.at;
    }
}

}  // namespace
}  // namespace kirra::service
