#pragma once

#include <QDialog>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

#include "online/online_club.h"
#include "texts.h"

class QLabel;

namespace kirra {

class Pictures;

class TQivCardsButton;

// "World online tournament": the ten tables with their two seats, the game server's state and
// greeting, and the player's own standing; refreshed every ten seconds.
class TournamentTablesWindow : public QDialog {
    Q_OBJECT
public:
    struct Seating {
        int table = 0;  // 0: seated nowhere
        int seat = 0;
    };
    // takeSeat answers whether the seat was taken (it tells the player why not itself);
    // leaveSeat gives the own seat up: Leave by the button, Release while the server is off.
    TournamentTablesWindow(OnlineClub& club, TQivClient own, const Texts& texts, Pictures& pictures,
                           std::function<bool(int table, int seat)> takeSeat, std::function<void(SeatAction)> leaveSeat,
                           std::function<Seating()> seating, double scale = 1.0, QWidget* parent = nullptr);

    void refreshTables();
    // Opens the tournament's top ten.
    std::function<void()> openTopTen;
    // The seat button of table 1..10, seat 1..2.
    TQivCardsButton* seatButton(int table, int seat) const;

private:
    void refreshOwnPanel();
    void pressSeat(int table, int seat);

    OnlineClub& club_;
    TQivClient own_;
    const Texts& texts_;
    Pictures& pictures_;
    std::function<bool(int, int)> takeSeat_;
    std::function<void(SeatAction)> leaveSeat_;
    std::function<Seating()> seating_;
    QLabel* greeting_;
    QLabel* serverState_;
    QLabel* statePicture_;  // "GTourOn" or "GTourOff"
    QLabel* ownPanel_;
    TQivCardsButton* refresh_;
    std::array<std::array<TQivCardsButton*, 2>, kTournamentTableCount> seats_{};
    QTimer refreshTimer_;
};

}  // namespace kirra
