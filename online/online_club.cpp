/*
 * Gives each service request its own method: the method builds the request's body fields, posts
 * them through the service client, turns the reply bytes into a string and hands that to the
 * matching reader. A failed post shows as nullopt, false or the result enum's failure value, the
 * same as a refusal from the service. The GET-based methods fetch documents from the endpoints
 * directly, and applyConfiguration downloads the configuration to update the records, statistics
 * and account addresses that later posts use.
 */
#include "online/online_club.h"

#include <QHostAddress>
#include <QUrl>

#include "online/reply_readers.h"
#include "online/statistics_requests.h"

namespace kirra {

namespace {

// Shared step for readers that return an optional: a missing reply gives nullopt, and the method's
// return type is taken from the reader.
template <typename Read>
auto readWith(const std::optional<std::string>& reply, Read read) -> decltype(read(std::string_view())) {
    if (!reply) return std::nullopt;
    return read(*reply);
}

}  // namespace

std::optional<std::string> OnlineClub::post(Request request, const std::vector<BodyField>& fields) {
    const auto reply = client_.post(request, fields);
    if (!reply) return std::nullopt;
    // The reply's bytes go unchanged into a std::string; the readers treat them as Windows-1251.
    return reply->toStdString();
}

RegisterResult OnlineClub::registerAccount(const TQivUser& user) {
    const auto reply = post(Request::Register, registerFields(user));
    // Without a reply the account counts as not created, the same verdict the reader gives for an
    // unrecognised reply.
    return reply ? readRegisterReply(*reply) : RegisterResult::Failed;
}

std::optional<TQivUser> OnlineClub::login(const std::string& nick, const std::string& pw) {
    const auto reply = post(Request::Login, loginFields(nick, pw));
    // The lambda passes nick and pw on, because the reader fills them into the user from what was
    // sent rather than from the reply.
    return readWith(reply, [&](std::string_view text) { return readLoginReply(text, nick, pw); });
}

std::optional<int> OnlineClub::memberCount() {
    return readWith(post(Request::MemberCount, memberCountFields()), readMemberCountReply);
}

std::optional<int> OnlineClub::qivsBalance(const std::string& nick) {
    return readWith(post(Request::QivsBalance, qivsBalanceFields(nick)), readQivsBalanceReply);
}

bool OnlineClub::qivsCredit(const std::string& nick, const std::string& pw, int amount) {
    const auto reply = post(Request::QivsCredit, qivsCreditFields(nick, pw, amount));
    // Only a reply with "ok" counts as done; a lost connection and a refusal both give false.
    return reply && readDoneReply(*reply);
}

TransferResult OnlineClub::qivsTransfer(const std::string& nick, const std::string& pw, const std::string& to,
                                        int amount) {
    const auto reply = post(Request::QivsTransfer, qivsTransferFields(nick, pw, to, amount));
    // A lost connection reads as NoConnect, the same result as a reply that says nothing about the
    // transfer.
    return reply ? readQivsTransferReply(*reply) : TransferResult::NoConnect;
}

std::optional<TInfo14> OnlineClub::profileRead(const std::string& nick) {
    return readWith(post(Request::ProfileRead, profileReadFields(nick)), readProfileReply);
}

bool OnlineClub::profileSave(const std::string& nick, const std::string& pw, const TInfo14& info) {
    const auto reply = post(Request::ProfileSave, profileSaveFields(nick, pw, info));
    return reply && readDoneReply(*reply);
}

std::optional<TQivGame> OnlineClub::accountGameRead(const std::string& nick, const std::string& pw) {
    return readWith(post(Request::AccountGameRead, accountGameReadFields(nick, pw)), readAccountGameReply);
}

bool OnlineClub::accountGameWrite(const std::string& nick, const std::string& pw, const TQivGame& game) {
    const auto reply = post(Request::AccountGameWrite, accountGameWriteFields(nick, pw, game));
    return reply && readDoneReply(*reply);
}

std::optional<std::array<TQivTop10, 10>> OnlineClub::accountList() {
    return readWith(post(Request::AccountList, accountListFields()), readAccountListReply);
}

std::optional<int> OnlineClub::accountPlace(double rating) {
    return readWith(post(Request::AccountPlace, accountPlaceFields(rating)), readAccountPlaceReply);
}

std::optional<int> OnlineClub::categoryCount(int game) {
    return readWith(post(Request::CategoryCount, categoryCountFields(game)), readCategoryCountReply);
}

std::optional<TopTenRows> OnlineClub::topTen(int game) {
    const auto reply = post(Request::TopTen, topTenFields(game));
    return readWith(reply, [&](std::string_view text) { return readTopTenReply(text, game); });
}

std::optional<TopTenRows> OnlineClub::ownEntry(int game, const std::string& nick, const std::string& city) {
    const auto reply = post(Request::OwnEntry, ownEntryFields(game, nick, city));
    // Own-entry replies are parsed with the same reader as the top ten.
    return readWith(reply, [&](std::string_view text) { return readTopTenReply(text, game); });
}

// ChatBoard::post uses only whether this number is present.
std::optional<int> OnlineClub::writeRecord(int game, const TQivRecord& record) {
    return readWith(post(Request::WriteRecord, writeRecordFields(game, record)), readWriteRecordReply);
}

std::optional<TQivStat> OnlineClub::statisticsRead(int game) {
    const auto reply = post(Request::StatisticsRead, statisticsReadFields(game));
    return readWith(reply, [&](std::string_view text) { return readStatisticsReply(text, game); });
}

bool OnlineClub::statisticsStart(int stat1, int stat2) {
    const auto reply = post(Request::StatisticsStart, statisticsStartFields(stat1, stat2));
    // statisticsAccepted gives the verdict here and in the two calls that follow.
    return reply && statisticsAccepted(*reply);
}

bool OnlineClub::like(const std::string& nick) {
    const auto reply = post(Request::Like, likeFields(nick));
    return reply && statisticsAccepted(*reply);
}

bool OnlineClub::gameStatistics(const std::array<int, kGameCounterCount>& counters) {
    const auto reply = post(Request::GameStatistics, gameStatisticsFields(counters));
    return reply && statisticsAccepted(*reply);
}

std::optional<TournamentTables> OnlineClub::tables() {
    // Wrapping the reader's result in std::optional gives readWith the optional return type it
    // needs.
    return readWith(post(Request::Tables, tablesFields()),
                    [](std::string_view text) { return std::optional(readTablesReply(text)); });
}

TakeSeatResult OnlineClub::takeSeat(int table, int seat, SeatAction action, const TQivClient& client,
                                    const std::string& pw) {
    const auto reply = post(Request::TakeSeat, takeSeatFields(table, seat, action, client, pw));
    return reply ? readTakeSeatReply(*reply) : TakeSeatResult::Failed;
}

std::optional<TQivClient> OnlineClub::readSeat(int table, int seat) {
    return readWith(post(Request::ReadSeat, readSeatFields(table, seat)),
                    [](std::string_view text) { return std::optional(readSeatReply(text)); });
}

std::optional<TournamentServerState> OnlineClub::serverState() {
    return readWith(post(Request::ServerState, serverStateFields()),
                    [](std::string_view text) { return std::optional(readServerStateReply(text)); });
}

std::optional<TQivClient> OnlineClub::tournamentRating(const TQivClient& own) {
    const auto reply = post(Request::TournamentRating, tournamentRatingFields(own.nick));
    // The body carries only own.nick; the whole record goes to the reader.
    return readWith(reply, [&](std::string_view text) { return readTournamentRatingReply(text, own); });
}

std::optional<TopTenRows> OnlineClub::tournamentTopTen(TournamentOrder order) {
    return readWith(post(Request::TournamentTopTen, tournamentTopTenFields(order)),
                    [](std::string_view text) { return std::optional(readTournamentTopTenReply(text)); });
}

std::optional<int> OnlineClub::tournamentPlace(TournamentOrder order, int value) {
    return readWith(post(Request::TournamentPlace, tournamentPlaceFields(order, value)), readTournamentPlaceReply);
}

std::optional<QString> OnlineClub::publicAddress() {
    const auto reply = client_.get(QString::fromStdString(endpoints().publicAddress), kDocumentTimeoutMs);
    if (!reply) return std::nullopt;
    // trimmed drops surrounding whitespace, such as a trailing newline, before the text is parsed
    // as an address.
    const QString address = QString::fromUtf8(*reply).trimmed();
    // Whatever else a server sends is no address of ours to show.
    if (QHostAddress(address).isNull()) return std::nullopt;
    return address;
}

std::optional<QByteArray> OnlineClub::avatar(const std::string& nick) {
    // The nick is percent-encoded so that a space or a Cyrillic letter cannot break the address,
    // e.g. "Ann Lee" becomes "Ann%20Lee.jpg"; the download is capped at kMaxAvatarBytes.
    const QString address = QString::fromStdString(endpoints().avatars) +
                            QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(nick))) + ".jpg";
    return client_.get(address, kDocumentTimeoutMs, kMaxAvatarBytes);
}

