/*
 * Tests ServiceClient against a local HttpResponder whose paths stand for the services. Each
 * request type is posted to its service's address with fixed headers and a body in either the raw
 * or the form style. Any transport failure gives no reply. Requests wait on the event loop, so
 * timers fire meanwhile and a request started from a timer can run inside another's wait.
 */
#include "online/service_client.h"

#include <QTimer>
#include <gtest/gtest.h>

#include "tests/packs/http_responder.h"

namespace kirra {
namespace {

class ServiceClientTest : public testing::Test {
protected:
    HttpResponder server;
    // endpointsUnder builds every service address under the responder's base URL, giving paths
    // such as /account and /records.
    ServiceClient client{endpointsUnder(server.address().toStdString())};

    // Full URL of a responder path, for use with get.
    QString at(const char* path) const { return server.address() + path; }
};

TEST_F(ServiceClientTest, APostCarriesTheMarkTheTypeAndTheBodyInItsStyle) {
    server.serve("/account", {200, "ok$Krasnodar#"});
    server.serve("/records", {200, "ok$1#"});
    // Login is sent as a form, with "&&" and %20. WriteRecord goes raw, with the city as
    // Windows-1251 bytes.
    const auto login = client.post(Request::Login, {{"nick", "Ann"}, {"pw", "p w"}, {"label0", "0"}});
    const auto record = client.post(Request::WriteRecord, {{"gid", "63"}, {"city", "Сочи"}});
    EXPECT_EQ(login, QByteArray("ok$Krasnodar#"));
    EXPECT_EQ(record, QByteArray("ok$1#"));
    ASSERT_EQ(server.received().size(), 2);
    const HttpRequest& form = server.received()[0];
    EXPECT_EQ(form.method, "POST");
    EXPECT_EQ(form.path, "/account");
    EXPECT_EQ(form.body, "nick=Ann&&pw=p%20w&&label0=0");
    const HttpRequest& raw = server.received()[1];
    EXPECT_EQ(raw.path, "/records");
    EXPECT_EQ(raw.body, "gid=63&city=\xD1\xEE\xF7\xE8");
    // Every post carries the same user agent, form content type and accept header.
    for (const HttpRequest& request : server.received()) {
        EXPECT_EQ(request.headers.value("user-agent"), "WqiOyiiFvefpr");
        EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(request.headers.value("accept"), "text/html, */*");
    }
}

TEST_F(ServiceClientTest, EachServiceHasItsAddress) {
    // Several request types share one service, so Login and MemberCount both go to /account.
    const std::pair<Request, QString> rows[] = {
        {Request::MemberCount, "/account"},
        {Request::CategoryCount, "/records"},
        {Request::Like, "/stats"},
        {Request::TournamentRating, "/tournament"},
    };
    for (const auto& [request, path] : rows) {
        server.serve(path, {200, "$1ok#"});
        EXPECT_EQ(client.post(request, {{"gid", "63"}}), QByteArray("$1ok#")) << path.toStdString();
        EXPECT_EQ(server.received().last().path, path);
    }
}

// Once a TopTen request has been made, the client's read timeout drops to the short value and
// later Login requests keep it.
TEST_F(ServiceClientTest, TheShortTimeOutOfAMarkedRequestStays) {
    server.serve("/account", {200, "ok#"});
    server.serve("/records", {200, "$1 0 5 Ann 1-001 Sochi W 5.7f # #*#"});
    EXPECT_EQ(client.readTimeoutMs(), kDefaultReadTimeoutMs);
    ASSERT_TRUE(client.post(Request::Login, {{"nick", "Ann"}}));
    EXPECT_EQ(client.readTimeoutMs(), kDefaultReadTimeoutMs);
    ASSERT_TRUE(client.post(Request::TopTen, {{"gid", "63"}}));
    EXPECT_EQ(client.readTimeoutMs(), kShortReadTimeoutMs);
    ASSERT_TRUE(client.post(Request::Login, {{"nick", "Ann"}}));
    EXPECT_EQ(client.readTimeoutMs(), kShortReadTimeoutMs);
}

TEST_F(ServiceClientTest, ABodyThatCannotBeBuiltIsNeverSent) {
    // QivsCredit's raw body cannot hold "&", and no style can hold text outside Windows-1251; in
    // both cases nothing reaches the server.
    EXPECT_FALSE(client.post(Request::QivsCredit, {{"nick", "Ann"}, {"pw", "a&b"}}));
    EXPECT_FALSE(client.post(Request::Login, {{"nick", "東京"}}));
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(ServiceClientTest, FailuresOfTheTransportAreNoReply) {
    const QByteArray twoMegabytes(2 * 1024 * 1024, 'x');
    struct Row {
        const char* what;
        HttpAnswer answer;
    };
    // A non-2xx status, a redirect, a body cut short or 2 MB of body, announced or not, all count
    // as failure.
    const Row rows[] = {
        {"a closed connection", HttpAnswer::hangUp()},
        {"a server error", {500, "ok$1#"}},
        {"not found", {404, "ok$1#"}},
        {"a redirect", {302, "ok$1#", -1, "/account"}},
        {"a body cut short", {200, "ok$12345#", 100}},
        {"2 MB, announced", {200, twoMegabytes}},
        {"2 MB, unannounced", {200, twoMegabytes, -2}},
    };
    for (const Row& row : rows) {
        server.serve("/stats", row.answer);
        EXPECT_FALSE(client.post(Request::StatisticsStart, {{"stat1", "1"}})) << row.what;
        // get with a 10 000 limit treats each of these failures the same way post does.
        EXPECT_FALSE(client.get(at("/stats"), 10'000)) << row.what;
    }
    // An address with nothing answering and an address that cannot be used both give no reply.
    ServiceClient nowhere(endpointsUnder("http://127.0.0.1:1"));
    EXPECT_FALSE(nowhere.post(Request::Like, {{"stat3", "1"}}));
    ServiceClient unusable(endpointsUnder("no address"));
    EXPECT_FALSE(unusable.post(Request::Like, {{"stat3", "1"}}));
}

// The default size limit refuses a 3 MB photo; an 8 MB limit as the third argument lets it through
// unchanged.
TEST_F(ServiceClientTest, AGetTakesWhatItsLimitAllows) {
    const QByteArray photo(3 * 1024 * 1024, '\xFF');
    server.serve("/avatars/Ann.jpg", {200, photo});
    EXPECT_FALSE(client.get(at("/avatars/Ann.jpg"), 10'000));
    EXPECT_EQ(client.get(at("/avatars/Ann.jpg"), 10'000, 8 * 1024 * 1024), photo);
}

// A silent server makes TopTen fail after its wait while timers keep firing, and the request is
// sent exactly once.
TEST_F(ServiceClientTest, ASilentServerTimesOutWhileEventsGoOn) {
    server.serve("/records", HttpAnswer::silent());
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    EXPECT_FALSE(client.post(Request::TopTen, {{"gid", "63"}}));  // the 3 s of a marked request
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(server.requested(), QStringList{"/records"});
}

// A timer that fires while a request waits starts another one; each keeps its own result.
TEST_F(ServiceClientTest, ARequestStartedWhileAnotherWaitsDisturbsNeither) {
    // The answers' delays make the requests overlap in time.
    server.serve("/account", HttpAnswer(200, "ok$slow#").after(300));
    server.serve("/stats", HttpAnswer(200, "$1ok#").after(600));
    server.serve("/never", HttpAnswer::silent());

    // The inner request ends first; the outer one's reply arrived meanwhile.
    std::optional<QByteArray> inner;
    // This get runs from a timer inside the outer post's wait, and each result reaches its own
    // caller.
    QTimer::singleShot(0, [&] { inner = client.get(at("/never"), 1000); });
    const auto outer = client.post(Request::Login, {{"nick", "Ann"}});
    EXPECT_EQ(outer, QByteArray("ok$slow#"));
    EXPECT_FALSE(inner);

    // The outer request times out while the inner one waits; the inner one still gets its reply.
    std::optional<QByteArray> counted;
    // This post starts inside the get's wait and still receives its delayed reply after the get
    // has given up on /never.
    QTimer::singleShot(0, [&] { counted = client.post(Request::Like, {{"stat3", "1"}}); });
    EXPECT_FALSE(client.get(at("/never"), 200));
    EXPECT_EQ(counted, QByteArray("$1ok#"));
}

}  // namespace
}  // namespace kirra
