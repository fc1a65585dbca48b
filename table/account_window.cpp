/*
 * Builds the account dialog, whose six pages share one AccountContext holding the language's texts
 * and the scale. The constructor reads every page once through readAll, then connects the top-ten
 * page's presidentChanged signal to readPresident. Logging in or out on the account page rereads
 * the pages that follow the account. The president's profile is read with the top ten's first nick
 * on each readPresident call.
 */
#include "account_window.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "account_top_ten_page.h"
#include "dialog_scale.h"
#include "my_account_page.h"
#include "my_results_page.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

constexpr QSize kBaseSize(640, 440);
constexpr int kCloseWidth = 100;

}  // namespace

AccountWindow::AccountWindow(OnlineClub& club, OnlineAccount& account, Language language, Pictures& pictures,
                             QString dataFolder, bool accountGameStart, QWidget* parent, double scale)
    : QDialog(parent),
      context_{club, account, language, Texts(language), pictures, std::move(dataFolder), scale},
      pages_(new QTabWidget) {
    scaleFont(*this, scale);
    setWindowTitle(context_.texts(Word::EliteClub));
    // The pages are the window's from the start and take its grown font.
    myAccount_ = new MyAccountPage(context_, accountGameStart, this);
    myResults_ = new MyResultsPage(context_, this);
    topTen_ = new AccountTopTenPage(context_, this);
    qivs_ = new QivsPage(context_, this);
    aboutMe_ = new ProfilePage(context_, ProfilePage::Whose::Own, this);
    president_ = new ProfilePage(context_, ProfilePage::Whose::President, this);
    // Each entry ties a page to its tab caption and object name, and the tabs appear in this
    // order.
    const std::tuple<QWidget*, Word, const char*> pages[] = {
        {myAccount_, Word::MyAccount, "myAccount"}, {myResults_, Word::MyResults, "myResults"},
        {topTen_, Word::Top10, "topTen"},           {qivs_, Word::Qivs, "qivs"},
        {aboutMe_, Word::AboutMe, "aboutMe"},       {president_, Word::President, "president"},
    };
    for (const auto& [page, caption, name] : pages) {
        page->setObjectName(name);
        pages_->addTab(page, context_.texts(caption));
    }
    connect(myAccount_, &MyAccountPage::loggedIn, this, &AccountWindow::showLoggedIn);
    connect(myAccount_, &MyAccountPage::loggedOut, this, &AccountWindow::showLoggedOut);

    TQivCardsButton* close = pageButton(context_, Word::Close, "close", kCloseWidth);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(close, 0, Qt::AlignRight);
    // The 640 x 440 base size grows with the scale, but never below what the layout asks for.
    resize(QSize(scaled(kBaseSize.width(), scale), scaled(kBaseSize.height(), scale)).expandedTo(sizeHint()));
    readAll();
    // Opening read the president already; a refreshed list may name another one.
    connect(topTen_, &AccountTopTenPage::presidentChanged, this, &AccountWindow::readPresident);
}

void AccountWindow::setAddressOpener(QivsPage::AddressOpener open) { qivs_->setAddressOpener(std::move(open)); }

void AccountWindow::setPhotoChooser(ProfilePage::PhotoChooser choose) {
    aboutMe_->setPhotoChooser(std::move(choose));
}

// What opening the window reads, in this order: the account list, the own record and place, the
// member count, the own photo and profile, the president's profile and photo.
void AccountWindow::readAll() {
    // The login state is read once, so every step below uses the same answer.
    const bool in = context_.account.loggedIn();
    topTen_->read();
    // The own results and the own profile need an account, so they are not read while logged out.
    if (in) myResults_->read();
    myAccount_->readMemberCount();
    if (in) aboutMe_->read(context_.account.user.nick);
    readPresident();
}

void AccountWindow::showLoggedIn() {
    myResults_->read();
    myAccount_->readMemberCount();
    qivs_->showAccount();
    aboutMe_->read(context_.account.user.nick);
    readPresident();
}

void AccountWindow::showLoggedOut() {
    // Unlike showLoggedIn, this leaves the member count and the president's profile as they are.
    myResults_->read();
    qivs_->showAccount();
    aboutMe_->read({});
}

// When the list is unread or its first row is empty, the empty nick is passed on as it is.
void AccountWindow::readPresident() { president_->read(topTen_->presidentNick()); }

}  // namespace kirra
