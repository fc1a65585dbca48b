/*
 * Keeps the club's data in an SQLite file or a PostgreSQL database through Qt SQL, with one SQL
 * text for both, including ON CONFLICT upserts. open makes a connection under a process-unique
 * name, then creates the schema. Every query goes through run, which prepares each SQL text once
 * per connection, caches it, binds values by position and throws StoreFailure on any error. rows,
 * row, count and changed build on run for reads, single rows, counts and row counts of writes.
 * inTransaction wraps one unit of work, committing it or rolling it back, and it retries the
 * connection once when a transaction cannot begin.
 */
#include "club_store.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>

namespace kirra::service {

namespace {

QString bound(const std::string& value) {
    return QString::fromStdString(value);
}

std::string utf8(const QVariant& value) {
    return value.toString().toStdString();
}

// Any location without one of these two URL schemes is taken as an SQLite file path.
bool isPostgresLocation(const QString& location) {
    return location.startsWith(QLatin1String("postgresql://")) || location.startsWith(QLatin1String("postgres://"));
}

// The records' key counts up in order of arrival, so it orders equal scores.
QStringList schema(bool postgres) {
    // The rid column is declared in each dialect's own auto-incrementing form; the rest of the
    // schema is shared.
    const QString recordKey = postgres ? QStringLiteral("rid BIGSERIAL PRIMARY KEY")
                                       : QStringLiteral("rid INTEGER PRIMARY KEY AUTOINCREMENT");
    // The partial rating index matches the game_kon > 0 filter of bestRated and ratedAbove, and
    // records_by_rank matches the score DESC, rid ordering used for places. cycles_claimed holds
    // how many completed cycles have already paid a reward. Every statement uses IF NOT EXISTS, so
    // the schema can be run again on an existing database.
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS accounts ("
                       " nick TEXT PRIMARY KEY, password TEXT NOT NULL,"
                       " city TEXT, country1 TEXT, country2 TEXT, sex TEXT, email TEXT, dater TEXT,"
                       " r01 TEXT, r02 TEXT, r03 TEXT,"
                       " qivs BIGINT NOT NULL DEFAULT 0, r05 BIGINT NOT NULL DEFAULT 0, r06 BIGINT NOT NULL DEFAULT 0,"
                       " game_kon BIGINT NOT NULL DEFAULT 0, game_best BIGINT NOT NULL DEFAULT 0,"
                       " game_rating DOUBLE PRECISION NOT NULL DEFAULT 0, game_ses BIGINT NOT NULL DEFAULT 0,"
                       " game_konl BIGINT NOT NULL DEFAULT 0, game_score BIGINT NOT NULL DEFAULT 0,"
                       " game_r1 BIGINT NOT NULL DEFAULT 0, game_r2 TEXT,"
                       " cycles_claimed BIGINT NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS accounts_by_rating ON accounts (game_rating) WHERE game_kon > 0"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS profiles ("
                       " nick TEXT PRIMARY KEY REFERENCES accounts (nick),"
                       " namei TEXT, name2 TEXT, about TEXT, telephone TEXT, emailo TEXT, website TEXT, skype TEXT,"
                       " ok TEXT, vk TEXT, telegram TEXT, facebook TEXT, twitter TEXT, instagramm TEXT, youtube TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS records (%1,"
                       " gid BIGINT NOT NULL, score BIGINT NOT NULL, nick TEXT, country TEXT, city TEXT,"
                       " r07 TEXT, r08 TEXT, r09 TEXT, r10 TEXT)")
            .arg(recordKey),
        QStringLiteral("CREATE INDEX IF NOT EXISTS records_by_rank ON records (gid, score DESC, rid)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS records_by_owner ON records (gid, nick, city)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS statistics ("
                       " gid BIGINT PRIMARY KEY,"
                       " stat1 BIGINT NOT NULL DEFAULT 0, stat2 BIGINT NOT NULL DEFAULT 0,"
                       " stat3 BIGINT NOT NULL DEFAULT 0, stat4 TEXT,"
                       " x1 BIGINT NOT NULL DEFAULT 0, x2 BIGINT NOT NULL DEFAULT 0, x3 BIGINT NOT NULL DEFAULT 0,"
                       " x4 BIGINT NOT NULL DEFAULT 0, x5 BIGINT NOT NULL DEFAULT 0, x6 BIGINT NOT NULL DEFAULT 0,"
                       " x7 BIGINT NOT NULL DEFAULT 0, x8 BIGINT NOT NULL DEFAULT 0, x9 BIGINT NOT NULL DEFAULT 0,"
                       " x10 BIGINT NOT NULL DEFAULT 0, x11 BIGINT NOT NULL DEFAULT 0, x12 BIGINT NOT NULL DEFAULT 0,"
                       " staty BIGINT NOT NULL DEFAULT 0, statz TEXT)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS tournament_players ("
                       " nick TEXT PRIMARY KEY REFERENCES accounts (nick),"
                       " score BIGINT NOT NULL DEFAULT 0, kon BIGINT NOT NULL DEFAULT 0,"
                       " rating BIGINT NOT NULL DEFAULT 0)"),
        // A nick holds one seat at most; a free seat has no row.
        QStringLiteral("CREATE TABLE IF NOT EXISTS tournament_seats ("
                       " table_number BIGINT NOT NULL CHECK (table_number BETWEEN 1 AND 10),"
                       " seat BIGINT NOT NULL CHECK (seat BETWEEN 1 AND 2),"
                       " nick TEXT NOT NULL UNIQUE REFERENCES accounts (nick),"
                       " country TEXT, city TEXT, sex TEXT, ip TEXT, caller TEXT NOT NULL,"
                       " PRIMARY KEY (table_number, seat))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS game_server ("
                       " id BIGINT PRIMARY KEY CHECK (id = 1), ip TEXT, port_base BIGINT NOT NULL,"
                       " greeting TEXT, reported_at BIGINT NOT NULL)"),
    };
}

QString uniqueConnectionName() {
    // Qt needs a distinct name for each connection; the atomic counter gives kirra-club-0,
    // kirra-club-1 and so on, even when stores are opened from different threads.
    static QAtomicInt next;
    return QStringLiteral("kirra-club-%1").arg(next.fetchAndAddRelaxed(1));
}

// Reads eight consecutive columns from `from`: nick, country, city, sex and ip, then score, kon
// and rating. tournamentSeats starts at 2 to skip the table and seat columns.
TournamentSeat tournamentSeatOf(const QVariantList& v, int from) {
    return {utf8(v[from]),
            utf8(v[from + 1]),
            utf8(v[from + 2]),
            utf8(v[from + 3]),
            utf8(v[from + 4]),
            {v[from + 5].toLongLong(), v[from + 6].toLongLong(), v[from + 7].toLongLong()}};
}

// Expects rid, score and the seven texts in that order. gid is not selected, so the caller passes
// it in, and each caller sets the place afterwards.
PlacedRecord placedRecord(const QVariantList& values, qint64 gid) {
    PlacedRecord placed;
    placed.rid = values[0].toLongLong();
    placed.record = {gid,
                     values[1].toLongLong(),
                     utf8(values[2]),
                     utf8(values[3]),
                     utf8(values[4]),
                     utf8(values[5]),
                     utf8(values[6]),
                     utf8(values[7]),
                     utf8(values[8])};
    return placed;
}

}  // namespace

ClubStore::ClubStore(QString connectionName) : connectionName_(std::move(connectionName)) {}

ClubStore::~ClubStore() {
    // The cached queries and this handle must be released before removeDatabase, since Qt cannot
    // drop a connection that is still referenced.
    statements_.clear();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

// On failure *error is set and null is returned, so error must point somewhere. The half-made
// store's destructor still removes its connection.
std::unique_ptr<ClubStore> ClubStore::open(const QString& location, QString* error) {
    std::unique_ptr<ClubStore> store(new ClubStore(uniqueConnectionName()));
    if (!store->connect(location, error)) return nullptr;
    try {
        store->createSchema(isPostgresLocation(location));
    } catch (const StoreFailure& failure) {
        *error = QString::fromUtf8(failure.what());
        return nullptr;
    }
    return store;
}

bool ClubStore::connect(const QString& location, QString* error) {
    if (isPostgresLocation(location)) {
        const QUrl url(location);
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
        db_.setHostName(url.host());
        // Without a port in the URL, PostgreSQL's usual 5432 is used. The path's leading slash is
        // dropped, so ".../club" names the database "club".
        db_.setPort(url.port(5432));
        db_.setUserName(url.userName());
        db_.setPassword(url.password());
        db_.setDatabaseName(url.path().mid(1));
    } else {
        // A folder is refused here with a clear message instead of a driver error.
        if (QFileInfo(location).isDir()) {
            *error = QStringLiteral("%1 is a folder, not a database file").arg(location);
            return false;
        }
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db_.setDatabaseName(location);
        // Another connection's write lock is waited on for up to 5000 ms before a statement fails
        // as busy.
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    }
    if (!db_.open()) {
        *error = db_.lastError().text();
        return false;
    }
    return true;
}

void ClubStore::createSchema(bool postgres) {
    QStringList statements = schema(postgres);
    // A write-ahead log lets reads go on beside a write; a commit reaches the log without
    // waiting for the disk, and survives a crash of the server (not of the machine).
    if (!postgres) statements.prepend(QStringLiteral("PRAGMA synchronous = NORMAL"));
    // Prepended after synchronous, so it runs first of all, before the tables are made.
    if (!postgres) statements.prepend(QStringLiteral("PRAGMA journal_mode = WAL"));
    // "Already there" notices of a database server are no news for an existing club.
    if (postgres) statements.prepend(QStringLiteral("SET client_min_messages TO WARNING"));
    // The first failing statement throws, and the statements before it stay applied.
    QSqlQuery query(db_);
    for (const QString& statement : statements) {
        if (!query.exec(statement)) throw StoreFailure(query.lastError().text().toStdString());
    }
}

bool ClubStore::inTransaction(const std::function<bool()>& work) {
    // If a transaction cannot begin, one reconnect is tried, which also begins the transaction;
    // only when that fails too does the request fail.
    if (!db_.transaction() && !reconnected()) throw StoreFailure(db_.lastError().text().toStdString());
    try {
        // A failed commit is treated like a refused outcome: it rolls back and returns false.
        if (work() && db_.commit()) return true;
    } catch (const StoreFailure&) {
        // Rolled back before rethrowing, so answer can refuse with no partial writes left.
        db_.rollback();
        throw;
    }
    db_.rollback();
    return false;
}

// A database server that restarted has dropped the connection and its prepared statements; the
// club carries on with a new connection instead of refusing every request from then on.
bool ClubStore::reconnected() {
    // Cached queries belong to the dropped connection, so they are discarded before reopening.
    statements_.clear();
    db_.close();
    return db_.open() && db_.transaction();
}

// The returned query is the cached one, so its results must be read before the same SQL text is
// run again.
QSqlQuery& ClubStore::run(const char* sql, std::initializer_list<QVariant> values) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        QSqlQuery query(db_);
        if (!query.prepare(QString::fromLatin1(sql))) throw StoreFailure(query.lastError().text().toStdString());
        found = statements_.insert(sql, std::move(query));
    }
    QSqlQuery& query = *found;
    int position = 0;
    // Values bind to the ? placeholders by position, in the order given.
    for (const QVariant& value : values) query.bindValue(position++, value);
    if (!query.exec()) {
        const auto message = query.lastError().text().toStdString();
        // The failed query stays cached and is released, so the same text can run again on a later
        // request.
        query.finish();
        throw StoreFailure(message);
    }
    return query;
}

