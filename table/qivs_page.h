#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

#include "account_context.h"

class QLabel;
class QLineEdit;
class QSpinBox;

namespace kirra {

class TQivCardsButton;

// "Qivs": the balance of the logged-in account, the way to the top-up page and the transfer of
// Qivs to another club member.
class QivsPage : public QWidget {
    Q_OBJECT
public:
    // How an address is opened in the system's browser.
    using AddressOpener = std::function<bool(const QUrl&)>;

    explicit QivsPage(AccountContext& context, QWidget* parent = nullptr);

    void setAddressOpener(AddressOpener open) { open_ = std::move(open); }
    // Shows the account as it is now: its balance as last read and what may be used.
    void showAccount();
    // Reads the balance again.
    void readBalance();

private:
    QLayout* transferRow();
    void showBalance(bool known);
    void topUp();
    void transfer();
    void tell(const QString& message, bool failure);

    AccountContext& c_;
    AddressOpener open_;
    QLabel* balance_;
    TQivCardsButton* refresh_;
    TQivCardsButton* topUp_;
    QSpinBox* amount_;
    QLineEdit* recipient_;
    TQivCardsButton* transfer_;
};

}  // namespace kirra
