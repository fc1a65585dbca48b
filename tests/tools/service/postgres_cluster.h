#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace kirra::service {

// A throwaway PostgreSQL cluster on a free loopback port, run by the `postgres` user from a
// temporary folder; stopped and removed when destroyed.
class PostgresCluster {
public:
    // nullptr with the reason in `whyNot` when no cluster can be started here (not root, no
    // PostgreSQL binaries, no `postgres` user, a step that failed).
    static std::unique_ptr<PostgresCluster> start(QString* whyNot);
    ~PostgresCluster();

    // A new empty database and its address for kirra-service --db; empty on failure.
    QString createDatabase(const QString& name);

    // Stops the cluster, dropping every connection, and starts it again with its options.
    bool restart();

private:
    PostgresCluster() = default;

    QString runAsPostgres(const QString& program, const QStringList& arguments) const;

    QTemporaryDir folder_;
    QString binFolder_;
    quint16 port_ = 0;
};

}  // namespace kirra::service