std::vector<QVariantList> ClubStore::rows(const char* sql, std::initializer_list<QVariant> values) {
    QSqlQuery& query = run(sql, values);
    std::vector<QVariantList> result;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList values;
        for (int i = 0; i < columns; ++i) values.push_back(query.value(i));
        result.push_back(std::move(values));
    }
    // The result set is released so the cached statement can run again.
    query.finish();
    return result;
}

std::optional<QVariantList> ClubStore::row(const char* sql, std::initializer_list<QVariant> values) {
    auto result = rows(sql, values);
    if (result.empty()) return std::nullopt;
    return std::move(result.front());
}

qint64 ClubStore::count(const char* sql, std::initializer_list<QVariant> values) {
    const auto found = row(sql, values);
    // No row counts as 0.
    return found ? found->value(0).toLongLong() : 0;
}

// Callers compare the count to 1 to learn whether a WHERE guard or an ON CONFLICT let the write
// through.
int ClubStore::changed(const char* sql, std::initializer_list<QVariant> values) {
    QSqlQuery& query = run(sql, values);
    const int affected = query.numRowsAffected();
    query.finish();
    return affected;
}

bool ClubStore::insertAccount(const std::string& nick, const QString& password, const Registration& registration) {
    const auto& t = registration.texts;
    // An existing nick changes no row and gives false. registration.texts needs nine entries,
    // since at() throws on fewer.
    return changed(
               "INSERT INTO accounts (nick, password, city, country1, country2, sex, email, dater, r01, r02, r03,"
               " qivs, r05, r06) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (nick) DO NOTHING",
               {bound(nick), password, bound(t.at(0)), bound(t.at(1)), bound(t.at(2)), bound(t.at(3)), bound(t.at(4)),
                bound(t.at(5)), bound(t.at(6)), bound(t.at(7)), bound(t.at(8)), registration.qivs, registration.r05,
                registration.r06}) == 1;
}

