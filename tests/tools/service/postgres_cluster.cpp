/*
 * Starts a private PostgreSQL server for tests. start() checks for root and a postgres user, finds
 * initdb's folder, hands a temporary folder to postgres, runs initdb and then starts the server on
 * a free loopback port. Every program goes through runAsPostgres, which runs it under runuser as
 * postgres inside that folder and turns any failure into text. createDatabase and restart reuse
 * the stored port and data folder, and the destructor stops the server when a port was recorded.
 * The temporary folder holds the data directory, the socket and the server log.
 */
#include "postgres_cluster.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>

namespace kirra::service {

namespace {

// Each child program gets up to a minute before its step counts as failed.
constexpr int kStepMs = 60000;

// pg_config names the server's programs where it knows them; Debian keeps one folder per version.
QString serverBinFolder() {
    QProcess config;
    config.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
    if (config.waitForFinished(kStepMs) && config.exitCode() == 0) {
        const QString folder = QString::fromLocal8Bit(config.readAllStandardOutput()).trimmed();
        if (QFileInfo(QDir(folder).filePath(QStringLiteral("initdb"))).isExecutable()) return folder;
    }
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Version folders are compared as numbers, largest first, so "16" is tried before "13"; a name
    // that is not a number compares as 0.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& version : found) {
        const QString folder = versions.filePath(version + QStringLiteral("/bin"));
        if (QFileInfo(QDir(folder).filePath(QStringLiteral("initdb"))).isExecutable()) return folder;
    }
    return {};
}

// Listening on port 0 lets the system choose a free port on 127.0.0.1. The listener closes when
// probe goes out of scope, leaving only the number. Returns 0 when listening fails.
quint16 freeLoopbackPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

}  // namespace

std::unique_ptr<PostgresCluster> PostgresCluster::start(QString* whyNot) {
    // runuser and chown need root, so without it nothing is attempted.
    if (geteuid() != 0) {
        *whyNot = QStringLiteral("a PostgreSQL cluster is started as root for the postgres user; not root here");
        return nullptr;
    }
    const passwd* postgres = getpwnam("postgres");
    if (!postgres) {
        *whyNot = QStringLiteral("no postgres user on this machine");
        return nullptr;
    }
    std::unique_ptr<PostgresCluster> cluster(new PostgresCluster);
    cluster->binFolder_ = serverBinFolder();
    if (cluster->binFolder_.isEmpty()) {
        *whyNot = QStringLiteral("no PostgreSQL server programs (initdb, pg_ctl) found");
        return nullptr;
    }
    const QByteArray folder = QFile::encodeName(cluster->folder_.path());
    // initdb runs as postgres and must write inside this folder, so the folder is given to the
    // postgres user and group first.
    if (!cluster->folder_.isValid() || chown(folder.constData(), postgres->pw_uid, postgres->pw_gid) != 0) {
        *whyNot = QStringLiteral("cannot hand a temporary folder to the postgres user");
        return nullptr;
    }
    const QString data = cluster->folder_.filePath(QStringLiteral("data"));
    // Trust authentication lets createdb and clients connect with no password. The C locale and
    // UTF8 encoding fix the cluster's text rules, and --no-sync skips flushing the new files to
    // disk.
    QString failed = cluster->runAsPostgres(
        QStringLiteral("initdb"), {QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("trust"),
                                   QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-E"),
                                   QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("--no-sync")});
    // The port is recorded even when initdb failed, so the destructor of a discarded cluster still
    // runs its stop step.
    cluster->port_ = freeLoopbackPort();
    if (failed.isEmpty()) {
        const QString serverOptions = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                                          .arg(cluster->port_)
                                          .arg(cluster->folder_.path());
        failed = cluster->runAsPostgres(
            QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), data, QStringLiteral("-l"), cluster->folder_.filePath(QStringLiteral("server.log")),
             QStringLiteral("-w"), QStringLiteral("-o"), serverOptions, QStringLiteral("start")});
    }
    if (!failed.isEmpty()) {
        *whyNot = QStringLiteral("the PostgreSQL cluster did not start: ") + failed;
        return nullptr;
    }
    return cluster;
}

PostgresCluster::~PostgresCluster() {
    // A zero port means start stopped before choosing a port, so there is no server to stop.
    if (port_ == 0) return;
    // Immediate mode does not wait for clients. After this body runs, the QTemporaryDir member
    // removes the folder with the data in it.
    runAsPostgres(QStringLiteral("pg_ctl"),
                  {QStringLiteral("-D"), folder_.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                   QStringLiteral("immediate"), QStringLiteral("stop")});
}

QString PostgresCluster::createDatabase(const QString& name) {
    const QString failed = runAsPostgres(
        QStringLiteral("createdb"), {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                                     QString::number(port_), QStringLiteral("-U"), QStringLiteral("postgres"), name});
    if (!failed.isEmpty()) return {};
    return QStringLiteral("postgresql://postgres@127.0.0.1:%1/%2").arg(port_).arg(name);
}

bool PostgresCluster::restart() {
    // Returns true only when pg_ctl exits normally with code 0; -w waits until the server is back.
    return runAsPostgres(QStringLiteral("pg_ctl"),
                         {QStringLiteral("-D"), folder_.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                          QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("restart")})
        .isEmpty();
}

// Empty on success, else what the program said.
QString PostgresCluster::runAsPostgres(const QString& program, const QStringList& arguments) const {
    QProcess process;
    // Merging stdout and stderr lets the returned error text include whatever the program printed
    // on either.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // After start, the temporary folder is owned by postgres and serves as the working directory
    // for every step.
    process.setWorkingDirectory(folder_.path());
    process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                                         QStringLiteral("--"), QDir(binFolder_).filePath(program)} +
                                                 arguments);
    // A program still running after the step limit is reported as not finished and is not waited
    // on further.
    if (!process.waitForFinished(kStepMs)) return program + QStringLiteral(" did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll()).trimmed();
    return {};
}

}  // namespace kirra::service
