/*
 * Tests the rated account game: the record arithmetic that charges a game before play and settles
 * it afterwards, and the steps that read and write that record over HTTP, asking the player
 * whether to retry. A fake HTTP responder answers each path with the replies a test queues and
 * otherwise with a 500, so each test scripts the service's replies in order. The tests then check
 * the posted bodies, the sounds, waits, questions and notices, and the final account state. The
 * charge writes a provisional record, the settlement reads it back fresh and writes the result,
 * and finishing a cycle posts the score to the records table and may read the balance again.
 */
#include "online/account_games.h"

#include <gtest/gtest.h>

#include <deque>
#include <numeric>
#include <vector>

#include "tests/packs/http_responder.h"

namespace kirra {
namespace {

// Builds a record with only the game count, rating, cycle position and cycle score set.
TQivGame record(int kon, double rating, int konL = 0, int score = 0) {
    TQivGame game;
    game.kon = kon;
    game.rating = rating;
    game.konL = konL;
    game.score = score;
    return game;
}

TEST(AccountGameArithmetic, TheWorkedExamples) {
    struct Row {
        const char* what;
        TQivGame before;
        int result;
        double provisional;
        double settled;
    };
    // First game: the charge counts it as -2000, so the rating is -2000/1 + 1/25 = -1999.96, and
    // settling with 300 gives 300 + 0.04 = 300.04. After 24 games at 10.96 the results sum to
    // (10.96 - 24/25) × 24 = 240; the charge gives (240 - 2000)/25 + 1 = -69.4, and a result of 35
    // gives 275/25 + 1 = 12.
    const Row rows[] = {
        {"the first game ever", record(0, 0.0), 300, -1999.96, 300.04},
        {"the 25th game", record(24, 10.96, 24), 35, -69.4, 12.0},
    };
    for (const Row& row : rows) {
        // The charge adds the game and clears the cycle fields, which is why the settlement below
        // is given the cycle position from before the charge.
        const TQivGame charged = chargedRecord(row.before);
        EXPECT_EQ(charged.kon, row.before.kon + 1) << row.what;
        EXPECT_NEAR(charged.rating, row.provisional, 1e-9) << row.what;
        EXPECT_EQ(charged.konL, 0) << row.what;
        EXPECT_EQ(charged.score, 0) << row.what;
        const TQivGame settled = settledRecord(charged, row.result, row.before.konL, 0);
        EXPECT_NEAR(settled.rating, row.settled, 1e-9) << row.what;
        EXPECT_EQ(settled.kon, row.before.kon + 1) << row.what;
    }
}

TEST(AccountGameArithmetic, TheRatingIsTheAverageResultPlusExperience) {
    const std::vector<int> results{300, -120, 45, 0, -2000, 815, 35, -5, 260, 90, -333, 12};
    TQivGame game;
    // Each game is charged and then settled, passing the cycle position that the previous
    // settlement left.
    for (const int result : results) game = settledRecord(chargedRecord(game), result, game.konL, 0);
    const double n = static_cast<double>(results.size());
    // The results sum to -901, so the rating should be -901/12 + 12/25.
    EXPECT_NEAR(game.rating, std::accumulate(results.begin(), results.end(), 0) / n + n / 25, 1e-9);
    EXPECT_EQ(game.kon, static_cast<int>(results.size()));
}

TEST(AccountGameArithmetic, TheCycle) {
    TQivGame charged = chargedRecord(record(60, 1.0, 0, 0));
    charged.sessions = 2;
    charged.best = 700;
    struct Row {
        int konL;
        int cycleScore;
        int expectedKonL, expectedScore, expectedSessions, expectedBest;
    };
    // Below 24 the cycle moves on by one and takes the given score; at 24 the game closes the
    // cycle, clearing it, adding a session and keeping the larger of the old best and the cycle
    // score.
    const Row rows[] = {
        {0, 40, 1, 40, 2, 700},
        {23, 640, 24, 640, 2, 700},
        {24, 910, 0, 0, 3, 910},  // the 25th game closes the cycle
        {24, 500, 0, 0, 3, 700},  // a weaker cycle keeps the best
    };
    for (const Row& row : rows) {
        const TQivGame settled = settledRecord(charged, 10, row.konL, row.cycleScore);
        EXPECT_EQ(settled.konL, row.expectedKonL) << row.konL;
        EXPECT_EQ(settled.score, row.expectedScore) << row.konL;
        EXPECT_EQ(settled.sessions, row.expectedSessions) << row.konL;
        EXPECT_EQ(settled.best, row.expectedBest) << row.konL;
    }
}

TEST(AccountGameArithmetic, RewardsOfTheAccountTable) {
    // Place 1 earns 25, places 2 to 10 earn 10, and every other place earns nothing, zero and
    // negatives included.
    const std::pair<int, int> rows[] = {{1, 25}, {2, 10}, {10, 10}, {11, 0}, {0, 0}, {-1, 0}};
    for (const auto& [place, reward] : rows) EXPECT_EQ(cycleReward(place), reward) << place;
}

// What the steps asked of the player.
struct PlayerSide {
    std::vector<SoundId> sounds;
    std::vector<int> waits;
    std::vector<AccountQuestion> questions;
    std::vector<AccountNotice> notices;
    std::deque<bool> answers;

