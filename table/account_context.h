#pragma once

#include <QString>

#include "data/language.h"
#include "online/online_account.h"
#include "texts.h"

namespace kirra {

class OnlineClub;
class Pictures;
class TQivCardsButton;

// What every page of the account window works on: the club's service, the account it shows and
// changes, and how it speaks and draws.
struct AccountContext {
    OnlineClub& club;
    OnlineAccount& account;
    Language language;
    Texts texts;
    Pictures& pictures;
    QString dataFolder;  // QivUser.qiv stands in its parent
    double scale;        // the main window's common scale
};

// A button of an account page: its caption, its name and at least its width in the 760 x 500
// window, grown with the window.
TQivCardsButton* pageButton(const AccountContext& context, Word caption, const char* name, int baseWidth);

}  // namespace kirra
