#pragma once

#include "online/qiv_records.h"

namespace kirra {

enum class AccountState { LoggedOut = 1, LoggedIn = 2, PlayingForRating = 3 };

// The logged-in club account as the window owns it.
struct OnlineAccount {
    AccountState state = AccountState::LoggedOut;
    TQivUser user;
    TQivGame game;

    bool loggedIn() const { return state != AccountState::LoggedOut; }
};

}  // namespace kirra
