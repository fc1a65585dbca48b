// Two programs play a game at a table of the online tournament through the club server and the
// game server we ship, each started headless as a script would.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "deal_records.h"


#include "data/history_file.h"
#include "online/online_club.h"
#include "online/tournament_frames.h"
#include "service_process.h"
#include "tournament_process.h"

namespace kirra {
namespace {

using Json = nlohmann::json;

const QString kKey = QStringLiteral("tablekey");

std::unique_ptr<QProcess> startProgram(const QStringList& arguments) {
    auto program = std::make_unique<QProcess>();
    program->setProgram(KIRRA_PROGRAM);
    program->setArguments(arguments);
    program->start();
    return program;
}

class TournamentGame : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.start({"--db", folder.filePath("club.sqlite"), "--tournament-key", kKey}));
        client.setEndpoints(endpointsUnder(service.url().toStdString()));
        for (const char* nick : {"Alpha", "Bravo"}) {
            TQivUser user;
            user.nick = nick;
            user.pw = "secret1";
            user.city = "Tver";
            user.country1 = "Russia";
            user.country2 = "1-001";
            user.email = "player@mail.test";
            user.dateR = "13.12.2026";
            ASSERT_EQ(club.registerAccount(user), RegisterResult::Created);
        }
    }

    QStringList demo(const QString& nick) const {
        return {"--demo", "1", "--service", service.url(), "--login", nick + ":secret1", "--table", "3",
                "--data-dir", folder.filePath(nick), "--records", folder.filePath(nick + ".jsonl")};
    }

    QTemporaryDir folder;
    service::ServiceProcess service;
    tournament::TournamentProcess gameServer;
    ServiceClient client{{}};
    OnlineClub club{client};
};

TEST_F(TournamentGame, BothSeatsPlayTheSameGameAndTheClubScoresIt) {
    ASSERT_TRUE(gameServer.start(service.url(), kKey));
    // Bravo has a photo at the club; Alpha keeps it beside his history.
    QImage photo(40, 50, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(QDir().mkpath(folder.filePath("avatars")));
    ASSERT_TRUE(photo.save(folder.filePath("avatars/Bravo.jpg"), "JPG"));
    auto first = startProgram(demo("Alpha"));
    // Seat 1 is taken before the second program looks.
    ASSERT_TRUE(first->waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return club.readSeat(3, 1).value_or(TQivClient{}).nick == "Alpha"; }, 30000));
    auto second = startProgram(demo("Bravo"));
    ASSERT_TRUE(first->waitForFinished(300000)) << first->readAllStandardError().toStdString();
    ASSERT_TRUE(second->waitForFinished(60000)) << second->readAllStandardError().toStdString();
    EXPECT_EQ(first->exitCode(), 0) << first->readAllStandardError().toStdString();
    EXPECT_EQ(QImage(folder.filePath("Alpha/History/Bravo.bmp")).size(), photo.size()) << "the opponent's photo";
    EXPECT_FALSE(QFile::exists(folder.filePath("Alpha/History/Alpha.bmp"))) << "a player without a photo has none";
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();

    const auto seat1 = readDealRecords(folder.filePath("Alpha.jsonl"));
    const auto seat2 = readDealRecords(folder.filePath("Bravo.jsonl"));
    ASSERT_EQ(seat1.size(), seat2.size());
    ASSERT_GE(seat1.size(), 1u);
    for (std::size_t i = 0; i < seat1.size(); ++i) EXPECT_EQ(mirroredDeal(seat1[i]), seat2[i]) << "deal " << i + 1;
    EXPECT_TRUE(seat1.back()["gameOver"].get<bool>());
    // Table 3 plays the short game whatever the local rules.
    EXPECT_EQ(seat1.front()["rules"]["start500"], true);

    // The club took seat 1's report: one game each, margins of opposite sign.
    const auto alpha = club.tournamentRating({.nick = "Alpha"});
    const auto bravo = club.tournamentRating({.nick = "Bravo"});
    ASSERT_TRUE(alpha && bravo);
    EXPECT_EQ(alpha->kon, 1);
    EXPECT_EQ(bravo->kon, 1);
    EXPECT_EQ(alpha->score, -bravo->score);
    EXPECT_TRUE(club.readSeat(3, 1).value_or(TQivClient{}).vacant()) << "the table is free again";
    const auto top = club.tournamentTopTen(TournamentOrder::Games);
    ASSERT_TRUE(top);
    EXPECT_EQ((*top)[0].score, 1);
    EXPECT_EQ((*top)[1].score, 1);
    EXPECT_EQ((*top)[2].nick, "#");

    // Each program wrote its game into its history as a tournament game, with its own margin.
    for (const auto& [nick, margin] : {std::pair{"Alpha", alpha->score}, std::pair{"Bravo", bravo->score}}) {
        QFile history(folder.filePath(QString(nick) + "/History/Kirra_I0001.hst"));
        ASSERT_TRUE(history.open(QIODevice::ReadOnly)) << nick;
        const auto rows = readHistoryRows(history.readAll().toStdString());
        ASSERT_TRUE(rows) << nick;
        ASSERT_EQ(rows->size(), 1u) << nick;
        EXPECT_EQ(rows->front().kind, HistoryKind::Tournament) << nick;
        EXPECT_EQ(std::stoi(rows->front().result), margin) << nick;
    }
}