bool ClubStore::hasAccount(const std::string& nick) {
    return row("SELECT 1 FROM accounts WHERE nick = ?", {bound(nick)}).has_value();
}

std::optional<QString> ClubStore::password(const std::string& nick) {
    const auto found = row("SELECT password FROM accounts WHERE nick = ?", {bound(nick)});
    if (!found) return std::nullopt;
    return found->value(0).toString();
}

std::optional<Registration> ClubStore::registration(const std::string& nick) {
    const auto found =
        row("SELECT city, country1, country2, sex, email, dater, r01, r02, r03, qivs, r05, r06"
            " FROM accounts WHERE nick = ?",
            {bound(nick)});
    if (!found) return std::nullopt;
    Registration registration;
    for (int i = 0; i < 9; ++i) registration.texts.push_back(utf8(found->at(i)));
    registration.qivs = found->at(9).toLongLong();
    registration.r05 = found->at(10).toLongLong();
    registration.r06 = found->at(11).toLongLong();
    return registration;
}

qint64 ClubStore::memberCount() {
    return count("SELECT COUNT(*) FROM accounts", {});
}

std::optional<qint64> ClubStore::qivs(const std::string& nick) {
    const auto found = row("SELECT qivs FROM accounts WHERE nick = ?", {bound(nick)});
    if (!found) return std::nullopt;
    return found->value(0).toLongLong();
}

