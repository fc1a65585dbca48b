/*
 * Answers the club's service requests. answer decodes the body, runs handle inside one store
 * transaction, and turns the resulting Outcome's text into the reply. handle sends tournament
 * requests to the TournamentDesk and every other request to its own method, and each of these
 * reads and writes through ClubStore. An Outcome's keep flag decides the transaction: when it is
 * false, everything the method wrote is rolled back, though its text is still sent. Passwords are
 * stored as PasswordHasher hashes and checked against the stored hash on the requests that need a
 * login.
 */
#include "club_service.h"

#include <QDateTime>
#include <algorithm>

#include "online/reply_readers.h"
#include "online/segment_fields.h"
#include "reply_text.h"

namespace kirra::service {

namespace {

constexpr std::string_view kAccepted = "$1ok";  // what the statistics requests answer

std::string number(qint64 value) {
    return std::to_string(value);
}

// Accepts 0 to kMaxCounterStep inclusive: 1000000 passes, 1000001 and -1 fail, so a statistics
// request can never lower a counter.
bool isCounterStep(int value) {
    return value >= 0 && value <= kMaxCounterStep;
}

}  // namespace

ClubService::ClubService(ClubStore& store, qint64 startBalance, std::optional<std::string> tournamentKey)
    : store_(store),
      startBalance_(startBalance),
      tournament_(store, passwords_, std::move(tournamentKey), [] { return QDateTime::currentSecsSinceEpoch(); }) {}

std::string ClubService::answer(Service service, std::string_view body, const std::string& caller) {
    // An undecodable body is refused before the store is touched.
    const auto request = decodeRequest(service, body);
    if (!request) return std::string(kRefused);
    Outcome outcome;
    try {
        // The lambda's return value is the commit decision: inTransaction commits only when the
        // handler's outcome asks to keep its writes.
        const bool committed = store_.inTransaction([&] {
            outcome = handle(*request, caller);
            return outcome.keep;
        });
        // A reply that claims success is not sent when the commit failed, because its writes are
        // gone; a kept-false outcome is still answered with its own text, such as "no$2".
        if (outcome.keep && !committed) return std::string(kRefused);
    } catch (const StoreFailure&) {
        return std::string(kRefused);
    }
    return finishedReply(outcome.text);
}

Outcome ClubService::handle(const DecodedRequest& request, const std::string& caller) {
    using enum Request;
    // Tournament calls are routed first, so the switch below only sees the club's own requests.
    if (requestRoute(request.call).service == Service::Tournament) return tournament_.handle(request, caller);
    switch (request.call) {
        case Register: return registerAccount(request);
        case Login: return login(request);
        case MemberCount: return {"$" + number(store_.memberCount())};
        case QivsBalance: return qivsBalance(request);
        case QivsCredit: return qivsCredit(request);
        case QivsTransfer: return qivsTransfer(request);
        case ProfileRead: return profileRead(request);
        case ProfileSave: return profileSave(request);
        case AccountGameRead: return accountGameRead(request);
        case AccountGameWrite: return accountGameWrite(request);
        case AccountList: return accountList();
        // The place is one plus the count of rated accounts with a strictly higher rating, so ties
        // share a place: with ratings 9, 7 and 7, both sevens get place 2.
        case AccountPlace: return {"$" + number(1 + store_.ratedAbove(request.rating(accountField("rating"))))};
        case CategoryCount: return {"$" + number(store_.categoryCount(request.integer("rgid")))};
        case TopTen: return records(store_.topRecords(request.integer("gid"), kRecordsPerReply));
        case OwnEntry:
            return records(store_.ownRecords(request.integer("gid"), request.text("nick"), request.text("city"),
                                             kRecordsPerReply));
        case WriteRecord: return writeRecord(request);
        case StatisticsRead: return statisticsRead(request);
        case StatisticsStart: return statisticsStart(request);
        case Like: return like(request);
        case GameStatistics: return gameStatistics(request);
        default: break;  // the tournament's requests are answered above
    }
    // A call with no handler answers "no" and discards any writes.
    return {"no", false};
}

bool ClubService::authenticated(const DecodedRequest& request) {
    const auto stored = store_.password(request.text("nick"));
    // An unknown nick has no stored hash, so verify is never reached and the result is false.
    return stored && passwords_.verify(*stored, QString::fromStdString(request.text("pw")));
}

Outcome ClubService::registerAccount(const DecodedRequest& request) {
    Registration registration;
    // The nine texts are kept in this order because insertAccount binds them by position as the
    // city through r03 columns.
    for (const char* name : {"city", "country1", "country2", "sex", "email", "dater", "R01", "R02", "R03"})
        registration.texts.push_back(request.text(name));
    // The club, not the client, decides what a new account starts with.
    registration.qivs = startBalance_;
    registration.r05 = request.integer("R05");
    registration.r06 = request.integer("R06");
    const QString password = passwords_.hash(QString::fromStdString(request.text("pw")));
    // insertAccount changes no row when the nick exists, which is answered "is".
    if (store_.insertAccount(request.text("nick"), password, registration)) return {"ok"};
    return {"is", false};
}

Outcome ClubService::login(const DecodedRequest& request) {
    if (!authenticated(request)) return {"no"};
    const auto registration = store_.registration(request.text("nick"));
    if (!registration) return {"no"};
    std::vector<std::string> fields = registration->texts;
    // The login reply carries the nine registration texts followed by qivs, R05 and R06.
    for (const qint64 value : {registration->qivs, registration->r05, registration->r06})
        fields.push_back(number(value));
    return {"ok$" + spacedSegment(fields)};
}

Outcome ClubService::qivsBalance(const DecodedRequest& request) {
    const auto qivs = store_.qivs(request.text("nick"));
    if (!qivs) return {"no"};
    return {"ok$" + number(*qivs)};
}

// The client may only take Qivs from its own account (what it pays with); Qivs come in by the
// administrator's top-up, a transfer or a cycle reward.
Outcome ClubService::qivsCredit(const DecodedRequest& request) {
    const int amount = request.integer("R04");
    // Only negative amounts pass, so R04 = -5 takes 5 Qivs; addQivs refuses any debit that would
    // leave the balance below zero.
    if (amount >= 0 || !authenticated(request)) return {"no"};
    if (!store_.addQivs(request.text("nick"), amount)) return {"no"};
    return {"ok"};
}

Outcome ClubService::qivsTransfer(const DecodedRequest& request) {
    const std::string from = request.text("nick");
    const std::string to = request.text("to");
    const int amount = request.integer("R04");
    // The codes tell the client which check failed: 3 for a bad login, 1 for a missing or self
    // target, 2 for a bad amount or a debit or credit the balance limits refuse.
    if (!authenticated(request)) return {"no$3", false};
    if (to == from || !store_.hasAccount(to)) return {"no$1", false};
    if (amount <= 0) return {"no$2", false};
    // The amount is widened before negation so the debit is done in qint64.
    const auto debit = [&] { return store_.addQivs(from, -static_cast<qint64>(amount)); };
    const auto credit = [&] { return store_.addQivs(to, amount); };
    // Rows are changed in nick order, so two opposite transfers on a database server that several
    // club servers share never wait for each other.
    const bool moved = from < to ? debit() && credit() : credit() && debit();
    // If one side moved and the other was refused (a debit below zero or a credit above kMaxQivs),
    // the false keep rolls the first change back.
    if (!moved) return {"no$2", false};
    return {"ok"};
}

Outcome ClubService::profileRead(const DecodedRequest& request) {
    const std::string nick = request.text("nick");
    if (!store_.hasAccount(nick)) return {"no"};
    // An account that never saved a profile reads as one empty string per profile field, not as a
    // failure.
    const auto profile = store_.profile(nick).value_or(std::vector<std::string>(std::size(kProfileFields)));
    return {"ok$" + profileSegment(profile)};
}

Outcome ClubService::profileSave(const DecodedRequest& request) {
    if (!authenticated(request)) return {"no"};
    std::vector<std::string> profile;
    // Fields are read in kProfileFields order, which saveProfile binds by position to its fourteen
    // columns.
    for (const auto name : kProfileFields) profile.push_back(request.text(name));
    store_.saveProfile(request.text("nick"), profile);
    return {"ok"};
}

Outcome ClubService::accountGameRead(const DecodedRequest& request) {
    if (!authenticated(request)) return {"no"};
    const auto game = store_.accountGame(request.text("nick"));
    if (!game) return {"no"};
    // Eight fields in the order kon, best, rating, ses, konl, score, R1, R2; the rating goes
    // through formatRating, the rest as plain numbers.
    return {"ok$" + spacedSegment({number(game->kon), number(game->best), formatRating(game->rating), number(game->ses),
                                   number(game->konl), number(game->score), number(game->r1), game->r2})};
}

// The rating arithmetic is the client's; the server keeps what it is given. Only the count of
// completed cycles, which pays rewards, may not jump: it stays or grows by the one cycle a game
// can complete.
Outcome ClubService::accountGameWrite(const DecodedRequest& request) {
    if (!authenticated(request)) return {"no"};
    const std::string nick = request.text("nick");
    const auto stored = store_.accountGame(nick);
    if (!stored) return {"no"};
    const AccountGame game{request.integer(accountField("kon")),   request.integer(accountField("best")),
                           request.rating(accountField("rating")), request.integer(accountField("ses")),
                           request.integer(accountField("konl")),  request.integer(accountField("score")),
                           request.integer(accountField("R1")),    request.text(accountField("R2"))};
    // With a stored ses of 4, only 4 or 5 is accepted, so the cycle count can grow by at most one
    // per write.
    const bool countsValid =
        game.kon >= 0 && game.konl >= 0 && (game.ses == stored->ses || game.ses == stored->ses + 1);
    // The stored ses is passed on so the update only applies if no other write changed it since it
    // was read; otherwise nothing is written and the reply is "no".
    if (!countsValid || !store_.writeAccountGame(nick, stored->ses, game)) return {"no", false};
    return {"ok"};
}

Outcome ClubService::accountList() {
    std::string text;
    int place = 0;
    // Places count from 1 in bestRated's order, and each entry is framed as "$" plus fields plus
    // "*"; with no rated accounts the reply is empty.
    for (const auto& account : store_.bestRated(kRecordsPerReply)) {
        text += "$" +
                spacedSegment({number(++place), account.nick, account.city, account.country1, account.country2,
                               account.sex, formatRating(account.rating)}) +
                "*";
    }
    return {text};
}

Outcome ClubService::records(const std::vector<PlacedRecord>& found) {
    std::string text;
    // The place comes from the store, which counts it the same way as placeOf.
    for (const auto& [place, rid, r] : found) {
        text += "$" +
                spacedSegment({number(place), number(rid), number(r.score), r.nick, r.country, r.city, r.r07, r.r08,
                               r.r09, r.r10}) +
                "*";
    }
    return {text};
}

// A cycle record in the account category pays its place's reward once per completed cycle of
// the nick's account, so a record sent again pays nothing.
Outcome ClubService::writeRecord(const DecodedRequest& request) {
    const Record record{request.integer("gid"),  request.integer("score"), request.text("nick"),
                        request.text("country"), request.text("city"),     request.text("R7"),
                        request.text("R8"),      request.text("R9"),       request.text("R10")};
    const qint64 rid = store_.insertRecord(record);
    // The place is counted after the insert, so the new record's own rid breaks ties against
    // earlier equal scores.
    const qint64 place = store_.placeOf(record.gid, record.score, rid);
    // claimCycle runs before the place test, so an unclaimed completed cycle is used up by any
    // account-category record, even one placed below 10.
    if (record.gid == kAccountCategory && store_.claimCycle(record.nick) && place <= 10)
        store_.addQivs(record.nick, place == 1 ? kFirstPlaceReward : kTopTenReward);
    return {"ok$" + number(place)};
}

Outcome ClubService::statisticsRead(const DecodedRequest& request) {
    // A game with no statistics row reads as all zeros and empty texts.
    const Statistics statistics = store_.statistics(request.integer("gid"));
    std::vector<std::string> fields;
    for (const qint64 value : statistics.starts) fields.push_back(number(value));
    fields.push_back(statistics.lastLike);
    for (const qint64 value : statistics.games) fields.push_back(number(value));
    fields.push_back(number(statistics.statY));
    fields.push_back(statistics.statZ);
    // The order is three start counters, the last like's nick, twelve game counters, then statY
    // and statZ.
    return {"$" + spacedSegment(fields)};
}

Outcome ClubService::statisticsStart(const DecodedRequest& request) {
    const int starts = request.integer("stat1");
    const int uniqueStarts = request.integer("stat2");
    // Both counters are checked before anything is added, so a bad request changes neither.
    if (!isCounterStep(starts) || !isCounterStep(uniqueStarts)) return {"no", false};
    store_.addStarts(request.integer("gid"), starts, uniqueStarts);
    return {std::string(kAccepted)};
}

Outcome ClubService::like(const DecodedRequest& request) {
    // Each like adds one to the like count and stores stat4 as the last liker.
    store_.addLike(request.integer("gid"), request.text("stat4"));
    return {std::string(kAccepted)};
}

Outcome ClubService::gameStatistics(const DecodedRequest& request) {
    std::vector<qint64> counters;
    // The counters come from R1 through R(kGameCounters); addGames reads twelve of them by index.
    for (int i = 1; i <= kGameCounters; ++i) counters.push_back(request.integer("R" + std::to_string(i)));
    if (!std::all_of(counters.begin(), counters.end(), [](qint64 c) { return isCounterStep(static_cast<int>(c)); }))
        return {"no", false};
    store_.addGames(request.integer("gid"), counters);
    return {std::string(kAccepted)};
}

}  // namespace kirra::service
