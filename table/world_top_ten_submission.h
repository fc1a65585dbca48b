#pragma once

#include <QDialog>

#include <array>

#include "data/settings.h"
#include "online/online_club.h"
#include "texts.h"

class QLabel;

namespace kirra {

class Pictures;
class TQivCardsButton;

// The world top ten takes a series under a nick the service can match: Latin letters only, and a
// city that passes its check; and only once per series.
bool canSendSeries(const Settings& passport, bool sent);
// The record of a finished series under the passport: game 63, nick, city, country code, the score,
// the sex letter, "#" in R9 and R10.
TQivRecord seriesRecord(const Settings& passport, int score);

// "World Top Ten": after a series against the computer, the player may send its score under the
// passport and learns the place it took.
class WorldTopTenSubmission : public QDialog {
    Q_OBJECT
public:
    // scale: the window's common scale, which the dialog grows with.
    WorldTopTenSubmission(OnlineClub& club, Settings& settings, Pictures& pictures, const Texts& texts,
                          int score, double scale = 1.0, QWidget* parent = nullptr);

    // Shows the dialog until it is closed; the place the series took, 0 when it was not sent.
    int submitSeries();
    int place() const { return place_; }

private:
    void send();
    void editPassport();
    void showPassport();

    OnlineClub& club_;
    Settings& settings_;
    Pictures& pictures_;
    const Texts& texts_;
    int score_;
    double scale_;
    int place_ = 0;
    bool sent_ = false;
    QLabel* sexIcon_;
    QLabel* nick_;
    QLabel* flag_;
    QLabel* country_;
    QLabel* city_;
    QLabel* placeValue_;
    std::array<QWidget*, 3> placeLine_;  // "Your place", ":" and the place, shown once it is known
    TQivCardsButton* send_;
};

}  // namespace kirra
