#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "listening_process.h"

namespace kirra::service {

// The real kirra-service binary, started on a port the system picks.
class ServiceProcess {
public:
    ~ServiceProcess() { stop(); }

    // Starts the server with `arguments` after --port 0; false when no "listening on" line came.
    bool start(const QStringList& arguments);
    // Ends it the hard way, as a crash or a power cut of the process would.
    void stop();
    bool running() const { return process_.state() == QProcess::Running; }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    quint16 port() const { return port_; }

private:
    QProcess process_;
    quint16 port_ = 0;
};

// One run of the binary that does not serve (such as --credit): exit code and output.
ToolRun runServiceTool(const QStringList& arguments);

}  // namespace kirra::service
