/*
 * Builds the account registration page and keeps its widgets in step with the shared
 * AccountContext. showAccount fills and locks the fields from c_.account. Every edit reruns
 * refreshButtons, which lights each field's lamp and enables the buttons. The create, log-in/out
 * and file buttons change c_.account or the user file, then redraw the page and, for account
 * changes, emit loggedIn or loggedOut so the other pages redraw. Changing the continent refills
 * the country combo.
 */
#include "my_account_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "account_star.h"
#include "character_filter.h"
#include "country_flags.h"
#include "data/countries.h"
#include "data/user_file.h"
#include "dialog_scale.h"
#include "message_box.h"
#include "name_lamp.h"
#include "online/online_club.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

constexpr char kDefaultCountry[] = "1-001";
constexpr char kReservedText[] = "xxx";
constexpr QSize kFlagSize(16, 11);
constexpr int kButtonWidth = 140;
constexpr int kFieldWidth = 220;

// The record's kNoText value shows as an empty field rather than as its own text.
QString utf8(const std::string& text) { return text == kNoText ? QString() : QString::fromStdString(text); }

}  // namespace

// Members are built in the header's declaration order; field() already reads c_.scale here because
// c_ is declared before the edits.
MyAccountPage::MyAccountPage(AccountContext& context, bool accountGameStart, QWidget* parent)
    : QWidget(parent),
      c_(context),
      accountGameStart_(accountGameStart),
      star_(new AccountStar(c_.pictures, c_.scale)),
      members_(new QLabel),
      nick_(field("nick")),
      password_(field("password")),
      email_(field("email")),
      city_(field("city")),
      nickLamp_(new NameLamp(c_.pictures, c_.scale)),
      passwordLamp_(new NameLamp(c_.pictures, c_.scale)),
      emailLamp_(new NameLamp(c_.pictures, c_.scale)),
      cityLamp_(new NameLamp(c_.pictures, c_.scale)),
      hidePassword_(new QCheckBox(c_.texts(Word::HidePassword))),
      continent_(new QComboBox),
      country_(new QComboBox),
      man_(new QRadioButton(c_.texts(Word::Man))),
      woman_(new QRadioButton(c_.texts(Word::Woman))),
      playForRating_(new QCheckBox(c_.texts(Word::PlayGlobalRating))),
      create_(pageButton(c_, Word::CreateAccount, "createAccount", kButtonWidth)),
      logInOut_(pageButton(c_, Word::LogInLogOut, "logInOut", kButtonWidth)),
      save_(pageButton(c_, Word::Save, "save", kButtonWidth)),
      delete_(pageButton(c_, Word::Delete, "delete", kButtonWidth)) {
    star_->setObjectName("star");
    members_->setObjectName("clubMembers");
    for (auto [lamp, name] : {std::pair{nickLamp_, "nickLamp"}, {passwordLamp_, "passwordLamp"},
                              {emailLamp_, "emailLamp"}, {cityLamp_, "cityLamp"}})
        lamp->setObjectName(name);
    hidePassword_->setObjectName("hidePassword");
    continent_->setObjectName("continent");
    country_->setObjectName("country");
    man_->setObjectName("man");
    woman_->setObjectName("woman");
    playForRating_->setObjectName("playGlobalRating");

    password_->setEchoMode(QLineEdit::Password);
    // The password starts hidden, and the check box starts checked to match; toggling it switches
    // the echo mode.
    hidePassword_->setChecked(true);
    connect(hidePassword_, &QCheckBox::toggled, this, [this](bool hide) {
        password_->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
    });
    // Each continent item carries its number, 1 to kContinentCount, as item data, which
    // showCountry looks up with findData.
    for (int continent = 1; continent <= kContinentCount; ++continent)
        continent_->addItem(c_.texts(continentName(continent)), continent);
    country_->setIconSize(kFlagSize * c_.scale);
    // Only a real selection refills the countries; index -1 arrives when the combo is emptied.
    connect(continent_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) fillCountries(continent_->itemData(index).toInt());
    });
    // Toggling the check box changes the account state only while logged in;
    // choosePlayingForRating ignores it otherwise.
    connect(playForRating_, &QCheckBox::toggled, this, &MyAccountPage::choosePlayingForRating);

    auto* fields = new QGridLayout;
    // Each row holds a caption, an editor and an optional lamp; the password row also gets the
    // hide check box in column 3.
    const std::tuple<Word, QWidget*, QWidget*> rows[] = {
        {Word::Nick, nick_, nickLamp_},       {Word::Password, password_, passwordLamp_},
        {Word::EMail, email_, emailLamp_},    {Word::City, city_, cityLamp_},
        {Word::Continent, continent_, nullptr}, {Word::Country, country_, nullptr},
        {Word::Sex, sexChoice(), nullptr},
    };
    int row = 0;
    for (const auto& [caption, widget, lamp] : rows) {
        fields->addWidget(new QLabel(c_.texts(caption)), row, 0);
        fields->addWidget(widget, row, 1);
        if (lamp) fields->addWidget(lamp, row, 2);
        if (widget == password_) fields->addWidget(hidePassword_, row, 3);
        ++row;
    }
    fields->setColumnStretch(1, 1);

    auto* header = new QHBoxLayout;
    header->addWidget(star_);
    header->addWidget(members_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(fields);
    layout->addWidget(playForRating_);
    layout->addStretch();
    layout->addLayout(buttonRow());

    // Any typing rechecks all four fields and the buttons. showAccount runs last so that the lamps
    // and buttons match the starting fields.
    for (QLineEdit* edit : {nick_, password_, email_, city_})
        connect(edit, &QLineEdit::textChanged, this, &MyAccountPage::refreshButtons);
    showAccount();
}

