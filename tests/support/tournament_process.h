#pragma once

#include <QProcess>
#include <QString>

namespace kirra::tournament {

// The real kirra-tournament binary on ten ports after a base the system picks.
class TournamentProcess {
public:
    ~TournamentProcess() { stop(); }

    // False when no "listening on" line came.
    bool start(const QString& serviceUrl, const QString& key);
    void stop();

    // Table t listens on portBase() + t.
    quint16 portBase() const { return portBase_; }

private:
    QProcess process_;
    quint16 portBase_ = 0;
};

}  // namespace kirra::tournament
