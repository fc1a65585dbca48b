// The account window against a real kirra-service on loopback: accounts made, logged in and out,
// the user file and the start-up login, the top list, results, transfers, profiles and photos,
// and what the pages show when nothing answers.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "club_server.h"
#include "data/user_file.h"
#include "table/account_star.h"
#include "table/account_window.h"
#include "table/auto_login.h"
#include "table/name_lamp.h"
#include "table/photo_frame.h"
#include "table/pictures.h"
#include "table/qiv_cards_button.h"
#include "table/shown_rating.h"

using namespace kirra;

namespace {

// A single function-local Pictures, built on first use, is shared by every Window in the test
// process.
Pictures& pictures() {
    static Pictures shared;
    return shared;
}

// The data folder inside a temporary folder, which stands for its parent (where QivUser.qiv goes).
struct Folders {
    // QTemporaryDir deletes the folder and everything in it when Folders is destroyed, so each
    // test starts without a user file.
    QTemporaryDir root;
    // mkpath also succeeds when the folder already exists, so every call returns the same path.
    // The tests look for QivUser.qiv one level above it, in root.
    QString data() const {
        QDir(root.path()).mkpath(QStringLiteral("Kirra"));
        return root.filePath(QStringLiteral("Kirra"));
    }
};

// Answers every message box the window opens: keeps its text and presses Yes or No (Ok when it is
// the only button).
class MessageAnswers {
public:
    // The box's exec runs a nested event loop, and the timer keeps firing inside it. The polling
    // therefore answers a box that would otherwise block the click that opened it. The answers
    // object must exist before that click.
    explicit MessageAnswers(bool yes = true) : yes(yes) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(5);
    }
    // The text of each answered box, in the order the boxes appeared.
    std::vector<QString> texts;
    bool yes;

private:
    void answer() {
        // Only a visible modal QMessageBox is answered; on any other tick nothing happens.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        texts.push_back(box->text());
        const auto wanted = yes ? QMessageBox::YesRole : QMessageBox::NoRole;
        for (QAbstractButton* button : box->buttons())
            if (box->buttons().size() == 1 || box->buttonRole(button) == wanted) {
                button->click();
                return;
            }
    }
    QTimer timer_;
};

// The window and the widgets the tests use, by their names.
struct Window {
    // Each Window builds a fresh AccountWindow on the shared club and account, so what one window
    // changes in the account stays visible to the test.
    Window(OnlineClub& club, OnlineAccount& account, const QString& dataFolder, bool accountGameStart = false,
           Language language = Language::English)
        : window(club, account, language, pictures(), dataFolder, accountGameStart) {}

    // Looks up the page by object name and then the widget inside it. A missing page or widget
    // throws an error that names both, instead of handing a null pointer to the test.
    template <class T = QWidget>
    T* child(const char* page, const char* name) {
        QWidget* onPage = window.findChild<QWidget*>(page);
        T* found = onPage ? onPage->findChild<T*>(name) : nullptr;
        if (!found) throw std::runtime_error(std::string("no ") + name + " on " + page);
        return found;
    }
    QLineEdit* edit(const char* page, const char* name) { return child<QLineEdit>(page, name); }
    QLabel* label(const char* page, const char* name) { return child<QLabel>(page, name); }
    TQivCardsButton* button(const char* page, const char* name) { return child<TQivCardsButton>(page, name); }
    QCheckBox* box(const char* page, const char* name) { return child<QCheckBox>(page, name); }

    void typeLogin(const QString& nick, const QString& password) {
        edit("myAccount", "nick")->setText(nick);
        edit("myAccount", "password")->setText(password);
    }
    void logInOrOut() { button("myAccount", "logInOut")->click(); }
    QString star() { return child<AccountStar>("myAccount", "star")->pictureName(); }
    // Reads the top-list label named cell<row>_<column>; for example, cell(1, 5) reads "cell1_5".
    QString cell(int row, int column) {
        return label("topTen", QStringLiteral("cell%1_%2").arg(row).arg(column).toLatin1().constData())->text();
    }

    AccountWindow window;
};

// Logs in through the club directly, without a window, and sets the account as a login would. On a
// refusal it returns nullopt and leaves the account as it was.
std::optional<TQivUser> logIn(OnlineClub& club, OnlineAccount& account, const std::string& nick,
                              const std::string& password) {
    std::optional<TQivUser> user = club.login(nick, password);
    if (user) {
        account.user = *user;
        account.state = AccountState::LoggedIn;
    }
    return user;
}