QLineEdit* MyAccountPage::field(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    // Keystrokes are filtered as they are typed; whether the whole text is acceptable is judged
    // separately by validateName in check.
    edit->setValidator(accountKeystrokeFilter(edit));
    edit->setMinimumWidth(scaled(kFieldWidth, c_.scale));
    return edit;
}

QWidget* MyAccountPage::sexChoice() {
    auto* choice = new QWidget;
    auto* row = new QHBoxLayout(choice);
    row->setContentsMargins({});
    // The group, owned by the container widget, makes the man and woman buttons exclusive.
    auto* group = new QButtonGroup(choice);
    for (QRadioButton* button : {man_, woman_}) {
        group->addButton(button);
        row->addWidget(button);
    }
    row->addStretch();
    return choice;
}

QLayout* MyAccountPage::buttonRow() {
    auto* row = new QHBoxLayout;
    for (TQivCardsButton* button : {create_, logInOut_, save_, delete_}) row->addWidget(button);
    connect(create_, &QPushButton::clicked, this, &MyAccountPage::createAccount);
    connect(logInOut_, &QPushButton::clicked, this, &MyAccountPage::logInOrOut);
    connect(save_, &QPushButton::clicked, this, &MyAccountPage::saveUserFile);
    connect(delete_, &QPushButton::clicked, this, &MyAccountPage::deleteUserFile);
    return row;
}

// Rebuilds the list from scratch. Each item carries its country code as data, which
// countryCodeShown returns, and a flag scaled to the icon size set in the constructor.
void MyAccountPage::fillCountries(int continent) {
    country_->clear();
    for (const Country& country : continentCountries(continent)) {
        const std::string& name = countryName(country, c_.language);
        country_->addItem(QIcon(countryFlag(country.code).scaled(country_->iconSize(), Qt::KeepAspectRatio,
                                                                 Qt::SmoothTransformation)),
                          QString::fromStdString(name), QString::fromStdString(country.code));
    }
}

// memberCount is empty when the club cannot be reached; the label then shows the no-connection
// text after the caption.
void MyAccountPage::readMemberCount() {
    const std::optional<int> count = c_.club.memberCount();
    members_->setText(c_.texts(Word::ClubMembers) + (count ? QString::number(*count) : c_.texts(Word::NoConnect)));
}

