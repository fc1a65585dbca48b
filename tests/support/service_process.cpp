/*
 * Starts the service binary on a port the system picks by putting --port 0 ahead of the caller's
 * arguments, and keeps the port it reports. A call to start first stops any earlier run.
 */
#include "service_process.h"

namespace kirra::service {

bool ServiceProcess::start(const QStringList& arguments) {
    stop();
    port_ = startListening(process_, QStringLiteral(KIRRA_SERVICE_PATH),
                           QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
    return port_ != 0;
}

void ServiceProcess::stop() { killProcess(process_); }

ToolRun runServiceTool(const QStringList& arguments) { return runTool(QStringLiteral(KIRRA_SERVICE_PATH), arguments); }

}  // namespace kirra::service
