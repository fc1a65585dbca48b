#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "postgres_cluster.h"
#include "service_client.h"
#include "service_process.h"

namespace kirra::service {

enum class Backend { Sqlite, Postgres };

// A real kirra-service on a fresh database (an SQLite file in a temporary folder, or a new
// database of a throwaway PostgreSQL cluster shared by the suite), and a client for it.
class ClubServerTest : public testing::TestWithParam<Backend> {
public:
    static void TearDownTestSuite();

protected:
    void SetUp() override;

    // Starts (again) the server on this test's database with the extra switches.
    void startServer(const QStringList& extra = {});
    void restartServer();
    bool restartDatabaseServer() { return cluster_ && cluster_->restart(); }

    // The club's answers through the client's request table.
    std::string ask(Request request, const std::vector<BodyField>& fields) { return client_->ask(request, fields); }
    std::string registerAccount(const std::string& nick, const std::string& password,
                                const std::string& city = "Krasnodar");
    std::optional<int> balance(const std::string& nick);
    std::optional<int> memberCount();
    std::optional<int> categoryCount(int gid);
    // The tokens of the account game record, as the client splits them; empty when refused.
    std::vector<std::string> accountGame(const std::string& nick, const std::string& password);
    std::string writeAccountGame(const std::string& nick, const std::string& password,
                                 const std::vector<std::string>& values);  // kon best rating ses konl score R1 R2
    std::string writeRecord(int gid, const std::string& nick, const std::string& city, int score,
                            const std::string& r10 = "#");

    QTemporaryDir folder_;
    QString database_;
    QStringList serverSwitches_;
    ServiceProcess server_;
    std::unique_ptr<ServiceClient> client_;

private:
    static std::unique_ptr<PostgresCluster> cluster_;
    static QString clusterTrouble_;
    static int databases_;
};

std::string backendName(const testing::TestParamInfo<Backend>& info);

}  // namespace kirra::service
