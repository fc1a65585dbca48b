/*
 * Runs child programs for the tests. startListening takes the port from a first line "listening on
 * PORT", killProcess ends a running child and waits for it, and runTool collects a finished
 * program's exit code and both output streams. Every wait is bounded by kStartMs.
 */
#include "listening_process.h"

namespace kirra {

namespace {

constexpr int kStartMs = 30000;

}  // namespace

quint16 startListening(QProcess& process, const QString& program, const QStringList& arguments) {
    process.start(program, arguments);
    if (!process.waitForStarted(kStartMs)) return 0;
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(kStartMs)) return 0;
    }
    const QByteArray line = process.readLine().trimmed();
    if (!line.startsWith("listening on ")) return 0;
    // The prefix "listening on " is 13 characters long, so mid(13) is the port text; toUInt gives
    // 0 for text that is not a number.
    return static_cast<quint16>(line.mid(13).toUInt());
}

void killProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(kStartMs);
}

ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(kStartMs)) return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

}  // namespace kirra
