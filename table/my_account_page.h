#pragma once

#include <QWidget>

#include <string>

#include "account_context.h"
#include "online/name_validation.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kirra {

class AccountStar;
class NameLamp;
class TQivCardsButton;

// "My account": the registration fields with their lamps, the account star, the number of club
// members and the buttons that create an account, log in or out, and save or delete QivUser.qiv.
// Logged in, the fields show the account and cannot be edited.
class MyAccountPage : public QWidget {
    Q_OBJECT
public:
    // accountGameStart: the window was opened to start an account game, so logging in plays for
    // the global rating and its check box may be used.
    MyAccountPage(AccountContext& context, bool accountGameStart, QWidget* parent = nullptr);

    // Reads the number of club members and shows it.
    void readMemberCount();

Q_SIGNALS:
    // The account was logged in (created or logged in) or out: the other pages show it anew.
    void loggedIn();
    void loggedOut();

private:
    QLineEdit* field(const char* name);
    QLayout* buttonRow();
    QWidget* sexChoice();
    void fillCountries(int continent);
    void showAccount();
    void showFields(const TQivUser& user);
    void showCountry(const std::string& code);
    std::string countryCodeShown() const;
    void refreshButtons();
    NameValidity check(QLineEdit* field, NameLamp* lamp, NameKind kind) const;
    std::string text(const QLineEdit* field) const;
    void tell(Word message, bool failure);

    void createAccount();
    void logInOrOut();
    void logIn();
    void logOut();
    void choosePlayingForRating(bool on);
    void saveUserFile();
    void deleteUserFile();

    AccountContext& c_;
    bool accountGameStart_;
    AccountStar* star_;
    QLabel* members_;
    QLineEdit* nick_;
    QLineEdit* password_;
    QLineEdit* email_;
    QLineEdit* city_;
    NameLamp* nickLamp_;
    NameLamp* passwordLamp_;
    NameLamp* emailLamp_;
    NameLamp* cityLamp_;
    QCheckBox* hidePassword_;
    QComboBox* continent_;
    QComboBox* country_;
    QRadioButton* man_;
    QRadioButton* woman_;
    QCheckBox* playForRating_;
    TQivCardsButton* create_;
    TQivCardsButton* logInOut_;
    TQivCardsButton* save_;
    TQivCardsButton* delete_;
};

}  // namespace kirra
