// Two programs play network games over loopback, each started headless as a script would.
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "deal_records.h"

#include <functional>

namespace {

using Json = nlohmann::json;
using kirra::mirroredDeal;
using kirra::readDealRecords;

// Starts a program; the environment draws offscreen.
std::unique_ptr<QProcess> startProgram(const QStringList& arguments) {
    // The process is started without waiting; the caller owns it and decides how long to wait for
    // its output or its end.
    auto program = std::make_unique<QProcess>();
    program->setProgram(KIRRA_PROGRAM);
    program->setArguments(arguments);
    program->start();
    return program;
}

// The port a serving program prints on its first line.
int servedPort(QProcess& server) {
    // Waits up to 30 seconds for the first output; 0 is returned for silence or any other first
    // line, and the tests reject it through ASSERT_GT.
    if (!server.waitForReadyRead(30000)) return 0;
    const QByteArray line = server.readLine().trimmed();
    // The port follows the 13-character prefix "listening on ", so "listening on 5123" yields
    // 5123; text that is no number gives 0 from toInt.
    return line.startsWith("listening on ") ? line.mid(13).toInt() : 0;
}

// Polls every 50 ms until the condition holds or ms milliseconds pass; the condition is tested
// before the deadline, so one that is true at expiry still counts.
bool waitUntil(const std::function<bool()>& condition, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    return true;
}

TEST(TwoPrograms, TwoProgramsPlayTheSameGamesDealByDeal) {
    QTemporaryDir dir;
    const QString serverRecords = dir.filePath("server.jsonl"), clientRecords = dir.filePath("client.jsonl");
    // Port 0 is passed to the serving program, and the port it actually listens on is read back
    // from its first line.
    auto server = startProgram({"--demo", "2", "--serve", "0", "--as", "Hosting", "--data-dir", dir.filePath("s"),
                                "--records", serverRecords});
    const int port = servedPort(*server);
    ASSERT_GT(port, 0);
    auto client = startProgram({"--demo", "2", "--join", QString("127.0.0.1:%1").arg(port), "--as", "Joining",
                                "--data-dir", dir.filePath("c"), "--records", clientRecords});
    // The client runs both games and gets 240 seconds; the server then gets a further 60 seconds
    // to end.
    ASSERT_TRUE(client->waitForFinished(240000)) << client->readAllStandardError().toStdString();
    ASSERT_TRUE(server->waitForFinished(60000)) << server->readAllStandardError().toStdString();
    EXPECT_EQ(client->exitCode(), 0) << client->readAllStandardError().toStdString();
    EXPECT_EQ(server->exitCode(), 0) << server->readAllStandardError().toStdString();

    const auto served = readDealRecords(serverRecords), joined = readDealRecords(clientRecords);
    ASSERT_EQ(served.size(), joined.size());
    ASSERT_GE(served.size(), 2u);
    // Each record the client wrote must equal the server's record of the same deal once
    // mirroredDeal is applied to it.
    for (std::size_t i = 0; i < served.size(); ++i) EXPECT_EQ(mirroredDeal(served[i]), joined[i]) << "record " << i + 1;
    // The last record belongs to game 2 and marks the game over, so both demo games were played
    // out.
    EXPECT_EQ(served.back()["game"], 2);
    EXPECT_TRUE(served.back()["gameOver"].get<bool>());

    // Each program kept its network club and history: the member with two games.
    QFile club(dir.filePath("s/Kirra.net"));
    ASSERT_TRUE(club.open(QIODevice::ReadOnly));
    const QByteArray first = club.readLine();
    EXPECT_TRUE(first.startsWith("Hosting ")) << first.toStdString();
    // The seven characters from column 30 of the first club line hold the member's game count,
    // right-aligned.
    EXPECT_EQ(first.mid(30, 7), QByteArray("      2"));
    QFile history(dir.filePath("c/History/Kirra_I0001.hst"));
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    // The first history line holds from character 15 the players, the program's own nick first.
    EXPECT_TRUE(history.readLine().mid(15, 51).startsWith("Joining/Hosting"));
}

TEST(TwoPrograms, APeerLostMidGameEndsTheOtherRunWithAClearLine) {
    QTemporaryDir dir;
    auto server = startProgram({"--demo", "1", "--serve", "0", "--data-dir", dir.filePath("s")});
    const int port = servedPort(*server);
    ASSERT_GT(port, 0);
    auto client = startProgram({"--demo", "1", "--join", QString("127.0.0.1:%1").arg(port), "--data-dir",
                                dir.filePath("c"), "--records", dir.filePath("client.jsonl")});
    // Once the client has finished a deal, it goes away without a word.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(dir.filePath("client.jsonl")).size() > 0; }, 120000));
    client->kill();
    client->waitForFinished();
    ASSERT_TRUE(server->waitForFinished(60000));
    // The client was killed without a word, so the server has to notice the dropped connection
    // itself and end with a non-zero code.
    EXPECT_NE(server->exitCode(), 0);
    EXPECT_TRUE(server->readAllStandardError().contains("interrupted the game"));
}

}  // namespace
