#pragma once

#include <QDialog>

#include "online/online_club.h"
#include "texts.h"

class QLabel;

namespace kirra {

class Pictures;
class WorldRowsView;

// "Online top ten": the tournament's ten best by score, rating or games, and the player's own
// place in that order (with a medal and the place's picture among the ten).
class TournamentTopTenWindow : public QDialog {
    Q_OBJECT
public:
    TournamentTopTenWindow(OnlineClub& club, TQivClient own, Pictures& pictures, const Texts& texts,
                           double scale = 1.0, QWidget* parent = nullptr);

    void showOrder(TournamentOrder order);
    const WorldRowsView& table() const { return *table_; }

private:
    OnlineClub& club_;
    TQivClient own_;
    Pictures& pictures_;
    const Texts& texts_;
    double scale_;
    WorldRowsView* table_;
    QLabel* place_;
    QLabel* medal_;
    QLabel* placePicture_;
};

}  // namespace kirra
