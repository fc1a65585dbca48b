#pragma once

#include <QWidget>

#include <array>
#include <optional>
#include <string>

#include "account_context.h"

class QGridLayout;
class QLabel;

namespace kirra {

class TQivCardsButton;

// "Top 10": the ten best account players by rating, with flag and sex icon.
class AccountTopTenPage : public QWidget {
    Q_OBJECT
public:
    explicit AccountTopTenPage(AccountContext& context, QWidget* parent = nullptr);

    // Reads the list again.
    void read();
    // The first row's nick: the club's president; empty while the list is unread or empty.
    std::string presidentNick() const;

Q_SIGNALS:
    void presidentChanged();

private:
    void showRows();

    AccountContext& c_;
    std::optional<std::array<TQivTop10, 10>> list_;
    QGridLayout* grid_;
    QLabel* noConnect_;
    TQivCardsButton* refresh_;
};

}  // namespace kirra
