#include "tournament_process.h"

namespace kirra::tournament {

namespace {

constexpr int kStartMs = 30000;

}  // namespace

bool TournamentProcess::start(const QString& serviceUrl, const QString& key) {
    stop();
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(KIRRA_TOURNAMENT_PATH),
                   {QStringLiteral("--service"), serviceUrl, QStringLiteral("--key"), key,
                    QStringLiteral("--port-base"), QStringLiteral("0")});
    if (!process_.waitForStarted(kStartMs)) return false;
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(kStartMs)) return false;
    }
    const QByteArray line = process_.readLine().trimmed();
    if (!line.startsWith("listening on ")) return false;
    bool read = false;
    portBase_ = static_cast<quint16>(line.mid(13).toUInt(&read));
    return read && portBase_ != 0;
}

void TournamentProcess::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(kStartMs);
}

}  // namespace kirra::tournament