// Logged out, the fields start from an empty registration in Russia.
void MyAccountPage::showAccount() {
    // Logged in, the fields show the account and are locked; logged out, they show a blank user
    // with the default country and can be edited.
    const bool in = c_.account.loggedIn();
    TQivUser blank;
    blank.country2 = kDefaultCountry;
    showFields(in ? c_.account.user : blank);
    for (QLineEdit* edit : {nick_, password_, email_, city_}) edit->setReadOnly(in);
    for (QWidget* choice : {static_cast<QWidget*>(continent_), static_cast<QWidget*>(country_),
                            static_cast<QWidget*>(man_), static_cast<QWidget*>(woman_)})
        choice->setEnabled(!in);
    // The blocker keeps setChecked from calling choosePlayingForRating, so showing the state never
    // changes it.
    const QSignalBlocker quiet(playForRating_);
    playForRating_->setChecked(c_.account.state == AccountState::PlayingForRating);
    // The check box is usable only when logged in and the window was opened to start an account
    // game.
    playForRating_->setEnabled(in && accountGameStart_);
    star_->setState(c_.account.state);
    refreshButtons();
}

void MyAccountPage::showFields(const TQivUser& user) {
    nick_->setText(utf8(user.nick));
    password_->setText(utf8(user.pw));
    email_->setText(utf8(user.email));
    city_->setText(utf8(user.city));
    showCountry(user.country2);
    (user.sex == 'W' ? woman_ : man_)->setChecked(true);
}

// A code that is no country shows the default one.
void MyAccountPage::showCountry(const std::string& code) {
    const Country* country = findCountry(code);
    if (!country) country = findCountry(kDefaultCountry);
    // Setting the continent refills the countries through the signal only when the index changes,
    // so the explicit fill below keeps the list right either way. country->number is then used as
    // the country's row in that list.
    continent_->setCurrentIndex(continent_->findData(country->continent));
    fillCountries(country->continent);
    country_->setCurrentIndex(country->number);
}

std::string MyAccountPage::countryCodeShown() const { return country_->currentData().toString().toStdString(); }

std::string MyAccountPage::text(const QLineEdit* field) const { return field->text().toStdString(); }

NameValidity MyAccountPage::check(QLineEdit* field, NameLamp* lamp, NameKind kind) const {
    // validateName judges the whole text for its kind in the account window; the lamp shows the
    // result and the caller uses it to enable the buttons.
    const NameValidity validity = validateName(text(field), kind, NameWindow::Account);
    lamp->setValidity(validity);
    return validity;
}

void MyAccountPage::refreshButtons() {
    const NameValidity nick = check(nick_, nickLamp_, NameKind::Nick);
    const NameValidity password = check(password_, passwordLamp_, NameKind::Password);
    const NameValidity email = check(email_, emailLamp_, NameKind::EMail);
    const NameValidity city = check(city_, cityLamp_, NameKind::City);
    const bool in = c_.account.loggedIn();
    // The password and email must be exactly Latin, while the nick and city only need isValid.
    // Example: a valid nick and city with a password that is not Latin leave both Create and Log
    // in disabled.
    const bool latinPassword = password == NameValidity::Latin;
    create_->setEnabled(!in && isValid(nick) && isValid(city) && latinPassword && email == NameValidity::Latin);
    logInOut_->setEnabled(in || (isValid(nick) && latinPassword));
    // Save is enabled only while logged in and no user file exists yet; Delete is enabled whenever
    // the file exists, logged in or not.
    const bool fileThere = QFileInfo::exists(userFilePath(c_.dataFolder));
    save_->setEnabled(!fileThere && in);
    delete_->setEnabled(fileThere);
}

