#pragma once

#include <QString>

#include "online/online_account.h"

namespace kirra {

class OnlineClub;

// The start-up login from QivUser.qiv (beside the data folder's parent): logged in (state 2, never
// 3: playing for the global rating is chosen in the account window) with the saved nick and
// password, or logged out when there is no readable file or the club refuses. True when logged in.
bool autoLogin(OnlineClub& club, OnlineAccount& account, const QString& dataFolder);

}  // namespace kirra