bool ClubStore::addQivs(const std::string& nick, qint64 amount) {
    // The guard keeps the new balance between 0 and kMaxQivs. With 3 Qivs and an amount of -5, the
    // result would be -2, so no row changes and false is returned; an unknown nick is also false.
    return changed("UPDATE accounts SET qivs = qivs + ? WHERE nick = ? AND qivs + ? BETWEEN 0 AND ?",
                   {amount, bound(nick), amount, kMaxQivs}) == 1;
}

std::optional<std::vector<std::string>> ClubStore::profile(const std::string& nick) {
    const auto found =
        row("SELECT namei, name2, about, telephone, emailo, website, skype, ok, vk, telegram, facebook,"
            " twitter, instagramm, youtube FROM profiles WHERE nick = ?",
            {bound(nick)});
    if (!found) return std::nullopt;
    std::vector<std::string> fields;
    for (const QVariant& value : *found) fields.push_back(utf8(value));
    return fields;
}

void ClubStore::saveProfile(const std::string& nick, const std::vector<std::string>& f) {
    // An upsert that creates the profile row or replaces all fourteen fields; f needs fourteen
    // entries.
    changed(
        "INSERT INTO profiles (nick, namei, name2, about, telephone, emailo, website, skype, ok, vk, telegram,"
        " facebook, twitter, instagramm, youtube) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT (nick) DO UPDATE SET namei = excluded.namei, name2 = excluded.name2, about = excluded.about,"
        " telephone = excluded.telephone, emailo = excluded.emailo, website = excluded.website,"
        " skype = excluded.skype, ok = excluded.ok, vk = excluded.vk, telegram = excluded.telegram,"
        " facebook = excluded.facebook, twitter = excluded.twitter, instagramm = excluded.instagramm,"
        " youtube = excluded.youtube",
        {bound(nick), bound(f.at(0)), bound(f.at(1)), bound(f.at(2)), bound(f.at(3)), bound(f.at(4)), bound(f.at(5)),
         bound(f.at(6)), bound(f.at(7)), bound(f.at(8)), bound(f.at(9)), bound(f.at(10)), bound(f.at(11)),
         bound(f.at(12)), bound(f.at(13))});
}

