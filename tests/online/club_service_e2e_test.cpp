/*
 * These end-to-end tests start the kirra-service program as a child process on a port the system
 * picks and read the port from its first output line. They then drive an OnlineClub through a
 * ServiceClient pointed at it. Each ClubService test gets a fresh database with two registered
 * members, Ann and Bob, and a start balance of 100, and the balances and places below are counted
 * from that. The tests cover registration, login, profiles, transfers and credits, account games
 * through one cycle, the top ten, statistics counters, downloads and configuration.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "online/account_games.h"
#include "online/online_club.h"
#include "online/usage_reports.h"

namespace kirra {
namespace {

// kirra-service on a port of the system's choice, with a fresh database in a temporary folder.
class RunningService {
public:
    // Any failure while starting leaves url_ empty, and each test checks that before use. Passing
    // "--port 0" lets the system choose a free port.
    explicit RunningService(const QStringList& extra = {}) {
        process_.setProgram(KIRRA_SERVICE);
        process_.setArguments(QStringList{"--port", "0", "--db", folder_.filePath("club.sqlite")} + extra);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start();
        if (!process_.waitForStarted(30'000)) return;
        // Waits until a whole line of output can be read. The loop also ends without one if the
        // process stops or 30 seconds pass in silence, and then the prefix check below leaves url_
        // empty.
        while (!process_.canReadLine() && process_.waitForReadyRead(30'000)) {
        }
        const QByteArray line = process_.readLine().trimmed();
        if (line.startsWith("listening on ")) url_ = "http://127.0.0.1:" + line.mid(13).toStdString();
    }
    // Kills the server so that no child process outlives its test. The folder with the database is
    // removed afterwards, when folder_ is destroyed.
    ~RunningService() {
        process_.kill();
        process_.waitForFinished(30'000);
    }

    // Empty when the server did not come up.
    const std::string& url() const { return url_; }
    QString path(const QString& name) const { return folder_.filePath(name); }

private:
    // Declared before process_, so it already exists when the constructor builds the --db path
    // from it.
    QTemporaryDir folder_;
    QProcess process_;
    std::string url_;
};

// Passed to the service as --start-balance. Every balance checked below is counted from it.
constexpr int kStartBalance = 100;

TQivUser member(const std::string& nick, const std::string& pw, const std::string& city) {
    TQivUser user;
    user.nick = nick;
    user.pw = pw;
    user.city = city;
    user.country1 = "Russia";
    user.country2 = "1-001";
    user.sex = 'W';
    user.email = nick + "@mail.test";
    user.dateR = "05.03.2024";
    user.r01 = user.r02 = user.r03 = "xxx";
    user.r04 = 5000;  // the service starts every account at its own balance
    return user;
}

// The player's side of the account steps, answering every question with No.
AccountGameUi quietPlayer() {
    // The sound, number and notice callbacks do nothing, and every question is answered false, so
    // the account steps run without any player input.
    return {[](SoundId) {}, [](int) {}, [](AccountQuestion) { return false; }, [](AccountNotice) {}};
}

class ClubService : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(service.url().empty()) << "kirra-service did not start";
        ASSERT_EQ(club.registerAccount(ann), RegisterResult::Created);
        ASSERT_EQ(club.registerAccount(bob), RegisterResult::Created);
    }

    // Members are built in declaration order, so the service has started and url() is known before
    // client is constructed from it.
    RunningService service{{"--start-balance", QString::number(kStartBalance)}};
    ServiceClient client{endpointsUnder(service.url())};
    OnlineClub club{client};
    TQivUser ann = member("Ann", "secret1", "Krasnodar");
    TQivUser bob = member("Bob", "secret2", "Москва");
};

TEST_F(ClubService, RegistrationAndLogin) {
    EXPECT_EQ(club.registerAccount(ann), RegisterResult::NickTaken);
    // A registration the service refuses for a reason other than a taken nick gives Failed, and
    // the count shows that no third account was made.
    EXPECT_EQ(club.registerAccount(member("NickOfThirteen", "secret", "Sochi")), RegisterResult::Failed);
    EXPECT_EQ(club.memberCount(), 2);

    // "Krasnodar" holds "no": data, not a refusal.
    const auto loggedIn = club.login("Ann", "secret1");
    ASSERT_TRUE(loggedIn);
    TQivUser expected = ann;
    // The service ignores the r04 of 5000 sent at registration and reports its own start balance,
    // so only that field differs from what was registered.
    expected.r04 = kStartBalance;
    EXPECT_EQ(*loggedIn, expected);

    const auto cyrillic = club.login("Bob", "secret2");
    ASSERT_TRUE(cyrillic);
    EXPECT_EQ(cyrillic->city, "Москва");

    // A wrong password and an unknown nick both give an empty result.
    EXPECT_FALSE(club.login("Ann", "wrong1"));
    EXPECT_FALSE(club.login("Nobody", "secret1"));
}

TEST_F(ClubService, TheProfile) {
    TInfo14 info;
    info[TInfo14::Name1] = "Анна";
    info[TInfo14::About] = "I play every day";
    info[TInfo14::WebSite] = "ann.test";
    info[TInfo14::YouTube] = "yt.test/ann";
    info[TInfo14::Telephone] = "";
    EXPECT_TRUE(club.profileSave("Ann", "secret1", info));
    EXPECT_EQ(club.profileRead("Ann"), info);

    TInfo14 other = info;
    other[TInfo14::About] = "changed";
    // A save with the wrong password is refused and leaves the stored profile unchanged.
    EXPECT_FALSE(club.profileSave("Ann", "wrong1", other));
    EXPECT_EQ(club.profileRead("Ann"), info);
    EXPECT_FALSE(club.profileRead("Nobody"));
}

TEST_F(ClubService, QivsMoveOnlyFromTheirOwner) {
    struct Row {
        const char* what;
        std::string pw, to;
        int amount;
        TransferResult expected;
    };
    // The rows run in order against one balance. Each failing row leaves Ann at 100, and only the
    // last moves 30, leaving her 70 and Bob 130. Zero and negative amounts come back as NotEnough,
    // not as Refused.
    const Row rows[] = {
        {"no such member", "secret1", "Nobody", 10, TransferResult::NoRecipient},
        {"more than there is", "secret1", "Bob", kStartBalance + 1, TransferResult::NotEnough},
        {"an empty transfer", "secret1", "Bob", 0, TransferResult::NotEnough},
        {"a negative transfer", "secret1", "Bob", -10, TransferResult::NotEnough},
        {"a wrong password", "wrong1", "Bob", 10, TransferResult::Refused},
        {"a transfer", "secret1", "Bob", 30, TransferResult::Moved},
    };
    for (const Row& row : rows) EXPECT_EQ(club.qivsTransfer("Ann", row.pw, row.to, row.amount), row.expected) << row.what;
    EXPECT_EQ(club.qivsBalance("Ann"), kStartBalance - 30);
    EXPECT_EQ(club.qivsBalance("Bob"), kStartBalance + 30);

    // Ann holds 70 here. A credit of -71 would leave her at -1, while -20 leaves 50.
    EXPECT_FALSE(club.qivsCredit("Ann", "secret1", 50));       // no one credits himself
    EXPECT_FALSE(club.qivsCredit("Bob", "secret1", -5));       // nor debits another
    EXPECT_FALSE(club.qivsCredit("Ann", "secret1", -71));      // nor below zero
    EXPECT_TRUE(club.qivsCredit("Ann", "secret1", -20));
    EXPECT_EQ(club.qivsBalance("Ann"), kStartBalance - 50);
    EXPECT_FALSE(club.qivsBalance("Nobody"));
}

TEST_F(ClubService, AccountGamesFromChargeToCycleReward) {
    // Starts in PlayingForRating, the state startAccountGame is called from. Settling returns it
    // to LoggedIn.
    OnlineAccount account{AccountState::PlayingForRating, ann, {}};

    // The first account game ever.
    ASSERT_TRUE(startAccountGame(club, account, quietPlayer()));
    const auto charged = club.accountGameRead("Ann", "secret1");
    ASSERT_TRUE(charged);
    EXPECT_EQ(charged->kon, 1);
    // Starting the game already stores the charged record, so its rating can be read before
    // settlement. Settling with 300 and 300 then raises it to 300.04 and counts the game in konL.
    EXPECT_NEAR(charged->rating, -1999.96, 1e-6);
    EXPECT_EQ(settleAccountGame(club, account, quietPlayer(), 300, 300), Settlement::Settled);
    EXPECT_EQ(account.state, AccountState::LoggedIn);
    const auto settled = club.accountGameRead("Ann", "secret1");
    ASSERT_TRUE(settled);
    EXPECT_NEAR(settled->rating, 300.04, 1e-6);
    EXPECT_EQ(settled->konL, 1);

    // The 25th game of a cycle.
    TQivGame late;
    // A record one game short of 25, written directly so that the next start and settlement make
    // the 25th game of the cycle.
    late.kon = 24;
    late.rating = 10.96;
    late.konL = 24;
    late.score = 880;
    ASSERT_TRUE(club.accountGameWrite("Ann", "secret1", late));
    EXPECT_FALSE(club.accountGameWrite("Ann", "wrong1", late));
    EXPECT_FALSE(club.accountGameRead("Ann", "wrong1"));
    account.state = AccountState::PlayingForRating;
    ASSERT_TRUE(startAccountGame(club, account, quietPlayer()));
    // The start takes 10.96 down to -69.4. Settling with 35 and 910 completes the cycle: rating
    // 12.0, kon 25, one session, best 910 and konL back at 0.
    EXPECT_NEAR(club.accountGameRead("Ann", "secret1")->rating, -69.4, 1e-6);
    EXPECT_EQ(settleAccountGame(club, account, quietPlayer(), 35, 910), Settlement::CycleCompleted);
    const auto closed = club.accountGameRead("Ann", "secret1");
    ASSERT_TRUE(closed);
    EXPECT_NEAR(closed->rating, 12.0, 1e-6);
    EXPECT_EQ(closed->kon, 25);
    EXPECT_EQ(closed->sessions, 1);
    EXPECT_EQ(closed->best, 910);
    EXPECT_EQ(closed->konL, 0);

    // The finished cycle with 910 takes first place and pays 25 qivs. They are added both to the
    // service balance and to account.user.r04.
    const CycleEntry entry = finishAccountCycle(club, account, quietPlayer(), 910);
    EXPECT_EQ(entry.place, 1);
    EXPECT_EQ(entry.reward, 25);
    EXPECT_EQ(account.user.r04, kStartBalance + 25);
    // The same entry again earns nothing more.
    finishAccountCycle(club, account, quietPlayer(), 910);
    EXPECT_EQ(club.qivsBalance("Ann"), kStartBalance + 25);

    const auto list = club.accountList();
    ASSERT_TRUE(list);
    // 12.0 is the rating the cycle closed with. A member who has played no account game does not
    // appear, and the row is filled with nick "#".
    EXPECT_EQ((*list)[0], (TQivTop10{"Ann", "Krasnodar", "1-001", 'W', 12.0}));
    EXPECT_EQ((*list)[1].nick, "#");  // Bob has played no account game
    // accountPlace gives the place a rating would take: 12.0 ties Ann at first, and 11.5 falls
    // below her to second.
    EXPECT_EQ(club.accountPlace(12.0), 1);
    EXPECT_EQ(club.accountPlace(11.5), 2);
}

TEST_F(ClubService, TheWorldTopTen) {
    const auto entry = [](const std::string& nick, const std::string& city, int score) {
        TQivRecord record;
        record.nick = nick;
        record.city = city;
        record.country = "1-001";
        record.score = score;
        record.r07 = "W";
        record.r10 = "#";
        return record;
    };
    // writeRecord returns the place the entry takes in its category. Ann's 400 is first alone,
    // Борис's 650 goes above it, and Ann's 500 lands second between them. Category 163 is counted
    // apart, so her 10 is first there.
    EXPECT_EQ(club.writeRecord(63, entry("Ann", "Krasnodar", 400)), 1);
    EXPECT_EQ(club.writeRecord(63, entry("Борис", "Москва", 650)), 1);
    EXPECT_EQ(club.writeRecord(63, entry("Ann", "Krasnodar", 500)), 2);
    EXPECT_EQ(club.writeRecord(163, entry("Ann", "Krasnodar", 10)), 1);
    // Both of Ann's entries in 63 are kept, so it holds three, and an unused category holds none.
    EXPECT_EQ(club.categoryCount(63), 3);
    EXPECT_EQ(club.categoryCount(363), 0);

    const auto top = club.topTen(63);
    ASSERT_TRUE(top);
    EXPECT_EQ((*top)[0].nick, "Борис");
    EXPECT_EQ((*top)[0].city, "Москва");
    EXPECT_EQ((*top)[0].score, 650);
    // The entry was sent with r08 empty, and the service returns "5.7f" in it.
    EXPECT_EQ((*top)[0].r08, "5.7f");
    EXPECT_EQ((*top)[0].r10, "#");
    EXPECT_EQ((*top)[2].place, 3);
    EXPECT_EQ((*top)[2].score, 400);
    // Rows past the last entry come back with nick "#" and r10 "#*", unlike the "#" that real
    // entries were sent with.
    EXPECT_EQ((*top)[3].nick, "#");
    EXPECT_EQ((*top)[3].r10, "#*");

    // Only Ann's entries from Krasnodar, highest score first. Each one keeps its place in the
    // whole category, and a "#" row follows them.
    const auto own = club.ownEntry(63, "Ann", "Krasnodar");
    ASSERT_TRUE(own);
    EXPECT_EQ((*own)[0].score, 500);
    EXPECT_EQ((*own)[0].place, 2);
    EXPECT_EQ((*own)[1].score, 400);
    EXPECT_EQ((*own)[1].place, 3);
    EXPECT_EQ((*own)[2].nick, "#");
}

TEST_F(ClubService, StatisticsCounters) {
    const auto before = club.statisticsRead(63);
    ASSERT_TRUE(before);
    // A category with no reports reads back equal to a default TQivStat with only gid set.
    EXPECT_EQ(*before, TQivStat{.gid = 63});

    // The same start reported with true is refused where false was accepted. sendLike names Ann,
    // and she comes back in stat4.
    EXPECT_TRUE(reportStart(club, false, "abc"));
    EXPECT_FALSE(reportStart(club, true, "abc"));
    EXPECT_TRUE(sendLike(club, "Ann"));
    // Two local games, one as network server and one at a tournament seat. The local -120 appears
    // in statX as 120.
    reportGame(club, GameMode::Local, 35, false);
    reportGame(club, GameMode::Local, -120, true);
    reportGame(club, GameMode::NetworkServer, 10, false);
    reportGame(club, GameMode::TournamentSeat1, 10, false);

    const auto after = club.statisticsRead(63);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->stat1, 2);
    EXPECT_EQ(after->stat2, 1);
    EXPECT_EQ(after->stat3, 1);
    EXPECT_EQ(after->stat4, "Ann");
    // The first four slots follow the local games (2 and 1, then 35 and 120), the next two hold 1
    // each after the network and tournament games, and the other six stay 0.
    EXPECT_EQ(after->statX, (std::array<int, kGameCounterCount>{2, 1, 35, 120, 1, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ClubService, DownloadsAndTheConfigurationDocument) {
    // Against this local service, the public address comes back as 127.0.0.1.
    EXPECT_EQ(club.publicAddress(), "127.0.0.1");

    ASSERT_TRUE(QDir().mkpath(service.path("avatars")));
    // The second nick is made of punctuation. Each avatar reads as absent until its file is placed
    // in the service's avatars folder, and then it comes back byte for byte.
    for (const std::string nick : {"Ann", "(A.n-n_@,!)"}) {
        EXPECT_FALSE(club.avatar(nick)) << nick;
        QFile photo(service.path(QString::fromStdString("avatars/" + nick + ".jpg")));
        ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
        photo.write("\xFF\xD8\xFF\xE0 a photo");
        photo.close();
        EXPECT_EQ(club.avatar(nick), QByteArray("\xFF\xD8\xFF\xE0 a photo")) << nick;
    }

    ServiceConfig config = club.serviceConfig();
    const ServiceConfig configured = config;
    // Applying the service's own configuration leaves config unchanged and keeps the endpoints
    // under the service url.
    club.applyConfiguration(config);
    EXPECT_EQ(config, configured);
    EXPECT_EQ(club.endpoints(), endpointsUnder(service.url()));
}

TEST(ClubServiceConfiguration, ThePauseSwitchesReachTheClient) {
    // Both pause flags reach the client as chatAvailable and topTenAvailable false, while the
    // records address stays the service's own.
    RunningService paused({"--pause-chat", "--pause-top-ten"});
    ASSERT_FALSE(paused.url().empty());
    ServiceClient client(endpointsUnder(paused.url()));
    OnlineClub club(client);
    ServiceConfig config = club.serviceConfig();
    club.applyConfiguration(config);
    EXPECT_FALSE(config.chatAvailable);
    EXPECT_FALSE(config.topTenAvailable);
    EXPECT_EQ(config.recordsAddress, endpointsUnder(paused.url()).records);

    // A server that is gone changes nothing.
    ServiceClient nowhere(endpointsUnder("http://127.0.0.1:1"));
    OnlineClub lost(nowhere);
    ServiceConfig kept = lost.serviceConfig();
    // A configuration with chat switched off goes through applyConfiguration on a client that
    // cannot reach a service, and it comes out equal to what went in.
    kept.chatAvailable = false;
    const ServiceConfig before = kept;
    lost.applyConfiguration(kept);
    EXPECT_EQ(kept, before);
}

}  // namespace
}  // namespace kirra

// Sockets and the server process deliver their events through the application's event loop.
int main(int argc, char** argv) {
    // InitGoogleTest runs first and removes its own flags from argc and argv before
    // QCoreApplication receives them.
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
