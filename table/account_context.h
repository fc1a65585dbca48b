#pragma once

#include <QString>

#include "data/language.h"
#include "online/online_account.h"
#include "texts.h"

namespace kirra {

class OnlineClub;
class Pictures;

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

}  // namespace kirra