std::optional<AccountGame> ClubStore::accountGame(const std::string& nick) {
    const auto found =
        row("SELECT game_kon, game_best, game_rating, game_ses, game_konl, game_score, game_r1, game_r2"
            " FROM accounts WHERE nick = ?",
            {bound(nick)});
    if (!found) return std::nullopt;
    const auto& v = *found;
    return AccountGame{v[0].toLongLong(), v[1].toLongLong(), v[2].toDouble(),   v[3].toLongLong(),
                       v[4].toLongLong(), v[5].toLongLong(), v[6].toLongLong(), utf8(v[7])};
}

bool ClubStore::writeAccountGame(const std::string& nick, qint64 storedSes, const AccountGame& game) {
    // Matching the stored ses as well as the nick means a ses changed since it was read leaves no
    // row updated, so false is returned.
    return changed(
               "UPDATE accounts SET game_kon = ?, game_best = ?, game_rating = ?, game_ses = ?, game_konl = ?,"
               " game_score = ?, game_r1 = ?, game_r2 = ? WHERE nick = ? AND game_ses = ?",
               {game.kon, game.best, game.rating, game.ses, game.konl, game.score, game.r1, bound(game.r2), bound(nick),
                storedSes}) == 1;
}

std::vector<RatedAccount> ClubStore::bestRated(int limit) {
    std::vector<RatedAccount> accounts;
    // Only accounts that have played (kon > 0) are listed. Equal ratings are ordered by kon and
    // then nick, so the list is stable.
    for (const auto& v : rows("SELECT nick, city, country1, country2, sex, game_rating FROM accounts"
                              " WHERE game_kon > 0 ORDER BY game_rating DESC, game_kon DESC, nick LIMIT ?",
                              {limit}))
        accounts.push_back({utf8(v[0]), utf8(v[1]), utf8(v[2]), utf8(v[3]), utf8(v[4]), v[5].toDouble()});
    return accounts;
}

qint64 ClubStore::ratedAbove(double rating) {
    // This uses the same kon > 0 filter as bestRated, so the count agrees with the listed places.
    return count("SELECT COUNT(*) FROM accounts WHERE game_kon > 0 AND game_rating > ?", {rating});
}

bool ClubStore::claimCycle(const std::string& nick) {
    // Each success raises cycles_claimed by one, never past game_ses: with ses 3 and 2 claimed it
    // becomes 3, and further claims fail until ses grows.
    return changed(
               "UPDATE accounts SET cycles_claimed = cycles_claimed + 1 WHERE nick = ? AND game_ses > cycles_claimed",
               {bound(nick)}) == 1;
}

