#pragma once

#include <functional>
#include <optional>

#include "engine/effects.h"
#include "online/online_account.h"
#include "online/online_club.h"

namespace kirra {

// Account games: a game counts for the global rating. Before it the service's record is charged
// as a loss of kProvisionalCharge points with the running cycle reset; after it the charge is
// taken back and the real result added. With both, rating = (sum of results) / Kon + Kon / 25.

inline constexpr int kProvisionalCharge = 2000;
inline constexpr int kCycleLength = 25;
inline constexpr double kExperienceDivisor = 25.0;
inline constexpr int kAccountCategory = 363;  // the game number of account cycle records

// What the caller says to the player; the window words them, a headless run logs them.
enum class AccountNotice {
    CouldNotConnect,  // "Could not connect to server!"
};
enum class AccountQuestion {
    RepeatSettlement,  // "Could not connect to server!", a line break, "Repeat?"
    RepeatCycleEntry,  // "Unable to write the result of the game!", a space, "Repeat?"
};

// The player's side of the account game steps. The window waits through its clock and keeps
// painting; tests pass a wait that returns at once.
struct AccountGameUi {
    std::function<void(SoundId)> playSound;
    std::function<void(int ms)> wait;
    std::function<bool(AccountQuestion)> askYesNo;
    std::function<void(AccountNotice)> showNotice;
};

// The record as the charge writes it: Kon + 1, the rating of a loss of kProvisionalCharge, an
// empty running cycle; the rest as read.
TQivGame chargedRecord(const TQivGame& read);

// The record as the settlement writes it, from the record read after the charge: the charge taken
// back and `result` added to the rating; game `konL` + 1 of the cycle, the last of a cycle
// (konL 24) closing it (sessions + 1, best, konL and score 0).
TQivGame settledRecord(const TQivGame& read, int result, int konL, int cycleScore);

// Qivs the service grants a cycle entry reaching `place`: 25 for 1, 10 for 2 to 10, else 0.
int cycleReward(int place);

// Charges the record before an account game (state PlayingForRating only): three attempts, 2 s
// and 3 s apart, each with "WWrongs"; when all fail, "WWrongs", CouldNotConnect and the state
// falls back to LoggedOut. The local record keeps the values read (its Kon, Rating, KonL and
// Score from before the charge). True when the game may start.
bool startAccountGame(OnlineClub& club, OnlineAccount& account, const AccountGameUi& ui);

enum class Settlement {
    Settled,         // the game is counted
    CycleCompleted,  // and it closed a cycle: finishAccountCycle comes next
    Abandoned,       // the player gave up: the service keeps the provisional charge
};

// Settles the record after an account game (`result` for the local player, `cycleScore` the
// series' running score after it); on failure the player is asked whether to repeat. The
// account state then returns from PlayingForRating to LoggedIn.
Settlement settleAccountGame(OnlineClub& club, OnlineAccount& account, const AccountGameUi& ui, int result,
                             int cycleScore);

struct CycleEntry {
    std::optional<int> place;  // empty when the player gave up
    int reward = 0;            // granted by the service; the balance in user.r04 is read again
};

// Enters a completed cycle into the account category (a write-record of game 363 with the
// account's nick, city, one-word country and sex); on failure the player is asked whether to
// repeat. For places 1 to 10 the balance is read again into account.user.r04.
CycleEntry finishAccountCycle(OnlineClub& club, OnlineAccount& account, const AccountGameUi& ui, int cycleScore);

}  // namespace kirra
