/*
 * Runs the service binary found at KIRRA_SERVICE_PATH in two ways. As a server it stays up, and
 * its port is read from the first line it prints. As a tool it runs to the end, and its exit code
 * and both output streams are kept. start always puts "--port 0" first, so the server picks a free
 * port and reports it.
 */
#include "service_process.h"

namespace kirra::service {

namespace {

constexpr int kStartMs = 30000;

}  // namespace

bool ServiceProcess::start(const QStringList& arguments) {
    // Any server already running is stopped first, so a test may call start repeatedly.
    stop();
    process_.start(QStringLiteral(KIRRA_SERVICE_PATH),
                   QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
    if (!process_.waitForStarted(kStartMs)) return false;
    // Waits until a whole line is available; each wait may take up to 30 s, and start fails if no
    // data comes.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(kStartMs)) return false;
    }
    const QByteArray line = process_.readLine().trimmed();
    if (!line.startsWith("listening on ")) return false;
    bool read = false;
    // Offset 13 skips "listening on "; e.g. "listening on 41235" gives port 41235. A line that
    // does not parse, or port 0, makes start fail.
    port_ = static_cast<quint16>(line.mid(13).toUInt(&read));
    return read && port_ != 0;
}

void ServiceProcess::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(kStartMs);
}

ToolRun runServiceTool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(KIRRA_SERVICE_PATH), arguments);
    ToolRun run;
    if (!process.waitForFinished(kStartMs)) return run;
    // A process that crashes reports -1 here, so it never matches an expected exit code.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

}  // namespace kirra::service