qint64 ClubStore::insertRecord(const Record& r) {
    // RETURNING hands back the new rid in the same statement, so no second lookup can see another
    // request's row.
    const auto inserted =
        row("INSERT INTO records (gid, score, nick, country, city, r07, r08, r09, r10)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING rid",
            {r.gid, r.score, bound(r.nick), bound(r.country), bound(r.city), bound(r.r07), bound(r.r08), bound(r.r09),
             bound(r.r10)});
    if (!inserted) throw StoreFailure("a record was written without a key");
    return inserted->value(0).toLongLong();
}

qint64 ClubStore::placeOf(qint64 gid, qint64 score, qint64 rid) {
    // Counts higher scores and equal scores with a smaller rid. With records 50 (rid 1) and 40
    // (rid 2), a new 40 with rid 5 gets 1 + 2 = place 3.
    return 1 + count("SELECT COUNT(*) FROM records WHERE gid = ? AND (score > ? OR (score = ? AND rid < ?))",
                     {gid, score, score, rid});
}

qint64 ClubStore::categoryCount(qint64 gid) {
    return count("SELECT COUNT(*) FROM records WHERE gid = ?", {gid});
}

std::vector<PlacedRecord> ClubStore::topRecords(qint64 gid, int limit) {
    std::vector<PlacedRecord> records;
    for (const auto& v : rows("SELECT rid, score, nick, country, city, r07, r08, r09, r10 FROM records"
                              " WHERE gid = ? ORDER BY score DESC, rid LIMIT ?",
                              {gid, limit})) {
        records.push_back(placedRecord(v, gid));
        // The place is the row's position in score DESC, rid order, which is the same order
        // placeOf counts in.
        records.back().place = static_cast<qint64>(records.size());
    }
    return records;
}

std::vector<PlacedRecord> ClubStore::ownRecords(qint64 gid, const std::string& nick, const std::string& city,
                                                int limit) {
    std::vector<PlacedRecord> records;
    // The subquery counts the same way placeOf does, giving each row its overall place in the
    // category as column 9.
    for (const auto& v : rows("SELECT r.rid, r.score, r.nick, r.country, r.city, r.r07, r.r08, r.r09, r.r10,"
                              " (SELECT COUNT(*) FROM records b WHERE b.gid = r.gid"
                              " AND (b.score > r.score OR (b.score = r.score AND b.rid < r.rid))) + 1"
                              " FROM records r WHERE r.gid = ? AND r.nick = ? AND r.city = ?"
                              " ORDER BY r.score DESC, r.rid LIMIT ?",
                              {gid, bound(nick), bound(city), limit})) {
        records.push_back(placedRecord(v, gid));
        records.back().place = v[9].toLongLong();
    }
    return records;
}

std::vector<std::pair<std::pair<int, int>, TournamentSeat>> ClubStore::tournamentSeats() {
    std::vector<std::pair<std::pair<int, int>, TournamentSeat>> seats;
    // The left join gives a seated nick that has no tournament_players row zeros for score, kon
    // and rating.
    for (const auto& v : rows("SELECT s.table_number, s.seat, s.nick, s.country, s.city, s.sex, s.ip,"
                              " COALESCE(p.score, 0), COALESCE(p.kon, 0), COALESCE(p.rating, 0)"
                              " FROM tournament_seats s LEFT JOIN tournament_players p ON p.nick = s.nick",
                              {}))
        seats.push_back({{v[0].toInt(), v[1].toInt()}, tournamentSeatOf(v, 2)});
    return seats;
}

std::optional<TournamentSeat> ClubStore::tournamentSeat(int table, int seat) {
    const auto found =
        row("SELECT s.nick, s.country, s.city, s.sex, s.ip, COALESCE(p.score, 0), COALESCE(p.kon, 0),"
            " COALESCE(p.rating, 0) FROM tournament_seats s LEFT JOIN tournament_players p ON p.nick = s.nick"
            " WHERE s.table_number = ? AND s.seat = ?",
            {table, seat});
    if (!found) return std::nullopt;
    return tournamentSeatOf(*found, 0);
}

