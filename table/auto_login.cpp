/*
 * Logs in at start-up from the saved user file. It unscrambles the stored password, turns it into
 * the form the club expects, and on success stores the account with that sent form scrambled
 * again. Any failure leaves the account logged out.
 */
#include "auto_login.h"

#include "data/user_file.h"
#include "online/field_text.h"
#include "online/online_club.h"

namespace kirra {

bool autoLogin(OnlineClub& club, OnlineAccount& account, const QString& dataFolder) {
    // The state is reset first, so every early return leaves the account logged out.
    account.state = AccountState::LoggedOut;
    const std::optional<UserFile> file = loadUserFile(dataFolder);
    if (!file) return false;
    const std::optional<std::string> password = unscramblePassword(file->scrambledPassword);
    if (!password) return false;
    const std::string sent = requestPassword(*password);
    std::optional<TQivUser> known = club.login(file->nick, sent);
    if (!known) return false;
    known->pwC = scramblePassword(sent);
    account.user = *known;
    account.state = AccountState::LoggedIn;
    return true;
}

}  // namespace kirra
