#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kirra {

// Starts one of our servers and reads the port of its first line, "listening on PORT"; 0 when
// it did not start or said something else.
quint16 startListening(QProcess& process, const QString& program, const QStringList& arguments);

// Ends a server the hard way, as a crash or a power cut would.
void killProcess(QProcess& process);

// One run of a program that does not serve: exit code (-1 for a crash or a hang) and output.
struct ToolRun {
    int exitCode = -1;
    QString output;  // standard output
    QString errors;  // standard error
};
ToolRun runTool(const QString& program, const QStringList& arguments);

}  // namespace kirra