std::optional<std::string> ClubStore::seatCaller(int table, int seat) {
    const auto found = row("SELECT caller FROM tournament_seats WHERE table_number = ? AND seat = ?", {table, seat});
    if (!found) return std::nullopt;
    return utf8(found->at(0));
}

bool ClubStore::isSeated(const std::string& nick) {
    return row("SELECT 1 FROM tournament_seats WHERE nick = ?", {bound(nick)}).has_value();
}

bool ClubStore::takeSeat(int table, int seat, const TournamentSeat& h, const std::string& caller) {
    // ON CONFLICT without a target covers both a taken seat (the primary key) and a nick already
    // seated elsewhere (the unique nick), and either gives false.
    return changed("INSERT INTO tournament_seats (table_number, seat, nick, country, city, sex, ip, caller)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                   {table, seat, bound(h.nick), bound(h.country), bound(h.city), bound(h.sex), bound(h.ip),
                    bound(caller)}) == 1;
}

void ClubStore::freeSeat(int table, int seat) {
    changed("DELETE FROM tournament_seats WHERE table_number = ? AND seat = ?", {table, seat});
}

void ClubStore::freeTable(int table) {
    changed("DELETE FROM tournament_seats WHERE table_number = ?", {table});
}

std::optional<TournamentStanding> ClubStore::tournamentStanding(const std::string& nick) {
    // Null only for an unknown account; an account that has not played in the tournament reads as
    // zeros.
    const auto found = row(
        "SELECT COALESCE(p.score, 0), COALESCE(p.kon, 0), COALESCE(p.rating, 0)"
        " FROM accounts a LEFT JOIN tournament_players p ON p.nick = a.nick WHERE a.nick = ?",
        {bound(nick)});
    if (!found) return std::nullopt;
    return TournamentStanding{found->at(0).toLongLong(), found->at(1).toLongLong(), found->at(2).toLongLong()};
}

void ClubStore::saveTournamentStanding(const std::string& nick, const TournamentStanding& s) {
    changed("INSERT INTO tournament_players (nick, score, kon, rating) VALUES (?, ?, ?, ?)"
            " ON CONFLICT (nick) DO UPDATE SET score = excluded.score, kon = excluded.kon, rating = excluded.rating",
            {bound(nick), s.score, s.kon, s.rating});
}

// One statement per order: a column name cannot be a bound value.
std::vector<TournamentLeader> ClubStore::tournamentLeaders(TournamentOrder order, int limit) {
    // Entries are picked by the integer value of TournamentOrder, so their order must follow that
    // enum's: score, rating, kon. Only players with kon > 0 are listed.
    static constexpr const char* kLeaders[] = {
        "SELECT a.nick, a.city, a.country2, a.sex, p.score FROM tournament_players p JOIN accounts a"
        " ON a.nick = p.nick WHERE p.kon > 0 ORDER BY p.score DESC, p.kon DESC, a.nick LIMIT ?",
        "SELECT a.nick, a.city, a.country2, a.sex, p.rating FROM tournament_players p JOIN accounts a"
        " ON a.nick = p.nick WHERE p.kon > 0 ORDER BY p.rating DESC, p.kon DESC, a.nick LIMIT ?",
        "SELECT a.nick, a.city, a.country2, a.sex, p.kon FROM tournament_players p JOIN accounts a"
        " ON a.nick = p.nick WHERE p.kon > 0 ORDER BY p.kon DESC, p.score DESC, a.nick LIMIT ?",
    };
    std::vector<TournamentLeader> leaders;
    for (const auto& v : rows(kLeaders[static_cast<int>(order)], {limit}))
        leaders.push_back({utf8(v[0]), utf8(v[1]), utf8(v[2]), utf8(v[3]), v[4].toLongLong()});
    return leaders;
}

