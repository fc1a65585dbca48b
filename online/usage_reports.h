#pragma once

#include <array>
#include <string>

#include "engine/game_state.h"
#include "online/online_club.h"
#include "online/qiv_records.h"

namespace kirra {

// Anonymous usage statistics. Failures are silent: the caller only learns whether to remember
// that a report went through.

// The installation label of a test installation, whose starts are not counted.
inline constexpr char kTestInstallationLabel[] = "qzx";

// Counts a program start, and the installation once while `statRegistered` is not set. True when
// the installation was counted now: the caller sets statRegistered and saves the settings.
bool reportStart(OnlineClub& club, bool statRegistered, const std::string& installationLabel);

// R1..R12 of a finished game: against the computer R1 = 1, R2 = 1 when the series just completed,
// R3 = a positive result, R4 = minus a negative one; a peer game R5 = 1 on the dealing side; a
// tournament game R6 = 1 from seat 1. All others 0.
std::array<int, kGameCounterCount> gameCounters(GameMode mode, int result, bool seriesCompleted);

// Sends the counters of a finished game; the reply is not acted upon.
void reportGame(OnlineClub& club, GameMode mode, int result, bool seriesCompleted);

// One like from `nick` (cut to the passport's 12 characters). True when the service counted it.
bool sendLike(OnlineClub& club, const std::string& nick);

}  // namespace kirra
