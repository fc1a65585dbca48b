/*
 * Starts the tournament binary with a service URL, a key and --port-base 0, and keeps the base
 * port it reports. A call to start first stops any earlier run.
 */
#include "tournament_process.h"

#include "listening_process.h"

namespace kirra::tournament {

bool TournamentProcess::start(const QString& serviceUrl, const QString& key) {
    stop();
    // Standard error goes to the test's own stderr, so only standard output reaches the line that
    // startListening reads.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    portBase_ = startListening(process_, QStringLiteral(KIRRA_TOURNAMENT_PATH),
                               {QStringLiteral("--service"), serviceUrl, QStringLiteral("--key"), key,
                                QStringLiteral("--port-base"), QStringLiteral("0")});
    return portBase_ != 0;
}

void TournamentProcess::stop() { killProcess(process_); }

int runTournamentTool(const QStringList& arguments) {
    return runTool(QStringLiteral(KIRRA_TOURNAMENT_PATH), arguments).exitCode;
}

}  // namespace kirra::tournament