    AccountGameUi ui() {
        return {
            [this](SoundId sound) { sounds.push_back(sound); },
            [this](int ms) { waits.push_back(ms); },
            [this](AccountQuestion question) {
                questions.push_back(question);
                // Answers are used in order; once they run out, every question is answered no.
                const bool yes = !answers.empty() && answers.front();
                if (!answers.empty()) answers.pop_front();
                return yes;
            },
            [this](AccountNotice notice) { notices.push_back(notice); },
        };
    }
};

class AccountGameSteps : public testing::Test {
protected:
    AccountGameSteps() {
        // Every test starts as a player for the rating, and the charge test below shows that a
        // game is charged only in this state.
        account.state = AccountState::PlayingForRating;
        account.user.nick = "Ann";
        account.user.pw = "secret";
        account.user.city = "Krasnodar";
        account.user.country1 = "Russia";
        account.user.sex = 'W';
        account.game.place = 4;
        // With no queued reply both paths fail with a 500, so a step only succeeds where a test
        // queues replies for it.
        server.serve("/account", {500, "down"});
        server.serve("/records", {500, "down"});
    }

    // The bodies posted to a path.
    QList<QByteArray> bodiesTo(const QString& path) const {
        QList<QByteArray> bodies;
        for (const HttpRequest& request : server.received())
            if (request.path == path) bodies << request.body;
        return bodies;
    }
    qsizetype writes() const {
        const auto bodies = bodiesTo("/account");
        // Of the /account bodies only record writes carry crdkirrakon=, so reads and balance
        // checks are not counted.
        return std::count_if(bodies.begin(), bodies.end(), [](const QByteArray& b) { return b.contains("crdkirrakon="); });
    }

