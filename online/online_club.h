#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <string>

#include "online/account_requests.h"
#include "online/qiv_records.h"
#include "online/records_requests.h"
#include "online/service_client.h"
#include "online/service_config.h"
#include "online/tournament_requests.h"

namespace kirra {

// How long the plain downloads (configuration document, public address, avatar) may take.
inline constexpr int kDocumentTimeoutMs = 5'000;
// A photo may be larger than a reply.
inline constexpr qint64 kMaxAvatarBytes = 8 * 1024 * 1024;

// The club's service as typed operations. Every failure (transport, time-out, a refusal, a
// damaged reply) is an empty optional, false or a failure code; nothing throws or retries.
// Texts are UTF-8. The endpoints are the client's.
class OnlineClub {
public:
    explicit OnlineClub(ServiceClient& client) : client_(client) {}

    const ServiceEndpoints& endpoints() const { return client_.endpoints(); }

    // The account service.
    RegisterResult registerAccount(const TQivUser& user);
    // The account with nick and pw as given and the rest as the service keeps it.
    std::optional<TQivUser> login(const std::string& nick, const std::string& pw);
    std::optional<int> memberCount();
    std::optional<int> qivsBalance(const std::string& nick);
    // Only a negative amount from the account itself (right password) is done.
    bool qivsCredit(const std::string& nick, const std::string& pw, int amount);
    // Moves `amount` Qivs to `to` in one step on the service.
    TransferResult qivsTransfer(const std::string& nick, const std::string& pw, const std::string& to, int amount);
    std::optional<TInfo14> profileRead(const std::string& nick);
    bool profileSave(const std::string& nick, const std::string& pw, const TInfo14& info);
    std::optional<TQivGame> accountGameRead(const std::string& nick, const std::string& pw);
    bool accountGameWrite(const std::string& nick, const std::string& pw, const TQivGame& game);
    // The ten best account players by rating.
    std::optional<std::array<TQivTop10, 10>> accountList();
    // The place a rating takes among the account players.
    std::optional<int> accountPlace(double rating);

    // The records service, per game number (63, 163, 363; 100 the chat board).
    std::optional<int> categoryCount(int game);
    std::optional<TopTenRows> topTen(int game);
    std::optional<TopTenRows> ownEntry(int game, const std::string& nick, const std::string& city);
    // The place the record reached.
    std::optional<int> writeRecord(int game, const TQivRecord& record);

    // The statistics service, for this program's game number.
    std::optional<TQivStat> statisticsRead(int game);
    bool statisticsStart(int stat1, int stat2);
    bool like(const std::string& nick);
    bool gameStatistics(const std::array<int, kGameCounterCount>& counters);

    // The tournament service. The reads succeed whenever the transport worked; what the reply
    // lacks keeps its default.
    std::optional<TournamentTables> tables();
    // Taking sends the own record with the account's password; leaving and releasing send the
    // vacant record.
    TakeSeatResult takeSeat(int table, int seat, SeatAction action, const TQivClient& client,
                            const std::string& pw = {});
    std::optional<TQivClient> readSeat(int table, int seat);
    std::optional<TournamentServerState> serverState();
    // `own` with the tournament's score, games and rating of its nick.
    std::optional<TQivClient> tournamentRating(const TQivClient& own);
    std::optional<TopTenRows> tournamentTopTen(TournamentOrder order);
    std::optional<int> tournamentPlace(TournamentOrder order, int value);

    // Plain downloads.
    // The machine's address as the service sees it, trimmed.
    std::optional<QString> publicAddress();
    // The player's photo (JPEG bytes, not checked here).
    std::optional<QByteArray> avatar(const std::string& nick);
    // The news page, as it is.
    std::optional<QByteArray> newsPage();

    // The configuration document with the addresses of the endpoints and both switches on: what
    // applyConfiguration starts from.
    ServiceConfig serviceConfig() const;
    // Downloads the configuration document three times, once per group (the switches and the
    // records address, the statistics address, the account address), and applies each group
    // only when its own download succeeded. The client's account, records and statistics
    // endpoints then follow the config's addresses.
    void applyConfiguration(ServiceConfig& config);

private:
    std::optional<std::string> post(Request request, const std::vector<BodyField>& fields);

    ServiceClient& client_;
};

}  // namespace kirra
