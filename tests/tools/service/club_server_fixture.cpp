/*
 * Implements the club server fixture. Each test gets its own database and a freshly started
 * service with a client pointed at it, plus helpers that send typed requests and read the replies
 * into numbers or token lists. SetUp picks the database by backend, then startServer launches the
 * service; restartServer repeats the same switches, so the new process sees the same data. The
 * PostgreSQL cluster is started lazily by the first test that needs it and shared by the rest of
 * the suite, each test on a newly created database.
 */
#include "club_server_fixture.h"

#include "online/reply_readers.h"
#include "online/segment_fields.h"

namespace kirra::service {

// These are shared by the whole suite: the cluster started by the first PostgreSQL test, the
// reason it failed to start, and a counter that gives each test a new database name.
std::unique_ptr<PostgresCluster> ClubServerTest::cluster_;
QString ClubServerTest::clusterTrouble_;
int ClubServerTest::databases_ = 0;

void ClubServerTest::TearDownTestSuite() {
    // Releases the shared cluster after the suite's last test. The recorded start failure is kept.
    cluster_.reset();
}

void ClubServerTest::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    if (GetParam() == Backend::Sqlite) {
        // SQLite needs no server: the database is a file in this test's own temporary folder.
        database_ = folder_.filePath(QStringLiteral("club.sqlite"));
    } else {
        // The cluster is started at most once. After a failure the trouble text is non-empty, so
        // later tests skip with the same reason instead of trying again.
        if (!cluster_ && clusterTrouble_.isEmpty()) cluster_ = PostgresCluster::start(&clusterTrouble_);
        if (!cluster_) GTEST_SKIP() << clusterTrouble_.toStdString();
        // The pre-increment yields club1, club2 and so on, so no test sees another's data.
        database_ = cluster_->createDatabase(QStringLiteral("club%1").arg(++databases_));
        ASSERT_FALSE(database_.isEmpty()) << "createdb failed";
    }
    startServer();
}

void ClubServerTest::startServer(const QStringList& extra) {
    // The server is started with a starting balance of 100, which the tests expect for every new
    // account. The switches are stored so that restartServer can repeat them.
    serverSwitches_ =
        QStringList{QStringLiteral("--db"), database_, QStringLiteral("--start-balance"), QStringLiteral("100")} +
        extra;
    ASSERT_TRUE(server_.start(serverSwitches_));
    // A new client is made for each start, bound to the URL the process reports.
    client_ = std::make_unique<ServiceClient>(server_.url());
}

void ClubServerTest::restartServer() {
    server_.stop();
    ASSERT_TRUE(server_.start(serverSwitches_));
    client_ = std::make_unique<ServiceClient>(server_.url());
}

std::string ClubServerTest::registerAccount(const std::string& nick, const std::string& password,
                                            const std::string& city) {
    // Sends a full registration with fixed personal fields. R04 carries 999, which the login test
    // uses to show that the club gives its own starting balance instead.
    return ask(Request::Register, {{"nick", nick},
                                   {"pw", password},
                                   {"city", city},
                                   {"country1", "Russia"},
                                   {"country2", "1-001"},
                                   {"sex", "W"},
                                   {"email", "player@club.example"},
                                   {"dater", "01.02.2024"},
                                   {"R01", "xxx"},
                                   {"R02", "xxx"},
                                   {"R03", "xxx"},
                                   {"R04", "999"},
                                   {"R05", "0"},
                                   {"R06", "0"}});
}

std::optional<int> ClubServerTest::balance(const std::string& nick) {
    const std::string reply = ask(Request::QivsBalance, {{"nick", nick}, {"labelqivread", "0"}});
    // A refusal, or a reply without a segment, gives no value; otherwise the first segment is read
    // as the integer balance.
    if (hasMarker(reply, "no")) return std::nullopt;
    const auto segment = firstSegment(reply);
    if (!segment) return std::nullopt;
    return readInteger(*segment);
}

std::optional<int> ClubServerTest::memberCount() {
    // Both counts are taken as the last number in the reply.
    return lastNumber(ask(Request::MemberCount, {{"label1", "0"}}));
}

std::optional<int> ClubServerTest::categoryCount(int gid) {
    return lastNumber(ask(Request::CategoryCount, {{"rgid", std::to_string(gid)}}));
}

std::vector<std::string> ClubServerTest::accountGame(const std::string& nick, const std::string& password) {
    const std::string reply = ask(Request::AccountGameRead, {{"nick", nick}, {"pw", password}, {"crdkirrabest", "0"}});
    // Any reply without the ok marker, such as one to a wrong password, gives an empty list.
    if (!hasMarker(reply, "ok")) return {};
    return segmentFields(firstSegment(reply).value_or(""));
}

std::string ClubServerTest::writeAccountGame(const std::string& nick, const std::string& password,
                                             const std::vector<std::string>& values) {
    // Values map by position onto these eight names, each sent with the crdkirra prefix. The
    // values must therefore come in this order, with at most eight of them.
    static const char* const names[] = {"kon", "best", "rating", "ses", "konl", "score", "R1", "R2"};
    std::vector<BodyField> fields{{"nick", nick}, {"pw", password}};
    for (std::size_t i = 0; i < values.size(); ++i) fields.push_back({std::string("crdkirra") + names[i], values[i]});
    return ask(Request::AccountGameWrite, fields);
}

std::string ClubServerTest::writeRecord(int gid, const std::string& nick, const std::string& city, int score,
                                        const std::string& r10) {
    // R10 is sent with a trailing star; the top-ten test checks that the star is gone when the
    // value is read back.
    return ask(Request::WriteRecord, {{"gid", std::to_string(gid)},
                                      {"nick", nick},
                                      {"city", city},
                                      {"country", "Russia"},
                                      {"score", std::to_string(score)},
                                      {"R7", "W"},
                                      {"R8", "5.7f"},
                                      {"R9", "#"},
                                      {"R10", r10 + "*"}});
}

std::string backendName(const testing::TestParamInfo<Backend>& info) {
    // The result becomes the suffix that tells the two instantiations of each test apart.
    return info.param == Backend::Sqlite ? "SQLite" : "PostgreSQL";
}

}  // namespace kirra::service