// failure picks the warning icon and otherwise the information icon; the box waits for Ok.
void MyAccountPage::tell(Word message, bool failure) {
    tellModally(this, failure ? QMessageBox::Warning : QMessageBox::Information, c_.texts(message), c_.texts);
}

void MyAccountPage::createAccount() {
    TQivUser user;
    user.nick = text(nick_);
    user.pw = text(password_);
    user.city = text(city_);
    user.country2 = countryCodeShown();
    // An unknown code leaves country1 as kNoText.
    const Country* country = findCountry(user.country2);
    user.country1 = country ? country->oneWord : kNoText;
    user.sex = woman_->isChecked() ? 'W' : 'M';
    user.email = text(email_);
    // The form of the unknown date, which the club's other programs read too.
    user.dateR = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    user.r01 = user.r02 = user.r03 = kReservedText;
    user.r04 = user.r05 = user.r06 = 0;
    // The scrambled password is kept in the record as pwC; saveUserFile later writes it together
    // with the nick.
    user.pwC = scramblePassword(user.pw);
    switch (c_.club.registerAccount(user)) {
    case RegisterResult::Created:
        tell(Word::YourAccountHasBeenSuccessfullyCreated, false);
        c_.account.user = user;
        c_.account.state = playForRating_->isChecked() ? AccountState::PlayingForRating : AccountState::LoggedIn;
        // A login after creation fetches the club's copy of the record and puts the local scramble
        // in its pwC. If the login fails, the locally built record stays.
        if (std::optional<TQivUser> known = c_.club.login(user.nick, user.pw)) {
            known->pwC = user.pwC;
            c_.account.user = *known;
        }
        showAccount();
        Q_EMIT loggedIn();
        return;
    case RegisterResult::NickTaken: tell(Word::TheClubAlreadyHasAPlayerWithTheSameNick, true); break;
    case RegisterResult::Failed: tell(Word::CouldNotCreateAccount, true); break;
    }
    // Reached only when registration failed: the account is left logged out and its registration
    // date is reset.
    c_.account.state = AccountState::LoggedOut;
    c_.account.user.dateR = kUnknownDate;
}

void MyAccountPage::logInOrOut() {
    if (c_.account.loggedIn()) logOut();
    else logIn();
}

void MyAccountPage::logIn() {
    const std::string password = text(password_);
    std::optional<TQivUser> known = c_.club.login(text(nick_), password);
    if (!known) {
        tell(Word::LoginFailed, true);
        return;
    }
    // The local scramble replaces whatever pwC the club returned, as in createAccount.
    known->pwC = scramblePassword(password);
    c_.account.user = *known;
    // Logging in from an account-game start plays for the rating at once; otherwise it is a plain
    // login.
    c_.account.state = accountGameStart_ ? AccountState::PlayingForRating : AccountState::LoggedIn;
    showAccount();
    Q_EMIT loggedIn();
}

void MyAccountPage::logOut() {
    // Assigning a default OnlineAccount discards the whole account, including the user and the
    // game record.
    c_.account = OnlineAccount{};
    showAccount();
    Q_EMIT loggedOut();
}

void MyAccountPage::choosePlayingForRating(bool on) {
    if (!c_.account.loggedIn()) return;
    c_.account.state = on ? AccountState::PlayingForRating : AccountState::LoggedIn;
    star_->setState(c_.account.state);
}

void MyAccountPage::saveUserFile() {
    // Only the nick and the scrambled password are passed to the file.
    if (!kirra::saveUserFile(c_.dataFolder, {c_.account.user.nick, c_.account.user.pwC}))
        tell(Word::ErrorOfDiskWriting, true);
    // The buttons are refreshed whether or not writing succeeded, since the file's presence
    // decides Save and Delete.
    refreshButtons();
}

void MyAccountPage::deleteUserFile() {
    if (!kirra::deleteUserFile(c_.dataFolder)) tell(Word::ErrorOfDiskWriting, true);
    // As in saving, the buttons are refreshed after either outcome.
    refreshButtons();
}

}  // namespace kirra