TEST_F(TournamentGame, NoGameServerOrALostOneEndsTheRunWithOneLine) {
    // The club lists no game server: no seat can be taken.
    const auto refused = startProgram(demo("Alpha"));
    ASSERT_TRUE(refused->waitForFinished(60000));
    EXPECT_NE(refused->exitCode(), 0);
    EXPECT_TRUE(refused->readAllStandardError().contains("cannot take a seat at tournament table 3"));

    ASSERT_TRUE(gameServer.start(service.url(), kKey));
    auto first = startProgram(demo("Alpha"));
    auto second = startProgram(demo("Bravo"));
    // Once a deal has been played, the game server goes away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile(folder.filePath("Alpha.jsonl")).size() > 0; }, 120000));
    gameServer.stop();
    ASSERT_TRUE(first->waitForFinished(60000));
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_NE(first->exitCode(), 0);
    EXPECT_TRUE(first->readAllStandardError().contains("Lost connection")) << first->readAllStandardError().toStdString();
}

TEST_F(TournamentGame, APlayerWhoLeavesEndsTheOthersGame) {
    ASSERT_TRUE(gameServer.start(service.url(), kKey));
    auto first = startProgram(demo("Alpha"));
    auto second = startProgram(demo("Bravo"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile(folder.filePath("Alpha.jsonl")).size() > 0; }, 120000));
    second->kill();
    ASSERT_TRUE(first->waitForFinished(60000));
    EXPECT_EQ(first->exitCode(), 3);
    const QByteArray said = first->readAllStandardError();
    EXPECT_TRUE(said.contains("Bravo has interrupted the game!")) << said.toStdString();
}

TEST_F(TournamentGame, AnOpponentsTimeOutEndsTheGame) {
    ASSERT_TRUE(gameServer.start(service.url(), kKey));
    auto first = startProgram(demo("Alpha"));
    // Bravo sits at seat 2 by hand and lets his clock run out once the cards are dealt.
    TQivClient bravo;
    bravo.nick = "Bravo";
    bravo.ip = "127.0.0.1";
    ASSERT_EQ(club.takeSeat(3, 2, SeatAction::Take, bravo, "secret1"), TakeSeatResult::Done);
    QTcpSocket seat2;
    seat2.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(gameServer.portBase() + 3));
    ASSERT_TRUE(seat2.waitForConnected(30000));
    seat2.write(QByteArray::fromStdString(frameText(connectText(2), 2)));
    // Seat 1's "begin" after the deal shows that Alpha's game is set up, with the opponent's name
    // read from the club; a time-out before that would find the seats already freed.
    QByteArray received;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        received += seat2.readAll();
        return received.startsWith('b') && received.indexOf("hbegin", kTournamentDealSize) >= 0;
    }, 120000)) << "no deal and begin came";
    seat2.write(QByteArray::fromStdString(frameText(kTimeOutText, 2)));
    seat2.waitForBytesWritten(30000);
    const bool finished = first->waitForFinished(60000);
    if (!finished) first->kill();
    ASSERT_TRUE(finished) << first->readAllStandardError().toStdString() << " / seat 2 got: "
                          << (received + seat2.readAll()).toStdString();
    EXPECT_EQ(first->exitCode(), 3);
    const QByteArray said = first->readAllStandardError();
    EXPECT_TRUE(said.contains("Bravo has run out of time!")) << said.toStdString();
}

}  // namespace
}  // namespace kirra