std::optional<QByteArray> OnlineClub::newsPage() {
    return client_.get(QString::fromStdString(endpoints().news), kDocumentTimeoutMs);
}

ServiceConfig OnlineClub::serviceConfig() const {
    // Both switches start on, and the addresses come from the client's current endpoints.
    return {.chatAvailable = true,
            .topTenAvailable = true,
            .recordsAddress = endpoints().records,
            .statAddress = endpoints().statistics,
            .accountAddress = endpoints().account};
}

void OnlineClub::applyConfiguration(ServiceConfig& config) {
    const QString address = QString::fromStdString(endpoints().config);
    // The configuration document is downloaded once per reader, so three requests go out; a reader
    // whose download fails leaves its part of config as it was.
    const auto applyWhenDownloaded = [&](void (*apply)(std::string_view, ServiceConfig&)) {
        if (const auto document = client_.get(address, kDocumentTimeoutMs)) apply(document->toStdString(), config);
    };
    applyWhenDownloaded(applyConfigSwitches);
    applyWhenDownloaded(applyConfigStatPath);
    applyWhenDownloaded(applyConfigAccPath);
    // The three addresses from config go into a copy of the endpoints, which is handed back to the
    // client so that later posts use them.
    ServiceEndpoints endpoints = client_.endpoints();
    endpoints.records = config.recordsAddress;
    endpoints.statistics = config.statAddress;
    endpoints.account = config.accountAddress;
    client_.setEndpoints(std::move(endpoints));
}

}  // namespace kirra
