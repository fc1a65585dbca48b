/*
 * Builds the requests of one simulated club member: each builder fills named fields, encodes them
 * in the style its route asks for, and pairs the service path with a test for the reply. next()
 * draws a case from fixed weights using the member's own mt19937, so one seed repeats one
 * sequence. The counter kon_ is the state shared between builders: gameWrite raises it and
 * gameStatistics reads it. Since preparation calls gameWrite once, play starts with the counter at
 * 1.
 */
#include "player_mix.h"

#include <array>

#include "online/reply_readers.h"
#include "online/segment_fields.h"

namespace kirra::service {

namespace {

// The copy takes the view's size explicitly and does not depend on a terminating zero.
QByteArray pathOf(Service service) {
    const auto path = servicePath(service);
    return QByteArray(path.data(), static_cast<qsizetype>(path.size()));
}

// When the encoder yields no body, an empty body is sent and the reply test decides the outcome.
LoadRequest build(std::string_view kind, Request request, const std::vector<BodyField>& fields,
                  std::function<bool(std::string_view)> accepted) {
    const RequestRoute& route = requestRoute(request);
    const auto body = route.style == BodyStyle::Fields ? fieldsBody(fields) : formBody(fields);
    return {kind, pathOf(route.service), QByteArray::fromStdString(body.value_or("")), std::move(accepted)};
}

bool succeeded(std::string_view reply) {
    return hasMarker(reply, "ok");
}

// A reply counts when lastNumber finds a number in it.
bool counted(std::string_view reply) {
    return lastNumber(reply).has_value();
}

// A list reply needs at least one segment from recordSegments, read with the per-reply limit.
bool listed(std::string_view reply) {
    return !recordSegments(reply, kRecordsPerReply).empty();
}

}  // namespace

PlayerMix::PlayerMix(std::string nick, std::string password, unsigned seed)
    : nick_(std::move(nick)), password_(std::move(password)), random_(seed) {}

// Registration comes first so the later steps find the account; the two records, both with score
// 100, go to the categories that topTen reads.
std::vector<LoadRequest> PlayerMix::preparation() {
    return {registration(), gameWrite(), record(kGameNumber, 100), record(kAccountOffset + kGameNumber, 100)};
}

LoadRequest PlayerMix::next() {
    // Weights in percent, in the order of the cases below.
    static constexpr std::array<int, 11> kWeights{15, 15, 15, 10, 10, 5, 10, 8, 7, 3, 2};
    std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
    switch (pick(random_)) {
        case 0: return login();
        case 1: return balance();
        case 2: return gameRead();
        case 3: return gameWrite();
        case 4: return topTen(kGameNumber);
        case 5: return topTen(kAccountOffset + kGameNumber);
        case 6: return categoryCount(kGameNumber);
        case 7: return statisticsRead();
        case 8: return gameStatistics();
        // The score is drawn uniformly from -200 to 900 inclusive.
        case 9: return record(kGameNumber, std::uniform_int_distribution<int>(-200, 900)(random_));
        default: return accountList();
    }
}

LoadRequest PlayerMix::registration() const {
    return build("register", Request::Register,
                 {{"nick", nick_},
                  {"pw", password_},
                  {"city", "Krasnodar"},
                  {"country1", "Russia"},
                  {"country2", "1-001"},
                  {"sex", "M"},
                  {"email", "load@club.example"},
                  {"dater", "01.02.2024"},
                  {"R01", "xxx"},
                  {"R02", "xxx"},
                  {"R03", "xxx"},
                  {"R04", "0"},
                  {"R05", "0"},
                  {"R06", "0"}},
                 succeeded);
}

LoadRequest PlayerMix::record(int gid, int score) const {
    return build("write record", Request::WriteRecord,
                 {{"gid", std::to_string(gid)},
                  {"nick", nick_},
                  {"city", "Krasnodar"},
                  {"country", "1-001"},
                  {"score", std::to_string(score)},
                  {"R7", "M"},
                  {"R8", "5.7f"},
                  {"R9", "#"},
                  {"R10", "#*"}},
                 [](std::string_view reply) { return succeeded(reply) && counted(reply); });
}

LoadRequest PlayerMix::login() const {
    // The login test accepts a reply with no "no" marker that still has a first segment.
    return build("login", Request::Login, {{"nick", nick_}, {"pw", password_}, {"label0", "0"}},
                 [](std::string_view reply) { return !hasMarker(reply, "no") && firstSegment(reply).has_value(); });
}

LoadRequest PlayerMix::balance() const {
    return build("balance", Request::QivsBalance, {{"nick", nick_}, {"labelqivread", "0"}}, succeeded);
}

LoadRequest PlayerMix::gameRead() const {
    return build("account game read", Request::AccountGameRead,
                 {{"nick", nick_}, {"pw", password_}, {std::string(kAccountFieldPrefix) + "best", "0"}}, succeeded);
}

// The counter rises before the fields are built, so the first write sends kon 1. For kon 30 the
// rating is 12.5 + 30 / 25.0 = 13.7 and konl is 30 % 25 = 5.
LoadRequest PlayerMix::gameWrite() {
    ++kon_;
    const auto field = [](const char* name) { return std::string(kAccountFieldPrefix) + name; };
    return build("account game write", Request::AccountGameWrite,
                 {{"nick", nick_},
                  {"pw", password_},
                  {field("kon"), std::to_string(kon_)},
                  {field("best"), "0"},
                  {field("rating"), formatRating(12.5 + kon_ / 25.0)},
                  {field("ses"), "0"},
                  {field("konl"), std::to_string(kon_ % 25)},
                  {field("score"), "40"},
                  {field("R1"), "0"},
                  {field("R2"), "#"}},
                 succeeded);
}

LoadRequest PlayerMix::topTen(int gid) const {
    return build("top ten", Request::TopTen, {{"gid", std::to_string(gid)}}, listed);
}

LoadRequest PlayerMix::categoryCount(int gid) const {
    return build("category count", Request::CategoryCount, {{"rgid", std::to_string(gid)}}, counted);
}

LoadRequest PlayerMix::statisticsRead() const {
    return build("statistics read", Request::StatisticsRead, {{"gid", std::to_string(kGameNumber)}},
                 [](std::string_view reply) { return recordSegments(reply, 1).size() == 1; });
}

LoadRequest PlayerMix::gameStatistics() {
    std::vector<BodyField> fields{{"gid", std::to_string(kGameNumber)}};
    const int result = std::uniform_int_distribution<int>(-300, 300)(random_);
    // Only the first four of the twelve counters are set and the rest start as zero. A draw of -40
    // gives R3 = 0 and R4 = 40, and R2 is 1 only when kon_ is a multiple of 25.
    const std::array<int, 12> counters{1, kon_ % 25 == 0 ? 1 : 0, result > 0 ? result : 0, result < 0 ? -result : 0};
    for (std::size_t i = 0; i < counters.size(); ++i)
        fields.push_back({"R" + std::to_string(i + 1), std::to_string(counters[i])});
    return build("game statistics", Request::GameStatistics, fields,
                 [](std::string_view reply) { return statisticsAccepted(reply); });
}

LoadRequest PlayerMix::accountList() const {
    return build("account list", Request::AccountList, {{std::string(kAccountFieldPrefix) + "kon", "0"}}, listed);
}

}  // namespace kirra::service