    // Declared before the client because the client is built from the server's address, and
    // members are built in declaration order.
    HttpResponder server;
    ServiceClient client{endpointsUnder(server.address().toStdString())};
    OnlineClub club{client};
    OnlineAccount account;
    PlayerSide player;
};

TEST_F(AccountGameSteps, TheChargeIsWrittenAndTheLocalRecordKeepsWhatWasRead) {
    // The first reply answers the record read and the second answers the charge write.
    server.queue("/account", {200, "ok$24 700 10.96 3 24 880 0 ##"});
    server.queue("/account", {200, "ok#"});
    ASSERT_TRUE(startAccountGame(club, account, player.ui()));
    // The second /account body is the charge: 25 games, the -69.4 of the worked example, and the
    // cycle fields cleared.
    EXPECT_EQ(bodiesTo("/account").value(1),
              "nick=Ann&pw=secret&crdkirrakon=25&crdkirrabest=700&crdkirrarating=-69.4&crdkirrases=3&crdkirrakonl=0&"
              "crdkirrascore=0&crdkirraR1=0&crdkirraR2=#");
    // The local record keeps what was read, 24 games and cycle position 24 with score 880, not the
    // charged values; the settlement later takes its cycle position from here.
    EXPECT_EQ(account.game.kon, 24);
    EXPECT_EQ(account.game.konL, 24);
    EXPECT_EQ(account.game.score, 880);
    EXPECT_EQ(account.game.place, 4);
    EXPECT_TRUE(player.sounds.empty());
    EXPECT_EQ(account.state, AccountState::PlayingForRating);
}

TEST_F(AccountGameSteps, TheChargeTriesThreeTimesThenGivesUp) {
    EXPECT_FALSE(startAccountGame(club, account, player.ui()));
    // Each of the three failed tries plays the error sound, with waits of two and then three
    // seconds between them.
    EXPECT_EQ(player.sounds, std::vector<SoundId>(3, SoundId::WWrongs));
    EXPECT_EQ(player.waits, (std::vector<int>{2000, 3000}));
    EXPECT_EQ(player.notices, std::vector<AccountNotice>{AccountNotice::CouldNotConnect});
    // Giving up also logs the account out.
    EXPECT_EQ(account.state, AccountState::LoggedOut);
    EXPECT_EQ(server.requested().size(), 3);  // the record could not even be read
}

TEST_F(AccountGameSteps, AFailedChargeWriteIsRepeatedWithTheSameRecord) {
    // The read succeeds, then a refusal and a 503 fail two writes before the third is accepted.
    server.queue("/account", {200, "ok$0 0 0 0 0 0 0 ##"});
    server.queue("/account", {200, "no#"});
    server.queue("/account", {503, "busy"});
    server.queue("/account", {200, "ok#"});
    ASSERT_TRUE(startAccountGame(club, account, player.ui()));
    EXPECT_EQ(player.sounds, std::vector<SoundId>(2, SoundId::WWrongs));
    EXPECT_EQ(player.waits, (std::vector<int>{2000, 3000}));
    EXPECT_TRUE(player.notices.empty());
    const auto bodies = bodiesTo("/account");
    ASSERT_EQ(bodies.size(), 4);
    // A fresh record charges the first game at -1999.96, as in the worked example, and the
    // accepted repeat sends the very same body.
    EXPECT_TRUE(bodies[1].contains("crdkirrakon=1&") && bodies[1].contains("crdkirrarating=-1999.96&"));
    EXPECT_EQ(bodies[3], bodies[1]);
}

TEST_F(AccountGameSteps, OnlyAPlayerForTheRatingIsCharged) {
    account.state = AccountState::LoggedIn;
    EXPECT_FALSE(startAccountGame(club, account, player.ui()));
    // Not one request goes out, and the state stays as it was.
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_EQ(account.state, AccountState::LoggedIn);
}

TEST_F(AccountGameSteps, TheTwentyFifthGameClosesTheCycle) {
    account.game = record(24, 10.96, 24, 880);
    account.game.place = 4;
    // The read gives back the charged record with its cycle cleared; the cycle position 24 comes
    // from the local record.
    server.queue("/account", {200, "ok$25 700 -69.4 3 0 0 0 ##"});
    server.queue("/account", {200, "ok#"});
    EXPECT_EQ(settleAccountGame(club, account, player.ui(), 35, 910), Settlement::CycleCompleted);
    // Settling 35 on the charged record gives the rating 12 of the worked example, a fourth
    // session, and best 910 from the closed cycle.
    EXPECT_EQ(bodiesTo("/account").value(1),
              "nick=Ann&pw=secret&crdkirrakon=25&crdkirrabest=910&crdkirrarating=12&crdkirrases=4&crdkirrakonl=0&"
              "crdkirrascore=0&crdkirraR1=0&crdkirraR2=#");
    EXPECT_NEAR(account.game.rating, 12.0, 1e-9);
    EXPECT_EQ(account.game.sessions, 4);
    EXPECT_EQ(account.game.konL, 0);
    EXPECT_EQ(account.game.place, 4);
    // After settling, the account is no longer playing for the rating but stays logged in.
    EXPECT_EQ(account.state, AccountState::LoggedIn);
    EXPECT_TRUE(player.questions.empty());
}

TEST_F(AccountGameSteps, AGameInsideTheCycleMovesItOn) {
    account.game = record(30, 5.0, 5, 100);
    server.queue("/account", {200, "ok$31 0 -60 1 0 0 0 ##"});
    server.queue("/account", {200, "ok#"});
    EXPECT_EQ(settleAccountGame(club, account, player.ui(), -40, 60), Settlement::Settled);
    EXPECT_EQ(account.game.konL, 6);
    EXPECT_EQ(account.game.score, 60);
    // The read rating -60 equals (S - 2000)/31 + 31/25, so settling puts the result in place of
    // the -2000 and lifts the rating by (result + 2000)/31; with -40 the lift is 1960/31.
    EXPECT_NEAR(account.game.rating, -60 + 1960.0 / 31, 1e-9);
}

TEST_F(AccountGameSteps, ASettlementThePlayerGivesUpKeepsTheCycleWhereItWas) {
    account.game = record(30, 5.0, 5, 100);
    // The first failure is answered yes and the second no, so two reads fail and nothing is ever
    // written.
    player.answers = {true, false};
    EXPECT_EQ(settleAccountGame(club, account, player.ui(), 50, 150), Settlement::Abandoned);
    EXPECT_EQ(player.questions, std::vector<AccountQuestion>(2, AccountQuestion::RepeatSettlement));
    EXPECT_EQ(server.requested().size(), 2);
    EXPECT_EQ(account.game.konL, 5);
    EXPECT_EQ(account.state, AccountState::LoggedIn);
}

TEST_F(AccountGameSteps, ARepeatedSettlementStartsFromAFreshRead) {
    account.game = record(30, 5.0, 5, 100);
    player.answers = {true};
    server.queue("/account", {200, "ok$31 0 -60 1 0 0 0 ##"});
    // The refused write brings one question, answered yes, and a fresh read before the second
    // write.
    server.queue("/account", {200, "no#"});
    server.queue("/account", {200, "ok$31 0 -60 1 0 0 0 ##"});
    server.queue("/account", {200, "ok#"});
    EXPECT_EQ(settleAccountGame(club, account, player.ui(), 40, 140), Settlement::Settled);
    EXPECT_EQ(player.questions.size(), 1u);
    EXPECT_EQ(writes(), 2);
    EXPECT_EQ(account.game.konL, 6);
    // The same arithmetic as above with a result of 40 gives -60 + 2040/31.
    EXPECT_NEAR(account.game.rating, -60 + 2040.0 / 31, 1e-9);
}

// A settlement whose reply was lost is not counted twice.
TEST_F(AccountGameSteps, ASettlementThatLandedIsNotWrittenAgain) {
    account.game = record(30, 5.0, 5, 100);
    player.answers = {true};
    server.queue("/account", {200, "ok$31 0 -60 1 0 0 0 ##"});
    server.queue("/account", {504, "gateway time-out"});
    // After the lost reply, the fresh read already shows cycle position 6 and score 140, and no
    // second write goes out.
    server.queue("/account", {200, "ok$31 0 5.806452 1 6 140 0 ##"});
    EXPECT_EQ(settleAccountGame(club, account, player.ui(), 40, 140), Settlement::Settled);
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(account.game.konL, 6);
}

TEST_F(AccountGameSteps, ARecordWithoutTheChargeIsNotSettled) {
    account.game = record(0, 0.0);
    // The read shows no games at all, and the settlement gives up without writing.
    server.queue("/account", {200, "ok$0 0 0 0 0 0 0 ##"});
    EXPECT_EQ(settleAccountGame(club, account, player.ui(), 40, 140), Settlement::Abandoned);
    EXPECT_EQ(writes(), 0);
}

TEST_F(AccountGameSteps, TheCycleEntryAndItsReward) {
    struct Row {
        const char* placeReply;
        int place;
        int reward;
        qsizetype balanceReads;
    };
    const Row rows[] = {
        {"ok$1#", 1, 25, 1},
        {"ok$10#", 10, 10, 1},
        {"ok$11#", 11, 0, 0},
    };
    for (const Row& row : rows) {
        // Reset on each row, so a changed balance shows that this row read it.
        account.user.r04 = 40;
        // The responder keeps every request across rows, so counts are compared as differences.
        const qsizetype before = server.requested().count("/account");
        server.queue("/records", {200, row.placeReply});
        server.queue("/account", {200, "ok$65#"});
        const CycleEntry entry = finishAccountCycle(club, account, player.ui(), 910);
        EXPECT_EQ(entry.place, row.place);
        EXPECT_EQ(entry.reward, row.reward);
        EXPECT_EQ(server.requested().count("/account") - before, row.balanceReads) << row.place;
        EXPECT_EQ(account.user.r04, row.balanceReads ? 65 : 40) << row.place;
        // Every score entry carries the player's nick, city, country, the score and the sex among
        // its fields.
        EXPECT_EQ(bodiesTo("/records").last(),
                  "gid=363&nick=Ann&city=Krasnodar&country=Russia&score=910&R7=W&R8=5.7f&R9=#&R10=#*");
    }
    EXPECT_TRUE(player.questions.empty());
}

TEST_F(AccountGameSteps, AFailedCycleEntryAsksWhetherToRepeat) {
    player.answers = {true, false};
    // Both entries fail with no queued reply; the first question is answered yes and the second
    // no, and no place comes back.
    EXPECT_EQ(finishAccountCycle(club, account, player.ui(), 910).place, std::nullopt);
    EXPECT_EQ(player.questions, std::vector<AccountQuestion>(2, AccountQuestion::RepeatCycleEntry));
    EXPECT_EQ(server.requested().count("/records"), 2);

    player.answers = {true};
    server.queue("/records", {200, "no#"});
    // A refused entry brings one more question; the repeat gets place 3, which is worth 10.
    server.queue("/records", {200, "ok$3#"});
    const CycleEntry entry = finishAccountCycle(club, account, player.ui(), 910);
    EXPECT_EQ(entry.place, 3);
    EXPECT_EQ(entry.reward, 10);
}

}  // namespace
}  // namespace kirra
