// Account games played headless for a club account, as a script would start them, against the
// club server we ship.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

#include "data/history_file.h"
#include "online/online_club.h"
#include "service_process.h"

namespace kirra {
namespace {

// Outcome of one run of the program: exitCode stays -1 when the run timed out or did not exit
// normally, and errors holds what it wrote to standard error.
struct ProgramRun {
    int exitCode = -1;
    QString errors;
};

ProgramRun runProgram(const QStringList& arguments) {
    QProcess program;
    program.start(KIRRA_PROGRAM, arguments);
    ProgramRun run;
    // A run gets up to 240 seconds; on time-out the process is killed and the default run, code -1
    // with no errors, is returned.
    if (!program.waitForFinished(240'000)) {
        program.kill();
        return run;
    }
    // A crash maps to -1, so it can never pass for the exit codes 0 or 3 the tests expect.
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

class AccountGames : public testing::Test {
protected:
    // Each test starts its own server on a fresh database in a temporary folder, and the helper
    // client is pointed at it before the account is registered through the club.
    void SetUp() override {
        ASSERT_TRUE(server.start({"--db", folder.filePath("club.sqlite")})) << "kirra-service did not start";
        client.setEndpoints(endpointsUnder(server.url().toStdString()));
        TQivUser user;
        user.nick = "Runner";
        user.pw = "secret1";
        user.city = "Tver";
        user.country1 = "Russia";
        user.country2 = "1-001";
        user.email = "runner@mail.test";
        user.dateR = "13.12.2026";
        ASSERT_EQ(club.registerAccount(user), RegisterResult::Created);
    }

    // Arguments for a headless run of the given number of demo games against this server, logged
    // in as nick:password, keeping its data under the test folder.
    QStringList demo(int games, const QString& login) const {
        return {"--demo", QString::number(games), "--service", server.url(), "--login", login,
                "--data-dir", folder.filePath("data")};
    }

    QTemporaryDir folder;
    service::ServiceProcess server;
    ServiceClient client{{}};
    OnlineClub club{client};
};

TEST_F(AccountGames, EachGameIsChargedAndSettledAndItsResultWritten) {
    const ProgramRun run = runProgram(demo(2, "Runner:secret1"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const auto game = club.accountGameRead("Runner", "secret1");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->kon, 2);
    EXPECT_EQ(game->konL, 2) << "both games settled into the running cycle";

    QFile history(folder.filePath("data/History/Kirra_I0001.hst"));
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    const auto rows = readHistoryRows(history.readAll().toStdString());
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2U);
    int sum = 0;
    for (const HistoryRow& row : *rows) {
        EXPECT_EQ(row.kind, HistoryKind::Account);
        EXPECT_EQ(row.players, "Runner");
        // Each history row holds one game's result as text; their sum is checked against the
        // account's score below.
        sum += std::stoi(row.result);
    }
    EXPECT_EQ(game->score, sum) << "the cycle's score is the sum of its games";
    // The rating is the mean result per game plus one point per 25 games.
    EXPECT_NEAR(game->rating, sum / 2.0 + 2.0 / 25, 1e-6);
    // The last row keeps the rating as text with two decimals and a comma, so a rating of 15.08 is
    // written 15,08.
    EXPECT_EQ(rows->back().rating, QString::number(game->rating, 'f', 2).replace('.', ',').toStdString());

    const auto statistics = club.statisticsRead(kGameNumber);
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->statX[0], 2) << "every finished game is counted";
}

TEST_F(AccountGames, ALoginTheClubRefusesEndsTheRunWithOneLine) {
    // A wrong password must end the run with exit code 3 and a line naming the refused login.
    const ProgramRun refused = runProgram(demo(1, "Runner:wrong11"));
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_TRUE(refused.errors.contains("did not log Runner in")) << refused.errors.toStdString();

    // With the server stopped the login cannot be checked at all; the run must still end with code
    // 3 and write no history.
    server.stop();
    const ProgramRun unreachable = runProgram(demo(1, "Runner:secret1"));
    EXPECT_EQ(unreachable.exitCode, 3) << unreachable.errors.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath("data/History/Kirra_I0001.hst"))) << "no game was played";
}

}  // namespace
}  // namespace kirra
