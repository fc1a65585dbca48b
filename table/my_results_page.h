#pragma once

#include <QWidget>

#include <vector>

#include "account_context.h"

class QLabel;

namespace kirra {

class TQivCardsButton;

// "My results": the account game record of the logged-in account and its place among the
// account players.
class MyResultsPage : public QWidget {
    Q_OBJECT
public:
    explicit MyResultsPage(AccountContext& context, QWidget* parent = nullptr);

    // Reads the record and the place again while logged in; logged out, the page is empty.
    void read();

private:
    enum class Shown { Nothing, Record, NoConnect };
    void display(Shown shown, bool placeKnown);

    AccountContext& c_;
    std::vector<QLabel*> values_;
    QLabel* noConnect_;
    TQivCardsButton* refresh_;
};

}  // namespace kirra
