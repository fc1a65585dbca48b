#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include "online/online_account.h"

namespace kirra {

class Pictures;

// The star of the account state: "StarR0" logged out, "StarY0" logged in, "StarG0" playing for
// the global rating.
QString starPicture(AccountState state);

// The account star, breathing in a slow, slight pulse while it is shown.
class AccountStar : public QWidget {
    Q_OBJECT
public:
    AccountStar(Pictures& pictures, double scale, QWidget* parent = nullptr);

    void setState(AccountState state);
    QString pictureName() const { return starPicture(state_); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Pictures& pictures_;
    AccountState state_ = AccountState::LoggedOut;
    QVariantAnimation pulse_;
};

}  // namespace kirra
