#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

#include "ai/autopilot.h"
#include "table/main_window.h"

namespace kirra {

// A headless run: the computer plays the local seat of N games, against the computer (for a
// club member, or for the logged-in account's global rating) or, over a network link, against
// another program, or at a table of the online tournament, then the program leaves through the menu.
class DemoRun : public QObject {
    Q_OBJECT
public:
    struct Peer {
        bool server = true;
        QString host;  // the client's server
        quint16 port = 0;
    };

    DemoRun(MainWindow& window, Autopilot& autopilot, const ClubRecords& records, int games,
            QString member, QString playerName, std::optional<Peer> peer, bool accountGames = false,
            std::optional<int> tournamentTable = std::nullopt);

    // Begins the first game (or meets the peer for it); false when the port cannot be served.
    bool start();
    // The exit code: 0 after all the games, non-zero when the run could not finish them.
    int exitCode() const { return exitCode_; }

private:
    void nextGame();
    void meetPeer();
    void takeTournamentSeat();
    int memberSlot(ClubKind kind) const;
    void fail(const QString& reason);

    MainWindow& window_;
    Autopilot& autopilot_;
    const ClubRecords& records_;
    int games_;
    int played_ = 0;
    QString member_;  // empty: a new player of the player's name, and nothing written
    QString name_;
    std::optional<Peer> peer_;
    bool accountGames_;  // games for the global rating of the logged-in account
    std::optional<int> tournamentTable_;  // games at this table of the online tournament
    QTimer handshakeLimit_;
    QTimer retry_;
    int exitCode_ = 0;
};

}  // namespace kirra
