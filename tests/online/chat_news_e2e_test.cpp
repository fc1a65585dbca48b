// The chat board and the news watch against the club server we ship, and their seen-state files in
// the folder above a data folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <limits>

#include "online/chat_board.h"
#include "online/chat_text.h"
#include "online/news_watch.h"
#include "service_process.h"

namespace kirra {
namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A player's installation: its data folder "<root>/Kirra", so the shared files lie in <root>.
struct Installation {
    QTemporaryDir root;
    QString data() const { return root.filePath("Kirra"); }
    QString shared(const char* name) const { return root.filePath(name); }
};

// A loopback port that was free a moment ago and that nobody listens on now.
std::string deadServiceUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return "http://127.0.0.1:" + std::to_string(probe.serverPort());
}

// kirra-service with a fresh database; `news` the page it serves, when given.
class RunningService {
public:
    explicit RunningService(const QStringList& extra = {}) {
        if (process_.start(QStringList{"--db", folder_.filePath("club.sqlite")} + extra)) url_ = process_.url().toStdString();
    }
    const std::string& url() const { return url_; }
    QString path(const char* name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    service::ServiceProcess process_;
    std::string url_;
};

// One player's program: its own client of the service and its own installation.
struct Player {
    explicit Player(const std::string& url) : client(endpointsUnder(url)) {}
    Installation installation;
    ServiceClient client;
    OnlineClub club{client};
    ChatBoard board{club, installation.data()};
    NewsWatch news{club, installation.data()};
};

const ChatAuthor kAnn{"Ann", "Krasnodar", "1-001", 'W'};
const ChatAuthor kBoris{"Борис", "Москва", "1-034", 'M'};
const QDateTime kEvening(QDate(2026, 12, 13), QTime(21, 5, 33));

TEST(ChatStamp, IsTimeDateAndProgramInNameCharactersOnly) {
    EXPECT_EQ(chatStamp(kEvening), "21-05-33_13.12.2026_Kirra");
    EXPECT_EQ(shownChatText(chatStamp(QDateTime(QDate(2027, 1, 2), QTime(7, 0, 9)))), "07-00-09 02.01.2027 Kirra");
}

TEST(SeenStateFiles, AMissingChatFileIsCreatedAndAnExistingOneKept) {
    Player player(deadServiceUrl());
    const QString path = player.installation.shared(kChatStateFile);
    EXPECT_FALSE(player.board.checkChat());
    EXPECT_EQ(fileBytes(path), "1\r\n0\r\n0\r\n");
    EXPECT_EQ(player.board.statePath(), path);

    // What another installation wrote is read at the next check, and left as it is.
    ASSERT_TRUE(writeBytes(path, "7\r\n1\r\n1\r\n"));
    EXPECT_FALSE(player.board.checkChat());
    EXPECT_EQ(player.board.state(), (ChatSeenState{7, true, true}));
    EXPECT_EQ(fileBytes(path), "7\r\n1\r\n1\r\n");
    EXPECT_FALSE(player.board.pending());

    player.board.setNewestAtBottom(false);
    EXPECT_EQ(fileBytes(path), "7\r\n0\r\n1\r\n");
}

TEST(SeenStateFiles, AFolderThatCannotTakeTheFilesChangesNothing) {
    Player player(deadServiceUrl());
    // A folder where a file should be cannot be replaced by one.
    ASSERT_TRUE(QDir(player.installation.root.path()).mkdir(kChatStateFile));
    ASSERT_TRUE(QDir(player.installation.root.path()).mkdir(kNewsStateFile));
    EXPECT_FALSE(player.board.checkChat());
    player.board.setOpenOnNewMessage(true);
    EXPECT_FALSE(player.board.saveChatState());
    EXPECT_TRUE(player.board.state().openOnNewMessage);  // kept for this run
    EXPECT_FALSE(player.news.checkNews());
    player.news.markNewsSeen();
    EXPECT_EQ(player.news.seenNumber(), 0);
    EXPECT_TRUE(QFileInfo(player.installation.shared(kChatStateFile)).isDir());
}

class ChatOnTheService : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(service.url().empty()) << "kirra-service did not start"; }

    RunningService service;
    Player ann{service.url()};
    Player boris{service.url()};
};

TEST_F(ChatOnTheService, PostsAreNumberedOnFromTheNewestAndShownAgainWithTheirSpaces) {
    EXPECT_FALSE(ann.board.checkChat());  // an empty board: nothing above the first file's 1
    EXPECT_EQ(ann.board.newestNumber(), 0);

    ASSERT_TRUE(ann.board.post(kAnn, "Hi all!", kEvening));
    EXPECT_EQ(ann.board.newestNumber(), 1);
    EXPECT_EQ(ann.board.seenNumber(), 1);
    ASSERT_TRUE(boris.board.post(kBoris, "Привет & a=b, ok?", kEvening.addSecs(60)));
    EXPECT_EQ(boris.board.seenNumber(), 2);
    EXPECT_EQ(fileBytes(boris.installation.shared(kChatStateFile)), "2\r\n0\r\n0\r\n");

    const auto board = ann.board.read();
    ASSERT_TRUE(board);
    const TQivRecord& newest = (*board)[0];
    EXPECT_EQ(newest.score, 2);
    EXPECT_EQ(newest.nick, "Борис");
    EXPECT_EQ(newest.city, "Москва");
    EXPECT_EQ(newest.country, "1-034");
    EXPECT_EQ(newest.r07, "M");
    EXPECT_EQ(newest.r08, "5.7f");
    EXPECT_EQ(newest.r09, "21-06-33_13.12.2026_Kirra");
    EXPECT_EQ(newest.r10, "Привет___a_b,_ok_");
    const TQivRecord& first = (*board)[1];
    EXPECT_EQ(first.score, 1);
    EXPECT_EQ(first.r07, "W");
    EXPECT_EQ(shownChatText(first.r10), "Hi all!");
    EXPECT_EQ((*board)[2].nick, kNoText);

    // Ann has seen her own message only: Boris's is new to her.
    EXPECT_TRUE(ann.board.checkChat());
    EXPECT_TRUE(ann.board.pending());
    ann.board.markSeen();
    EXPECT_EQ(fileBytes(ann.installation.shared(kChatStateFile)), "2\r\n0\r\n0\r\n");
    ann.board.clearPending();
    EXPECT_FALSE(ann.board.checkChat());
}

