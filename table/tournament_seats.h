#pragma once

#include <QString>

#include <array>
#include <string>

#include "online/tournament_requests.h"
#include "texts.h"

namespace kirra {

// What the two seat buttons of a tournament table show and allow.
struct SeatButton {
    QString caption;
    bool enabled = false;

    friend bool operator==(const SeatButton&, const SeatButton&) = default;
};

// Seat A (1) and seat B (2) of a table. A seat holds the local player ("Log off", only seat A can be
// left by the button), another player (nick : score) or nobody ("Take the place", or "Free" for
// seat B while seat A is free); a seat is taken only while the local player sits nowhere and,
// for seat B, seat A is taken. Both read "Server Off" while the game server is off.
std::array<SeatButton, 2> seatButtons(const TQivTable& table, const std::string& ownNick, bool seatedAnywhere,
                                      bool serverOn, const Texts& texts);

// The hint of a table's title: its fixed rules, each "name: Yes/No" under "Rules".
QString tableRulesHint(int table, const Texts& texts);

}  // namespace kirra