qint64 ClubStore::tournamentAbove(TournamentOrder order, qint64 value) {
    // Counts strictly greater values in the same order, with the same kon > 0 filter as
    // tournamentLeaders.
    static constexpr const char* kAbove[] = {
        "SELECT COUNT(*) FROM tournament_players WHERE kon > 0 AND score > ?",
        "SELECT COUNT(*) FROM tournament_players WHERE kon > 0 AND rating > ?",
        "SELECT COUNT(*) FROM tournament_players WHERE kon > 0 AND kon > ?",
    };
    return count(kAbove[static_cast<int>(order)], {value});
}

std::optional<GameServer> ClubStore::gameServer() {
    // The table's CHECK allows only the row with id 1, so there is at most one game server.
    const auto found = row("SELECT ip, port_base, greeting, reported_at FROM game_server WHERE id = 1", {});
    if (!found) return std::nullopt;
    return GameServer{utf8(found->at(0)), found->at(1).toLongLong(), utf8(found->at(2)), found->at(3).toLongLong()};
}

void ClubStore::saveGameServer(const GameServer& server) {
    // An upsert on that single row, so each report replaces the previous one.
    changed("INSERT INTO game_server (id, ip, port_base, greeting, reported_at) VALUES (1, ?, ?, ?, ?)"
            " ON CONFLICT (id) DO UPDATE SET ip = excluded.ip, port_base = excluded.port_base,"
            " greeting = excluded.greeting, reported_at = excluded.reported_at",
            {bound(server.ip), server.portBase, bound(server.greeting), server.reportedAt});
}

Statistics ClubStore::statistics(qint64 gid) {
    // A gid without a row reads as three zero start counts, twelve zero game counts and empty
    // texts.
    Statistics statistics{{0, 0, 0}, {}, std::vector<qint64>(12, 0), 0, {}};
    const auto found =
        row("SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12,"
            " staty, statz FROM statistics WHERE gid = ?",
            {gid});
    if (!found) return statistics;
    const auto& v = *found;
    // Column 3 is the last liker's nick and columns 4 to 15 are x1 to x12; staty and statz are 16
    // and 17.
    statistics.starts = {v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong()};
    statistics.lastLike = utf8(v[3]);
    for (int i = 0; i < 12; ++i) statistics.games[i] = v[4 + i].toLongLong();
    statistics.statY = v[16].toLongLong();
    statistics.statZ = utf8(v[17]);
    return statistics;
}

void ClubStore::ensureStatistics(qint64 gid) {
    // Makes sure a zeroed row exists, so the adders' following UPDATE always has a row to change.
    changed("INSERT INTO statistics (gid) VALUES (?) ON CONFLICT (gid) DO NOTHING", {gid});
}

void ClubStore::addStarts(qint64 gid, qint64 starts, qint64 uniqueStarts) {
    ensureStatistics(gid);
    // Adds to the start counters without a limit of its own; ClubService checks the step sizes
    // first.
    changed("UPDATE statistics SET stat1 = stat1 + ?, stat2 = stat2 + ? WHERE gid = ?", {starts, uniqueStarts, gid});
}

void ClubStore::addLike(qint64 gid, const std::string& nick) {
    ensureStatistics(gid);
    // Each like adds one to stat3 and overwrites stat4 with the latest nick.
    changed("UPDATE statistics SET stat3 = stat3 + 1, stat4 = ? WHERE gid = ?", {bound(nick), gid});
}

void ClubStore::addGames(qint64 gid, const std::vector<qint64>& c) {
    ensureStatistics(gid);
    // c needs twelve entries, one per game column; at() throws on fewer.
    changed(
        "UPDATE statistics SET x1 = x1 + ?, x2 = x2 + ?, x3 = x3 + ?, x4 = x4 + ?, x5 = x5 + ?, x6 = x6 + ?,"
        " x7 = x7 + ?, x8 = x8 + ?, x9 = x9 + ?, x10 = x10 + ?, x11 = x11 + ?, x12 = x12 + ? WHERE gid = ?",
        {c.at(0), c.at(1), c.at(2), c.at(3), c.at(4), c.at(5), c.at(6), c.at(7), c.at(8), c.at(9), c.at(10), c.at(11),
         gid});
}

}  // namespace kirra::service