TEST_F(ChatOnTheService, TwoPlayersPostingAtOnceBothTakeTheSameNumber) {
    ASSERT_TRUE(ann.board.post(kAnn, "first", kEvening));
    // Boris posts while Ann's post waits for the club. Whether his post falls between her reading
    // of the board and her writing is the event loop's choice, so a few rounds are tried: the
    // board has no counter of its own, so two posts in that gap share their number.
    bool shared = false;
    for (int round = 0; round < 10 && !shared; ++round) {
        const auto before = ann.board.read();
        ASSERT_TRUE(before);
        const int newest = (*before)[0].score;
        bool borisPosted = false;
        QTimer::singleShot(0, [&] { borisPosted = boris.board.post(kBoris, "me_too", kEvening); });
        ASSERT_TRUE(ann.board.post(kAnn, "me", kEvening));
        ASSERT_TRUE(QTest::qWaitFor([&] { return borisPosted; }, 10000));
        const auto after = ann.board.read();
        ASSERT_TRUE(after);
        // Newest first: the earlier of the two took newest + 1, the later the same or the next.
        EXPECT_EQ((*after)[1].score, newest + 1);
        EXPECT_TRUE((*after)[0].score == newest + 1 || (*after)[0].score == newest + 2);
        shared = (*after)[0].score == newest + 1 && (*after)[1].score == newest + 1;
    }
    EXPECT_TRUE(shared);
}

// The service serves the page it re-reads at every request.
class NewsOnTheService : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(writeBytes(pagePath, "<html><p>Kirra club news <!-- QivNews00042 --></p></html>"));
        ASSERT_FALSE(service.url().empty()) << "kirra-service did not start";
    }

    QTemporaryDir pages;
    QString pagePath = pages.filePath("news.html");
    RunningService service{{"--news", pagePath}};
    Player player{service.url()};
};

TEST_F(NewsOnTheService, NewsWaitsUntilThePageIsOpenedAndComesAgainWithAHigherNumber) {
    EXPECT_EQ(player.news.pageAddress().toStdString(), service.url() + "/news");
    EXPECT_TRUE(player.news.checkNews());  // no file: 0 seen
    EXPECT_TRUE(player.news.pending());
    EXPECT_EQ(player.news.pageNumber(), 42);

    player.news.markNewsSeen();
    EXPECT_FALSE(player.news.pending());
    EXPECT_EQ(fileBytes(player.installation.shared(kNewsStateFile)), "42\r\n");
    EXPECT_FALSE(player.news.checkNews());

    ASSERT_TRUE(writeBytes(pagePath, "QivNews00043"));
    EXPECT_TRUE(player.news.checkNews());
}

TEST_F(NewsOnTheService, PagesWithoutAProperNumberBringNoNews) {
    ASSERT_TRUE(writeBytes(player.installation.shared(kNewsStateFile), "7\r\n"));
    struct Case {
        const char* page;
        std::optional<int> number;  // what the watch keeps from it
    };
    const Case cases[] = {
        {"QivNews0004x: five characters that are not all digits", 0},
        {"QivNews12", 0},
        {"no marker at all", 0},  // the number read before stays
        {"QivNews00007", 7},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(writeBytes(pagePath, c.page));
        EXPECT_FALSE(player.news.checkNews()) << c.page;
        EXPECT_EQ(player.news.pageNumber(), c.number) << c.page;
    }
    // Opening the page then keeps the seen number where it was.
    player.news.markNewsSeen();
    EXPECT_EQ(player.news.seenNumber(), 7);
}

TEST(NewsOffTheService, NothingIsNewAndNothingIsWritten) {
    Player player(deadServiceUrl());
    EXPECT_FALSE(player.news.checkNews());
    player.news.markNewsSeen();
    EXPECT_FALSE(QFileInfo::exists(player.installation.shared(kNewsStateFile)));
}

TEST_F(ChatOnTheService, ABoardAtTheLargestNumberTakesNoPost) {
    TQivRecord last;
    last.score = std::numeric_limits<int>::max();
    last.nick = "Mira";
    last.city = "Brno";
    last.country = "1-016";
    last.r07 = "W";
    last.r09 = chatStamp(kEvening);
    last.r10 = "last";
    ASSERT_TRUE(ann.club.writeRecord(kChatBoardGame, last));
    EXPECT_TRUE(ann.board.checkChat());
    EXPECT_FALSE(ann.board.post(kAnn, "one more", kEvening));
    EXPECT_EQ(ann.board.newestNumber(), std::numeric_limits<int>::max());
}

TEST(ChatOffTheService, AFailedReadFindsNothingAndPostsNothing) {
    Player player(deadServiceUrl());
    EXPECT_FALSE(player.board.read());
    EXPECT_FALSE(player.board.post(kAnn, "anyone?", kEvening));
    EXPECT_EQ(player.board.newestNumber(), 0);
    EXPECT_FALSE(player.board.checkChat());
}

}  // namespace
}  // namespace kirra