// A small real JPEG.
QByteArray jpegBytes(QColor colour) {
    // The tests sample pixel (30, 40), the centre of this 60 by 80 image, and compare a channel
    // with a threshold, because JPEG is lossy.
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class AccountWindowTest : public testing::Test {
protected:
    // The ASSERT stops the test body when the loopback server did not come up, so no test runs
    // against nothing.
    void SetUp() override { ASSERT_TRUE(server.running()); }
    OnlineClub& club() { return server.club(); }

    // Members are destroyed in reverse order, so the server outlives the account and the folders;
    // each test's Window is a local and goes first.
    ClubServer server;
    Folders folders;
    OnlineAccount account;
};

TEST_F(AccountWindowTest, CreatesAnAccountLogsOutAndLogsInAgain) {
    Window w(club(), account, folders.data());
    EXPECT_EQ(w.window.windowTitle(), "Elite Club");
    const QStringList captions = {"My account", "My results", "Top 10", "Qivs", "About me", "President"};
    for (int page = 0; page < captions.size(); ++page) EXPECT_EQ(w.window.pages()->tabText(page), captions[page]);
    EXPECT_EQ(w.label("myAccount", "clubMembers")->text(), "Club members: 0");
    EXPECT_EQ(w.star(), "StarR0");
    // Before anything is chosen, the country box holds the entry whose data is "1-001".
    EXPECT_EQ(w.child<QComboBox>("myAccount", "country")->currentData().toString(), "1-001");

    w.typeLogin("Anna", "secret1");
    w.edit("myAccount", "email")->setText("anna@example.org");
    w.edit("myAccount", "city")->setText("Tver");
    // The test expects these two indexes to yield country2 "3-034" and country1 "USA" on the
    // created account.
    w.child<QComboBox>("myAccount", "continent")->setCurrentIndex(2);
    w.child<QComboBox>("myAccount", "country")->setCurrentIndex(34);
    w.child<QRadioButton>("myAccount", "woman")->setChecked(true);
    // Created before the click so that its timer is already running when the confirmation box
    // opens.
    MessageAnswers answers;
    w.button("myAccount", "createAccount")->click();

    EXPECT_EQ(answers.texts, std::vector<QString>{"Your account has been successfully created!"});
    EXPECT_EQ(account.state, AccountState::LoggedIn);
    EXPECT_EQ(w.star(), "StarY0");
    EXPECT_EQ(w.label("myAccount", "clubMembers")->text(), "Club members: 1");
    EXPECT_EQ(account.user.nick, "Anna");
    EXPECT_EQ(account.user.country2, "3-034");
    EXPECT_EQ(account.user.country1, "USA");
    EXPECT_EQ(account.user.sex, 'W');
    EXPECT_EQ(account.user.email, "anna@example.org");
    EXPECT_EQ(account.user.dateR, QDate::currentDate().toString("dd.MM.yyyy").toStdString());
    // The account keeps only the scrambled password, so the check scrambles the typed one again
    // and compares the results.
    EXPECT_EQ(account.user.pwC, scramblePassword("secret1"));
    EXPECT_TRUE(w.edit("myAccount", "nick")->isReadOnly());
    EXPECT_FALSE(w.button("myAccount", "createAccount")->isEnabled());
    EXPECT_TRUE(w.button("qivs", "transfer")->isEnabled());

    // Logging out resets the user to a default TQivUser and unlocks the nick field for the next
    // login.
    w.logInOrOut();
    EXPECT_EQ(account.state, AccountState::LoggedOut);
    EXPECT_EQ(account.user, TQivUser{});
    EXPECT_EQ(w.star(), "StarR0");
    EXPECT_EQ(w.edit("myAccount", "nick")->text(), "");
    EXPECT_FALSE(w.edit("myAccount", "nick")->isReadOnly());
    EXPECT_FALSE(w.button("qivs", "transfer")->isEnabled());

    w.typeLogin("Anna", "secret1");
    w.logInOrOut();
    EXPECT_EQ(account.state, AccountState::LoggedIn);
    EXPECT_EQ(account.user.city, "Tver");
    EXPECT_EQ(account.user.country2, "3-034");
    EXPECT_EQ(w.child<QComboBox>("myAccount", "country")->currentData().toString(), "3-034");
    EXPECT_TRUE(w.child<QRadioButton>("myAccount", "woman")->isChecked());
    EXPECT_EQ(w.label("myResults", "player")->text(), "Anna");
    // Logging in again opens no box, so only the creation notice was recorded.
    EXPECT_EQ(answers.texts.size(), 1u);
}

TEST_F(AccountWindowTest, AWrongPasswordOrATakenNickLeavesTheAccountLoggedOut) {
    ASSERT_EQ(club().registerAccount(testUser("Boris", "right1")), RegisterResult::Created);
    Window w(club(), account, folders.data());
    MessageAnswers answers;
    w.typeLogin("Boris", "wrong1");
    w.logInOrOut();
    EXPECT_EQ(answers.texts, std::vector<QString>{"Login failed!"});
    // A refused login keeps the red star, which shows a logged-out account.
    EXPECT_EQ(account.state, AccountState::LoggedOut);
    EXPECT_EQ(w.star(), "StarR0");

    w.typeLogin("Boris", "other12");
    w.edit("myAccount", "email")->setText("b@b.org");
    w.edit("myAccount", "city")->setText("Omsk");
    w.button("myAccount", "createAccount")->click();
    EXPECT_EQ(answers.texts.back(), "The club already has a player with the same Nick!");
    EXPECT_EQ(account.state, AccountState::LoggedOut);
    // A dateR of "00.00.0000" shows that no account was created for the taken nick, and the member
    // count stays at 1.
    EXPECT_EQ(account.user.dateR, "00.00.0000");
    EXPECT_EQ(w.label("myAccount", "clubMembers")->text(), "Club members: 1");
}

TEST_F(AccountWindowTest, AnAccountGameStartPlaysForTheGlobalRating) {
    ASSERT_EQ(club().registerAccount(testUser("Clara", "pass12")), RegisterResult::Created);
    {
        // With accountGameStart, a login goes straight to PlayingForRating. The rating box then
        // switches between that state and LoggedIn.
        Window w(club(), account, folders.data(), true);
        QCheckBox* rating = w.box("myAccount", "playGlobalRating");
        EXPECT_FALSE(rating->isEnabled());
        w.typeLogin("Clara", "pass12");
        w.logInOrOut();
        EXPECT_EQ(account.state, AccountState::PlayingForRating);
        EXPECT_EQ(w.star(), "StarG0");
        EXPECT_TRUE(rating->isEnabled());
        EXPECT_TRUE(rating->isChecked());
        rating->setChecked(false);
        EXPECT_EQ(account.state, AccountState::LoggedIn);
        EXPECT_EQ(w.star(), "StarY0");
        rating->setChecked(true);
        EXPECT_EQ(account.state, AccountState::PlayingForRating);
    }
    // Opened from the menu, the window leaves the state and keeps the box shut.
    account.state = AccountState::LoggedIn;
    Window w(club(), account, folders.data(), false);
    EXPECT_FALSE(w.box("myAccount", "playGlobalRating")->isEnabled());
    EXPECT_FALSE(w.box("myAccount", "playGlobalRating")->isChecked());
    EXPECT_EQ(w.star(), "StarY0");
    // This first call logs the preset account out; the next login, outside a game start, stays at
    // LoggedIn.
    w.logInOrOut();
    w.typeLogin("Clara", "pass12");
    w.logInOrOut();
    EXPECT_EQ(account.state, AccountState::LoggedIn);
}

TEST_F(AccountWindowTest, SavesAndDeletesTheUserFileThatTheStartUpLoginReads) {
    ASSERT_EQ(club().registerAccount(testUser("Dora", "pass12")), RegisterResult::Created);
    Window w(club(), account, folders.data());
    // Save is enabled only while a logged-in account has no user file, and Delete only while a
    // file exists.
    TQivCardsButton* save = w.button("myAccount", "save");
    TQivCardsButton* remove = w.button("myAccount", "delete");
    EXPECT_FALSE(save->isEnabled());
    w.typeLogin("Dora", "pass12");
    w.logInOrOut();
    EXPECT_TRUE(save->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    save->click();
    EXPECT_TRUE(QFile::exists(folders.root.filePath("QivUser.qiv")));
    const std::optional<UserFile> saved = loadUserFile(folders.data());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->nick, "Dora");
    EXPECT_EQ(saved->scrambledPassword, scramblePassword("pass12"));
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(remove->isEnabled());

    OnlineAccount atStartUp;
    EXPECT_TRUE(autoLogin(club(), atStartUp, folders.data()));
    EXPECT_EQ(atStartUp.state, AccountState::LoggedIn);
    EXPECT_EQ(atStartUp.user.nick, "Dora");
    // The city comes back from the service, not from the file, which the test expects to hold the
    // nick and scrambled password.
    EXPECT_EQ(atStartUp.user.city, "Tver");
    EXPECT_EQ(atStartUp.user.pwC, scramblePassword("pass12"));

    remove->click();
    EXPECT_FALSE(QFile::exists(folders.root.filePath("QivUser.qiv")));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    OnlineAccount withoutFile;
    EXPECT_FALSE(autoLogin(club(), withoutFile, folders.data()));
    EXPECT_EQ(withoutFile.state, AccountState::LoggedOut);
}

TEST_F(AccountWindowTest, DeleteRemovesADamagedUserFileThatLogsNobodyIn) {
    // A file whose text the loader does not accept makes autoLogin fail, yet Delete still removes
    // it.
    ASSERT_TRUE(writeFile(folders.root.filePath("QivUser.qiv"), "Not a user file\r\nDora\r\nxx\r\n"));
    OnlineAccount atStartUp;
    EXPECT_FALSE(autoLogin(club(), atStartUp, folders.data()));
    Window w(club(), account, folders.data());
    EXPECT_TRUE(w.button("myAccount", "delete")->isEnabled());
    w.button("myAccount", "delete")->click();
    EXPECT_FALSE(QFile::exists(folders.root.filePath("QivUser.qiv")));
}

// One case of autoLogin: what the server holds, what the file holds, the state before the call,
// and whether the login must succeed.
struct StartUpCase {
    const char* what;
    std::string registered;  // the password the account has on the server
    std::string stored;      // the password in the user file
    AccountState before;
    bool loggedIn;
};

std::ostream& operator<<(std::ostream& out, const StartUpCase& c) { return out << c.what; }

class StartUpLogin : public testing::TestWithParam<StartUpCase> {};

TEST_P(StartUpLogin, LogsInWithTheCleanedPasswordAndNeverPlaysForTheRating) {
    const StartUpCase& c = GetParam();
    // A parameterised test has no fixture, so each case starts its own server and folders.
    ClubServer server;
    ASSERT_TRUE(server.running());
    ASSERT_EQ(server.club().registerAccount(testUser("Emil", c.registered)), RegisterResult::Created);
    Folders folders;
    // The file holds the scrambled stored password. In case 1, "pa ss#$" is cleaned to "pa-ss--"
    // (blank, # and $ each become -) and matches the registered one.
    ASSERT_TRUE(saveUserFile(folders.data(), {"Emil", scramblePassword(c.stored)}));
    OnlineAccount account;
    account.state = c.before;
    // The city "kept" is a marker: a refused login must leave the user fields untouched.
    account.user.city = "kept";
    EXPECT_EQ(autoLogin(server.club(), account, folders.data()), c.loggedIn);
    EXPECT_EQ(account.state, c.loggedIn ? AccountState::LoggedIn : AccountState::LoggedOut);
    EXPECT_EQ(account.user.city, c.loggedIn ? "Tver" : "kept");
    EXPECT_EQ(account.user.pw, c.loggedIn ? c.registered : std::string(kNoText));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpLogin,
    testing::Values(StartUpCase{"plain", "pass12", "pass12", AccountState::LoggedOut, true},
                    StartUpCase{"blank, # and $ become -", "pa-ss--", "pa ss#$", AccountState::LoggedOut, true},
                    StartUpCase{"state 3 becomes 2", "pass12", "pass12", AccountState::PlayingForRating, true},
                    StartUpCase{"refused", "pass12", "pass13", AccountState::LoggedIn, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(AccountWindowTest, TopTenShowsTheBestRatedPlayersWithFlagsAndSexIcons) {
    // The top list is ordered by rating, so Bob (30.25) comes before Ann (12.5) and Cid (-3). Dan
    // has no game record and is not listed.
    ASSERT_TRUE(server.addPlayer(testUser("Ann", "pass11", "Tver", 'W', "1-001"), {.kon = 10, .rating = 12.5}));
    ASSERT_TRUE(server.addPlayer(testUser("Bob", "pass22", "Lyon", 'M', "1-015"), {.kon = 4, .rating = 30.25}));
    ASSERT_TRUE(server.addPlayer(testUser("Cid", "pass33", "Oslo", 'M', "1-035"), {.kon = 2, .rating = -3}));
    ASSERT_EQ(club().registerAccount(testUser("Dan", "pass44")), RegisterResult::Created);
    Window w(club(), account, folders.data());
    EXPECT_EQ(w.label("topTen", "title")->text(), "Top 10 best rated players");
    EXPECT_TRUE(w.label("topTen", "noConnect")->isHidden());
    const std::vector<std::vector<QString>> expected = {
        {"1.", "Bob", "", "", "Lyon", "30,250"},
        {"2.", "Ann", "", "", "Tver", "12,500"},
        {"3.", "Cid", "", "", "Oslo", "-3,000"},
    };
    for (int row = 1; row <= 3; ++row)
        for (int column : {0, 1, 4, 5}) EXPECT_EQ(w.cell(row, column), expected[row - 1][column]) << row << column;
    // With three rated players, row 4 stays empty in every column.
    for (int column = 0; column < 6; ++column) EXPECT_EQ(w.cell(4, column), "");

    const auto picture = [&](int row, int column) {
        return w.label("topTen", QStringLiteral("cell%1_%2").arg(row).arg(column).toLatin1().constData())
            ->pixmap()
            .toImage();
    };
    // Both images are brought to one pixel format, so the comparison checks pixels rather than
    // formats.
    EXPECT_EQ(picture(1, 3), pictures().picture("FaceMan16", {16, 16}).convertToFormat(picture(1, 3).format()));
    EXPECT_EQ(picture(2, 3), pictures().picture("FaceWoman16", {16, 16}).convertToFormat(picture(2, 3).format()));
    EXPECT_FALSE(picture(1, 2).isNull());
    EXPECT_NE(picture(1, 2), picture(2, 2));  // France's flag is not Russia's

    // A better player appears on refresh and becomes the president.
    ASSERT_TRUE(server.addPlayer(testUser("Eva", "pass55", "Rome", 'W', "1-024"), {.kon = 30, .rating = 99.9999}));
    // Adding a player does not change the president page until the refresh reads the list again.
    EXPECT_EQ(w.label("president", "heading")->text(), "Bob");
    w.button("topTen", "refresh")->click();
    EXPECT_EQ(w.cell(1, 1), "Eva");
    EXPECT_EQ(w.cell(1, 5), "100,000");
    EXPECT_EQ(w.cell(4, 1), "Cid");
    EXPECT_EQ(w.label("president", "heading")->text(), "Eva");
}

TEST_F(AccountWindowTest, MyResultsShowsTheRecordAndItsPlace) {
    ASSERT_TRUE(server.addPlayer(testUser("Fox", "pass11"), {.kon = 8, .rating = 40}));
    const TQivGame game{.kon = 30, .score = 120, .sessions = 1, .rating = 7.5, .best = 500, .konL = 5};
    // Gil's 7.5 is below Fox's 40, so Gil's place is 2.
    ASSERT_TRUE(server.addPlayer(testUser("Gil", "pass22"), game));
    ASSERT_TRUE(logIn(club(), account, "Gil", "pass22"));
    Window w(club(), account, folders.data());
    const std::pair<const char*, QString> shown[] = {
        {"game", "Kirra — Card Game"}, {"player", "Gil"}, {"rating", "7,500"}, {"place", "2"}, {"played", "30"},
        {"best", "500"},               {"cycles", "1"},   {"deal", "5"},       {"score", "120"},
    };
    for (const auto& [name, text] : shown) EXPECT_EQ(w.label("myResults", name)->text(), text) << name;
    EXPECT_EQ(account.game.place, 2);
    EXPECT_TRUE(w.label("myResults", "noConnect")->isHidden());

    TQivGame better = game;
    better.kon = 31;
    better.rating = 45.125;
    // Written behind the window's back; the window shows the new rating of 45.125, and place 1
    // above Fox, only after Refresh.
    ASSERT_TRUE(club().accountGameWrite("Gil", "pass22", better));
    w.button("myResults", "refresh")->click();
    EXPECT_EQ(w.label("myResults", "rating")->text(), "45,125");
    EXPECT_EQ(w.label("myResults", "place")->text(), "1");
    EXPECT_EQ(w.label("myResults", "played")->text(), "31");
}

// Eve is logged in with 40 Qivs credited, Fay holds none, and a window is open on Eve's account.
class QivsTest : public AccountWindowTest {
protected:
    void SetUp() override {
        AccountWindowTest::SetUp();
        ASSERT_EQ(club().registerAccount(testUser("Eve", "pass12")), RegisterResult::Created);
        ASSERT_EQ(club().registerAccount(testUser("Fay", "pass34")), RegisterResult::Created);
        ASSERT_TRUE(server.credit("Eve", 40));
        ASSERT_TRUE(logIn(club(), account, "Eve", "pass12"));
        w = std::make_unique<Window>(club(), account, folders.data());
    }
    // A fresh MessageAnswers for each call returns only the boxes of this transfer. The yes flag
    // answers the confirmation question.
    std::vector<QString> transfer(int amount, const QString& to, bool yes = true) {
        w->child<QSpinBox>("qivs", "amount")->setValue(amount);
        w->edit("qivs", "recipient")->setText(to);
        MessageAnswers answers(yes);
        w->button("qivs", "transfer")->click();
        return answers.texts;
    }
    std::pair<int, int> balances() {
        // A balance the club cannot read comes back as -1.
        return {club().qivsBalance("Eve").value_or(-1), club().qivsBalance("Fay").value_or(-1)};
    }
    QString shownBalance() { return w->label("qivs", "balance")->text(); }

    std::unique_ptr<Window> w;
};

TEST_F(QivsTest, ATransferToAMissingNickOrBeyondTheBalanceMovesNothing) {
    EXPECT_EQ(w->edit("qivs", "recipient")->text(), "User");
    EXPECT_EQ(shownBalance(), "40");
    // An amount over the balance, and an amount of zero, are refused before any question. The
    // recipient's nick is checked only after the player confirms.
    EXPECT_EQ(transfer(50, "Fay"), std::vector<QString>{"You do not have enough Qivs to transfer!"});
    EXPECT_EQ(transfer(0, "Fay"), std::vector<QString>{"I can not make an empty transfer!"});
    EXPECT_EQ(transfer(10, "Nobody"),
              (std::vector<QString>{"Do you really want to transfer to a club member \"Nobody\" 10 Qivs?",
                                    "There is no club member with that nick!"}));
    EXPECT_EQ(transfer(10, "Fay", false),
              std::vector<QString>{"Do you really want to transfer to a club member \"Fay\" 10 Qivs?"});
    EXPECT_EQ(balances(), std::pair(40, 0));

    // Spent elsewhere: the window still believes in 40, the service knows better.
    ASSERT_EQ(club().qivsTransfer("Eve", "pass12", "Fay", 35), TransferResult::Moved);
    EXPECT_EQ(transfer(20, "Fay").back(), "You do not have enough Qivs to transfer!");
    EXPECT_EQ(balances(), std::pair(5, 35));
    EXPECT_EQ(shownBalance(), "5");
}

TEST_F(QivsTest, ATransferMovesQivsAndTheBalanceIsReadAgain) {
    EXPECT_EQ(transfer(15, "Fay"),
              (std::vector<QString>{"Do you really want to transfer to a club member \"Fay\" 15 Qivs?",
                                    "Transfer is successful!"}));
    EXPECT_EQ(balances(), std::pair(25, 15));
    EXPECT_EQ(shownBalance(), "25");
    // After the transfer, r04 on the account's user holds the new balance.
    EXPECT_EQ(account.user.r04, 25);

    ASSERT_TRUE(server.credit("Eve", 100));
    w->button("qivs", "refresh")->click();
    EXPECT_EQ(shownBalance(), "125");
}

TEST_F(QivsTest, TopUpPutsTheCommentOnTheClipboardAndOpensThePage) {
    std::vector<QUrl> opened;
    // Replacing the address opener records the page instead of opening a browser.
    w->window.setAddressOpener([&](const QUrl& address) {
        opened.push_back(address);
        return true;
    });
    MessageAnswers answers;
    w->button("qivs", "topUp")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Eve#Refill");
    EXPECT_EQ(answers.texts, std::vector<QString>{
                                 "Add a comment when you pay, simply by inserting it from the clipboard!\n"
                                 "In case of payment, Qivs will be credited to the account within 24 hours."});
    // The opened page is the service's top-up endpoint with "100" appended.
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl(QString::fromStdString(server.endpoints().topup) + "100")});
}

TEST_F(AccountWindowTest, TheProfileIsSavedWithoutItsSeparatorsAndReadBack) {
    ASSERT_EQ(club().registerAccount(testUser("Hal", "pass12")), RegisterResult::Created);
    ASSERT_TRUE(logIn(club(), account, "Hal", "pass12"));
    Window w(club(), account, folders.data());
    EXPECT_EQ(w.label("aboutMe", "heading")->text(), "Other club members may see this information");
    TQivCardsButton* update = w.button("aboutMe", "updateInformation");
    EXPECT_FALSE(update->isEnabled());
    // keyClicks goes through the field's input checks. In name1, & and = are dropped as they are
    // typed, which leaves the double blanks.
    QTest::keyClicks(w.edit("aboutMe", "name1"), "Hal & Co = ok");
    QTest::keyClicks(w.edit("aboutMe", "about"), "likes $ and ~ signs");
    QTest::keyClicks(w.edit("aboutMe", "youtube"), "hal.tube");
    EXPECT_EQ(w.edit("aboutMe", "name1")->text(), "Hal  Co  ok");
    EXPECT_TRUE(update->isEnabled());
    MessageAnswers answers;
    update->click();
    // A successful update opens no box and disables the button until the fields change again.
    EXPECT_TRUE(answers.texts.empty());
    EXPECT_FALSE(update->isEnabled());

    const std::optional<TInfo14> stored = club().profileRead("Hal");
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[TInfo14::Name1], "Hal  Co  ok");
    // In the about field, $ and ~ come back as blanks, both in the service and in the field after
    // the update.
    EXPECT_EQ((*stored)[TInfo14::About], "likes   and   signs");
    EXPECT_EQ((*stored)[TInfo14::YouTube], "hal.tube");
    EXPECT_EQ((*stored)[TInfo14::Skype], "");
    EXPECT_EQ(w.edit("aboutMe", "about")->text(), "likes   and   signs");

    // Another program changed it meanwhile: the window shows what the service keeps after logging in again.
    TInfo14 elsewhere = *stored;
    elsewhere[TInfo14::Skype] = "hal.skype";
    ASSERT_TRUE(club().profileSave("Hal", "pass12", elsewhere));
    // Logging out empties the profile fields and disables them; logging in again reads the profile
    // afresh, so the Skype entry changed elsewhere appears.
    w.logInOrOut();
    EXPECT_EQ(w.edit("aboutMe", "about")->text(), "");
    EXPECT_FALSE(w.edit("aboutMe", "about")->isEnabled());
    w.typeLogin("Hal", "pass12");
    w.logInOrOut();
    EXPECT_EQ(w.edit("aboutMe", "skype")->text(), "hal.skype");
}

TEST_F(AccountWindowTest, ThePresidentAndTheOwnPageShowProfileAndPhoto) {
    // Ivy, with rating 50, is the only rated player and so the president. Jon is registered but
    // unrated.
    ASSERT_TRUE(server.addPlayer(testUser("Ivy", "pass12"), {.kon = 3, .rating = 50}));
    TInfo14 info;
    info[TInfo14::Name1] = "Ivy";
    info[TInfo14::Telegram] = "@ivy";
    ASSERT_TRUE(club().profileSave("Ivy", "pass12", info));
    ASSERT_TRUE(QDir().mkpath(server.avatarFolder()));
    ASSERT_TRUE(writeFile(server.avatarFolder() + "/Ivy.jpg", jpegBytes(Qt::red)));
    ASSERT_EQ(club().registerAccount(testUser("Jon", "pass34")), RegisterResult::Created);
    ASSERT_TRUE(writeFile(server.avatarFolder() + "/Jon.jpg", jpegBytes(Qt::blue)));
    ASSERT_TRUE(logIn(club(), account, "Jon", "pass34"));

    Window w(club(), account, folders.data());
    EXPECT_EQ(w.label("president", "heading")->text(), "Ivy");
    EXPECT_EQ(w.edit("president", "name1")->text(), "Ivy");
    EXPECT_EQ(w.edit("president", "telegram")->text(), "@ivy");
    EXPECT_TRUE(w.edit("president", "name1")->isReadOnly());
    const QImage president = w.child<PhotoFrame>("president", "photo")->photo();
    const QImage own = w.child<PhotoFrame>("aboutMe", "photo")->photo();
    ASSERT_FALSE(president.isNull());
    ASSERT_FALSE(own.isNull());
    // The red photo is on the president page and the blue one on the own page, each checked at its
    // centre pixel.
    EXPECT_GT(qRed(president.pixel(30, 40)), 200);
    EXPECT_GT(qBlue(own.pixel(30, 40)), 200);

    w.logInOrOut();
    // After logout the own page no longer shows a photo.
    EXPECT_TRUE(w.child<PhotoFrame>("aboutMe", "photo")->photo().isNull());
}

class PhotoTest : public AccountWindowTest {
protected:
    void SetUp() override {
        AccountWindowTest::SetUp();
        ASSERT_EQ(club().registerAccount(testUser("Kai", "pass12")), RegisterResult::Created);
        ASSERT_TRUE(logIn(club(), account, "Kai", "pass12"));
        w = std::make_unique<Window>(club(), account, folders.data());
        // The chooser returns whatever chosen holds, so choose() stands in for the file dialog.
        w->window.setPhotoChooser([this](QWidget*) { return chosen; });
    }
    std::vector<QString> choose(const QString& file) {
        chosen = file;
        MessageAnswers answers;
        w->button("aboutMe", "updatePhoto")->click();
        return answers.texts;
    }
    QString fileOf(const QByteArray& bytes, const QString& name) {
        const QString path = folders.root.filePath(name);
        return writeFile(path, bytes) ? path : QString();
    }
    QImage shownPhoto() { return w->child<PhotoFrame>("aboutMe", "photo")->photo(); }

    QString chosen;
    std::unique_ptr<Window> w;
};

TEST_F(PhotoTest, AJpegIsUploadedAndShownAsTheClubHandsItOut) {
    ASSERT_TRUE(server.startPhotoUpload());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(60, 80, QImage::Format_RGB32).save(&buffer, "PNG");
    // Nothing chosen, or a picture that is no JPEG: nothing is sent and nothing said.
    for (const QString& file : {QString(), fileOf(png, "photo.jpg"), fileOf("GIF89a", "short.jpg")}) {
        EXPECT_TRUE(choose(file).empty());
        EXPECT_TRUE(server.photos().isEmpty());
        EXPECT_TRUE(w->button("aboutMe", "updatePhoto")->isEnabled());
    }
    EXPECT_TRUE(shownPhoto().isNull());

    EXPECT_TRUE(choose(fileOf(jpegBytes(Qt::green), "me.jpeg")).empty());
    // The stored name is the nick plus .jpg, whatever the chosen file was called.
    EXPECT_EQ(server.photos(), QStringList{"Kai.jpg"});
    ASSERT_FALSE(shownPhoto().isNull());
    EXPECT_GT(qGreen(shownPhoto().pixel(30, 40)), 200);
    // After a successful upload the button stays disabled.
    EXPECT_FALSE(w->button("aboutMe", "updatePhoto")->isEnabled());
}

TEST_F(PhotoTest, AFailedUploadSaysSoAndMayBeTriedAgain) {
    // The upload is started so that it fails on the server; the test expects a message, no stored
    // photo, and the button enabled again.
    ASSERT_TRUE(server.startPhotoUpload("no such folder"));
    EXPECT_EQ(choose(fileOf(jpegBytes(Qt::green), "me.jpg")),
              std::vector<QString>{"Failed to upload photo to server!"});
    EXPECT_TRUE(server.photos().isEmpty());
    EXPECT_TRUE(shownPhoto().isNull());
    EXPECT_TRUE(w->button("aboutMe", "updatePhoto")->isEnabled());
}

// Nothing listens: every page says so, and nothing changes the account.
TEST(AccountWindowWithoutService, PagesShowNoConnect) {
    // DeadClub points the window at a club where nothing answers.
    DeadClub dead;
    Folders folders;
    OnlineAccount account;
    account.state = AccountState::LoggedIn;
    account.user = testUser("Kim", "pass12");
    account.user.r04 = 50;
    Window w(*dead.club, account, folders.data());
    EXPECT_EQ(w.label("myAccount", "clubMembers")->text(), "Club members: No Connect");
    EXPECT_FALSE(w.label("myResults", "noConnect")->isHidden());
    EXPECT_EQ(w.label("myResults", "rating")->text(), "");
    EXPECT_FALSE(w.label("topTen", "noConnect")->isHidden());
    EXPECT_FALSE(w.label("aboutMe", "noConnect")->isHidden());
    // Until Refresh, the balance shows the account's cached r04; after Refresh it shows "No
    // Connect".
    EXPECT_EQ(w.label("qivs", "balance")->text(), "50");
    w.button("qivs", "refresh")->click();
    EXPECT_EQ(w.label("qivs", "balance")->text(), "No Connect");

    w.child<QSpinBox>("qivs", "amount")->setValue(10);
    w.edit("qivs", "recipient")->setText("Lee");
    MessageAnswers answers;
    w.button("qivs", "transfer")->click();
    EXPECT_EQ(answers.texts.back(), "No Connect!");
    // A transfer that cannot reach the service leaves the cached balance as it was.
    EXPECT_EQ(account.user.r04, 50);

    // The first call logs the preset account out. Creating an account and logging in then both
    // fail, and the account stays logged out.
    w.logInOrOut();
    w.typeLogin("Kim", "pass12");
    w.edit("myAccount", "email")->setText("k@k.org");
    w.edit("myAccount", "city")->setText("Kazan");
    w.button("myAccount", "createAccount")->click();
    EXPECT_EQ(answers.texts.back(), "Could not create account!");
    w.logInOrOut();
    EXPECT_EQ(answers.texts.back(), "Login failed!");
    EXPECT_EQ(account.state, AccountState::LoggedOut);
}

// One set of typed fields, with the expected enabled states of Create and Log in and the validity
// shown by the nick and city lamps.
struct FieldsCase {
    const char* what;
    QString nick, password, email, city;
    bool create, logIn;
    NameValidity nickLamp, cityLamp;
};

std::ostream& operator<<(std::ostream& out, const FieldsCase& c) { return out << c.what; }

class AccountFields : public testing::TestWithParam<FieldsCase> {};

TEST_P(AccountFields, EnableCreateAndLogInAndLightTheLamps) {
    const FieldsCase& c = GetParam();
    DeadClub dead;
    Folders folders;
    OnlineAccount account;
    // The field checks need no service, so a dead club is enough here.
    Window w(*dead.club, account, folders.data());
    w.typeLogin(c.nick, c.password);
    w.edit("myAccount", "email")->setText(c.email);
    w.edit("myAccount", "city")->setText(c.city);
    EXPECT_EQ(w.button("myAccount", "createAccount")->isEnabled(), c.create);
    EXPECT_EQ(w.button("myAccount", "logInOut")->isEnabled(), c.logIn);
    EXPECT_EQ(w.child<NameLamp>("myAccount", "nickLamp")->validity(), c.nickLamp);
    EXPECT_EQ(w.child<NameLamp>("myAccount", "cityLamp")->validity(), c.cityLamp);
}

// The cases show that passwords of 3 and 13 letters and a one-letter nick block both buttons. An
// e-mail without text on both sides of @, or an empty city, blocks only Create. A Cyrillic city is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountFields,
    testing::Values(
        FieldsCase{"all valid", "Anna", "secret", "a@b", "Tver", true, true, NameValidity::Latin, NameValidity::Latin},
        FieldsCase{"password of 3", "Anna", "abc", "a@b", "Tver", false, false, NameValidity::Latin, NameValidity::Latin},
        FieldsCase{"password of 13", "Anna", "abcdefghijklm", "a@b", "Tver", false, false, NameValidity::Latin,
                   NameValidity::Latin},
        FieldsCase{"e-mail starting with @", "Anna", "secret", "@ab", "Tver", false, true, NameValidity::Latin,
                   NameValidity::Latin},
        FieldsCase{"e-mail ending with @", "Anna", "secret", "ab@", "Tver", false, true, NameValidity::Latin,
                   NameValidity::Latin},
        FieldsCase{"Cyrillic nick", "Анна", "secret", "a@b", "Tver", false, false, NameValidity::Invalid,
                   NameValidity::Latin},
        FieldsCase{"Cyrillic city", "Anna", "secret", "a@b", "Тверь", true, true, NameValidity::Latin,
                   NameValidity::Cyrillic},
        FieldsCase{"Cyrillic password", "Anna", "секрет", "a@b", "Tver", false, false, NameValidity::Latin,
                   NameValidity::Latin},
        FieldsCase{"nick of one letter", "A", "secret", "a@b", "Tver", false, false, NameValidity::Invalid,
                   NameValidity::Latin},
        FieldsCase{"no city", "Anna", "secret", "a@b", "", false, true, NameValidity::Latin, NameValidity::Invalid}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(AccountFieldInput, DropsEveryKeystrokeTheChecksRefuse) {
    DeadClub dead;
    Folders folders;
    OnlineAccount account;
    account.state = AccountState::LoggedIn;
    account.user = testUser("Lou", "pass12");
    Window w(*dead.club, account, folders.data());
    w.logInOrOut();
    // Refused keystrokes are dropped. "an na&=!#" keeps only "anna!", losing the blank, &, = and
    // #, and "p w$1" keeps "pw1".
    QTest::keyClicks(w.edit("myAccount", "nick"), "an na&=!#");
    EXPECT_EQ(w.edit("myAccount", "nick")->text(), "anna!");
    QTest::keyClicks(w.edit("myAccount", "password"), "p w$1");
    EXPECT_EQ(w.edit("myAccount", "password")->text(), "pw1");
    // A paste keeps what may stand and drops the rest, the cursor after it.
    QLineEdit* city = w.edit("myAccount", "city");
    // A paste keeps the allowed characters in order: "San Jose 東京" leaves "SanJose", with the
    // cursor at 7, its length.
    city->insert("San Jose 東京");
    EXPECT_EQ(city->text(), "SanJose");
    EXPECT_EQ(city->cursorPosition(), 7);
    // setText is filtered as well, so "Bo b&" becomes "Bob".
    w.edit("qivs", "recipient")->setText("Bo b&");
    EXPECT_EQ(w.edit("qivs", "recipient")->text(), "Bob");
}

TEST(ShownRating, HasThreeDecimalsAndAComma) {
    // Ratings are rounded to three decimals, with a comma as the decimal sign and no thousands
    // separator. -0.0001 rounds to "0,000" with no sign, and 9.9996 rounds up to "10,000".
    const std::pair<double, const char*> cases[] = {
        {12, "12,000"}, {12.5, "12,500"}, {300.04, "300,040"}, {-1999.96, "-1999,960"},
        {0.12345, "0,123"}, {-0.0001, "0,000"}, {9.9996, "10,000"},
    };
    for (const auto& [rating, text] : cases) EXPECT_EQ(shownRating(rating), text) << rating;
}

}  // namespace
