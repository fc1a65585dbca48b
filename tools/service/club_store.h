#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kirra::service {

// A statement of the club's database failed; the request's transaction is rolled back.
struct StoreFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The registration data of an account, in the order of the login reply.
struct Registration {
    std::vector<std::string> texts;  // city, country1, country2, sex, e-mail, date, R01, R02, R03
    qint64 qivs = 0;
    qint64 r05 = 0;
    qint64 r06 = 0;
};

struct AccountGame {
    qint64 kon = 0;
    qint64 best = 0;
    double rating = 0.0;
    qint64 ses = 0;
    qint64 konl = 0;
    qint64 score = 0;
    qint64 r1 = 0;
    std::string r2;
};

struct RatedAccount {
    std::string nick, city, country1, country2, sex;
    double rating = 0.0;
};

struct Record {
    qint64 gid = 0;
    qint64 score = 0;
    std::string nick, country, city, r07, r08, r09, r10;
};

struct PlacedRecord {
    qint64 place = 0;
    qint64 rid = 0;
    Record record;
};

struct Statistics {
    std::vector<qint64> starts;  // Stat1 to Stat3
    std::string lastLike;        // Stat4
    std::vector<qint64> games;   // StatX[1..12]
    qint64 statY = 0;
    std::string statZ;
};

// A player's tournament standing: the sum of the margins, the games and their rounded mean.
struct TournamentStanding {
    qint64 score = 0;
    qint64 kon = 0;
    qint64 rating = 0;
};

// A held seat at a tournament table, as the tables list shows it.
struct TournamentSeat {
    std::string nick, country, city, sex, ip;
    TournamentStanding standing;
};

// One row of the tournament's top ten; the value is the score, rating or games of its order.
struct TournamentLeader {
    std::string nick, city, country, sex;
    qint64 value = 0;
};

enum class TournamentOrder { Score, Rating, Games };

// The tournament game server as it last reported itself.
struct GameServer {
    std::string ip;
    qint64 portBase = 0;
    std::string greeting;
    qint64 reportedAt = 0;  // seconds since the epoch
};

// The club's database through Qt SQL: an SQLite file, or a PostgreSQL database for a club that
// runs several servers. Every statement is prepared once per connection and reused; texts are
// UTF-8 on this side. Each request runs in one transaction.
class ClubStore {
public:
    // `location` is an SQLite file path (created with the schema on first use) or
    // postgresql://user[:password]@host[:port]/name (tables created when missing).
    static std::unique_ptr<ClubStore> open(const QString& location, QString* error);
    ~ClubStore();

    ClubStore(const ClubStore&) = delete;
    ClubStore& operator=(const ClubStore&) = delete;

    // Runs `work` in one transaction: committed when it returns true; rolled back when it returns
    // false or throws StoreFailure (which is passed on).
    bool inTransaction(const std::function<bool()>& work);

    // Accounts. Balances stay between 0 and kMaxQivs.
    bool insertAccount(const std::string& nick, const QString& password, const Registration& registration);
    bool hasAccount(const std::string& nick);
    std::optional<QString> password(const std::string& nick);
    std::optional<Registration> registration(const std::string& nick);
    qint64 memberCount();
    std::optional<qint64> qivs(const std::string& nick);
    bool addQivs(const std::string& nick, qint64 amount);

    std::optional<std::vector<std::string>> profile(const std::string& nick);
    void saveProfile(const std::string& nick, const std::vector<std::string>& fields);

    std::optional<AccountGame> accountGame(const std::string& nick);
    // Written only while the stored completed-cycle count is still `storedSes`.
    bool writeAccountGame(const std::string& nick, qint64 storedSes, const AccountGame& game);
    std::vector<RatedAccount> bestRated(int limit);
    qint64 ratedAbove(double rating);
    // Takes one of the account's completed cycles that no cycle record has claimed yet.
    bool claimCycle(const std::string& nick);

    // Records, ranked by score, the earlier first among equals.
    qint64 insertRecord(const Record& record);
    qint64 placeOf(qint64 gid, qint64 score, qint64 rid);
    qint64 categoryCount(qint64 gid);
    std::vector<PlacedRecord> topRecords(qint64 gid, int limit);
    std::vector<PlacedRecord> ownRecords(qint64 gid, const std::string& nick, const std::string& city, int limit);

    // Tournament seats; a row stands for a held seat, `caller` is the address that took it.
    std::vector<std::pair<std::pair<int, int>, TournamentSeat>> tournamentSeats();
    std::optional<TournamentSeat> tournamentSeat(int table, int seat);
    std::optional<std::string> seatCaller(int table, int seat);
    bool isSeated(const std::string& nick);
    // False when the seat or the nick was taken meanwhile.
    bool takeSeat(int table, int seat, const TournamentSeat& holder, const std::string& caller);
    void freeSeat(int table, int seat);
    void freeTable(int table);

    // nullopt for a nick without an account; zeros for an account without tournament games.
    std::optional<TournamentStanding> tournamentStanding(const std::string& nick);
    void saveTournamentStanding(const std::string& nick, const TournamentStanding& standing);
    std::vector<TournamentLeader> tournamentLeaders(TournamentOrder order, int limit);
    qint64 tournamentAbove(TournamentOrder order, qint64 value);

    std::optional<GameServer> gameServer();
    void saveGameServer(const GameServer& server);

    Statistics statistics(qint64 gid);
    void addStarts(qint64 gid, qint64 starts, qint64 uniqueStarts);
    void addLike(qint64 gid, const std::string& nick);
    void addGames(qint64 gid, const std::vector<qint64>& counters);

private:
    ClubStore(QString connectionName);

    bool connect(const QString& location, QString* error);
    void createSchema(bool postgres);
    bool reconnected();
    QSqlQuery& run(const char* sql, std::initializer_list<QVariant> values);
    std::vector<QVariantList> rows(const char* sql, std::initializer_list<QVariant> values);
    std::optional<QVariantList> row(const char* sql, std::initializer_list<QVariant> values);
    qint64 count(const char* sql, std::initializer_list<QVariant> values);
    int changed(const char* sql, std::initializer_list<QVariant> values);
    void ensureStatistics(qint64 gid);

    QString connectionName_;
    QSqlDatabase db_;
    QHash<const char*, QSqlQuery> statements_;
};

inline constexpr qint64 kMaxQivs = 2147483647;

}  // namespace kirra::service
