#pragma once

#include <QDialog>
#include <QString>

#include "account_context.h"
#include "profile_page.h"
#include "qivs_page.h"

class QTabWidget;

namespace kirra {

class AccountTopTenPage;
class MyAccountPage;
class MyResultsPage;

// The club account window, titled with the club's name: six pages, "My account", "My results",
// "Top 10", "Qivs", "About me" and "President". Opening it reads what the pages show; logging in
// or out on the first page reads the others anew. The account's state after closing says whether
// an account game may start (PlayingForRating).
class AccountWindow : public QDialog {
    Q_OBJECT
public:
    // accountGameStart: opened to start an account game, so logging in plays for the global
    // rating and "Play global rating" may be switched. dataFolder: QivUser.qiv stands in its
    // parent. scale: the main window's common scale, which the window grows with.
    AccountWindow(OnlineClub& club, OnlineAccount& account, Language language, Pictures& pictures,
                  QString dataFolder, bool accountGameStart, QWidget* parent = nullptr, double scale = 1.0);

    QTabWidget* pages() const { return pages_; }

    // The system's browser and file dialog unless a test puts its own in their place.
    void setAddressOpener(QivsPage::AddressOpener open);
    void setPhotoChooser(ProfilePage::PhotoChooser choose);

private:
    void readAll();
    void showLoggedIn();
    void showLoggedOut();
    void readPresident();

    AccountContext context_;
    QTabWidget* pages_;
    MyAccountPage* myAccount_;
    MyResultsPage* myResults_;
    AccountTopTenPage* topTen_;
    QivsPage* qivs_;
    ProfilePage* aboutMe_;
    ProfilePage* president_;
};

}  // namespace kirra
