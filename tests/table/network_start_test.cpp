/*
 * Widget-level tests of the network part of the start dialog, reaching every control through its
 * object name with findChild. The NetworkStart fixture gives the dialog a remembered address and
 * port plus an offer callback that records each choice and answers with gameConfirmed, so each
 * test decides whether OK closes the dialog. Warnings are read from the message box the dialog
 * leaves as its child, which a test deletes before provoking the next one.
 */
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "table/change_name_dialog.h"
#include "table/network_panel.h"
#include "table/start_dialog.h"

using namespace kirra;

namespace {

// Default-constructed texts; the expected warnings and tooltips below are the English ones.
const Texts kEnglish;

// Returns null when no line edit carries that object name, so a renamed field fails at its first
// use.
QLineEdit* field(QWidget& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name); }

// An empty string means the dialog has no message box child at the moment.
QString warning(const QWidget& dialog) {
    const auto* box = dialog.findChild<QMessageBox*>();
    return box ? box->text() : QString();
}

// A new player's start dialog of a network game that remembers 10.0.0.7 and port 25666.
struct NetworkStart : testing::Test {
    // Both password fields get the same text so that the network fields, not the password, decide
    // what OK does.
    NetworkStart() {
        // The dialog calls this on every OK that passes the checks; its return value decides
        // whether the dialog accepts or stays open.
        dialog.setNetworkStart("10.0.0.7", "25666", [this](const NetworkChoice& choice) {
            offered.push_back(choice);
            return gameConfirmed;
        });
        dialog.show();
        field(dialog, "password")->setText("ab");
        field(dialog, "repetition")->setText("ab");
    }
    void chooseClient() { dialog.findChild<QRadioButton*>("client")->click(); }
    void chooseServer() { dialog.findChild<QRadioButton*>("server")->click(); }
    void pressOk() { dialog.findChild<QPushButton*>("ok")->click(); }

    // Members are initialised in declaration order, so the dialog exists before address and port
    // look up its fields; the last constructor argument asks for the network part.
    StartDialog dialog{kEnglish, "Ann", std::nullopt, true};
    QLineEdit* address = field(dialog, "address");
    QLineEdit* port = field(dialog, "port");
    std::vector<NetworkChoice> offered;
    bool gameConfirmed = false;
};

// Only the start dialog built with the network flag holds a NetworkPanel, and without one
// networkChoice is empty.
TEST(NetworkPart, isShownOnlyInTheStartDialogOfANetworkGame) {
    EXPECT_NE(StartDialog(kEnglish, "Ann", std::nullopt, true).findChild<NetworkPanel*>(), nullptr);
    EXPECT_EQ(StartDialog(kEnglish, "Ann", std::nullopt, false).findChild<NetworkPanel*>(), nullptr);
    EXPECT_EQ(ChangeNameDialog(kEnglish, "Ann", true).findChild<NetworkPanel*>(), nullptr);
    EXPECT_EQ(StartDialog(kEnglish, "Ann", std::nullopt, false).networkChoice(), std::nullopt);
}

// Server is the default role, so the address field starts disabled and empty, while the port shows
// the remembered value and is capped at five characters.
TEST_F(NetworkStart, startsAsServerWithTheRememberedPort) {
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("server")->isChecked());
    EXPECT_FALSE(address->isEnabled());
    EXPECT_EQ(address->text(), "");
    EXPECT_EQ(port->text(), "25666");
    EXPECT_EQ(port->maxLength(), 5);
}

// Each switch of role resets the address: the client always sees the remembered address again, and
// an edit made before choosing server is lost.
TEST_F(NetworkStart, theClientGetsTheRememberedAddressAndTheServerNone) {
    chooseClient();
    EXPECT_TRUE(address->isEnabled());
    EXPECT_EQ(address->text(), "10.0.0.7");
    address->setText("10.0.0.9");
    chooseServer();
    EXPECT_FALSE(address->isEnabled());
    EXPECT_EQ(address->text(), "");
    chooseClient();
    EXPECT_EQ(address->text(), "10.0.0.7");
}

// A keystroke that would make the text fail the filter is dropped and typing continues with the
// next one; setText is held to the same filter and keeps the previous text.
TEST_F(NetworkStart, aCharacterTheFieldDoesNotTakePutsBackTheLastAcceptedText) {
    port->clear();
    QTest::keyClicks(port, "25a6");
    EXPECT_EQ(port->text(), "256");
    port->setText("1.2");
    EXPECT_EQ(port->text(), "256");

    chooseClient();
    address->clear();
    QTest::keyClicks(address, "10.0.x0.1");
    EXPECT_EQ(address->text(), "10.0.0.1");
}

// Even an address not range-checked is offered. When the callback answers false the dialog stays
// visible with result Rejected; the second OK, with gameConfirmed set, offers again and accepts,
// and networkChoice then returns that choice.
TEST_F(NetworkStart, okOnAValidEntryOffersTheChoiceAndStaysOpenUntilTheGameIsConfirmed) {
    chooseClient();
    address->setText("300.1.1.1");
    port->setText("4000");
    pressOk();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_FALSE(offered[0].server);
    EXPECT_EQ(offered[0].address, "300.1.1.1");
    EXPECT_EQ(offered[0].port, 4000);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    gameConfirmed = true;
    pressOk();
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto chosen = dialog.networkChoice();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->address, "300.1.1.1");
    EXPECT_EQ(chosen->port, 4000);
}

// The server's choice carries an empty address and the port number parsed from the remembered
// text.
TEST_F(NetworkStart, theServerOffersNoAddress) {
    gameConfirmed = true;
    pressOk();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_TRUE(offered[0].server);
    EXPECT_EQ(offered[0].address, "");
    EXPECT_EQ(offered[0].port, 25666);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Each row must raise its warning and put focus on the field at fault; deleting the box after each
// row lets warning() read the next one.
TEST_F(NetworkStart, aWrongAddressOrPortWarnsWithoutStarting) {
    const struct {
        bool client;
        const char* address;
        const char* port;
        const char* message;
        const char* focused;
    } rows[] = {
        {true, "10.0.0.", "4000", "Invalid IP address!", "address"},
        {true, "10.0.0", "4000", "Invalid IP address!", "address"},
        {true, "10.0.0.7", "", "Invalid port!", "port"},
        {false, "", "0", "Invalid port!", "port"},
    };
    for (const auto& row : rows) {
        row.client ? chooseClient() : chooseServer();
        address->setText(row.address);
        port->setText(row.port);
        pressOk();
        EXPECT_EQ(warning(dialog), row.message) << row.address << ":" << row.port;
        EXPECT_EQ(dialog.focusWidget(), field(dialog, row.focused)) << row.address << ":" << row.port;
        delete dialog.findChild<QMessageBox*>();
    }
    // A failed check never reaches the callback and never accepts the dialog.
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// The name is checked before the network fields, so an empty name hides a malformed client
// address.
TEST_F(NetworkStart, aWrongNameIsReportedBeforeTheAddress) {
    field(dialog, "name")->setText("");
    chooseClient();
    address->setText("1.2");
    pressOk();
    EXPECT_EQ(warning(dialog), "Invalid name!");
}

// showOwnAddresses fills up to six read-only fields in order and hides the unused ones; the
// loopback row's hint becomes its tooltip.
TEST_F(NetworkStart, theOwnAddressButtonFillsFieldsEndingWithTheLoopback) {
    auto* panel = dialog.findChild<NetworkPanel*>();
    panel->showOwnAddresses({QHostAddress("192.168.1.20"), QHostAddress("10.0.0.5")});
    const char* expected[] = {"192.168.1.20", "10.0.0.5", "127.0.0.1", "", "", ""};
    for (int i = 0; i < 6; ++i) {
        const QLineEdit* own = dialog.findChild<QLineEdit*>(QStringLiteral("ownAddress%1").arg(i + 1));
        EXPECT_EQ(own->text(), expected[i]) << i;
        EXPECT_EQ(own->isVisible(), i < 3) << i;
        EXPECT_TRUE(own->isReadOnly());
    }
    EXPECT_EQ(field(dialog, "ownAddress3")->toolTip(), "Loop");

    // The machine's own list ends with the loopback address too.
    dialog.findChild<QPushButton*>("ownAddresses")->click();
    // The button lists the addresses of whatever machine runs the test, so only the last visible
    // field's text is fixed.
    QLineEdit* last = nullptr;
    for (int i = 1; i <= 6; ++i) {
        auto* own = dialog.findChild<QLineEdit*>(QStringLiteral("ownAddress%1").arg(i));
        if (own->isVisible()) last = own;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(), "127.0.0.1");
}

// openUrl is replaced so the test receives the URL instead of a browser opening; the page must
// resolve to a readable local file that mentions port forwarding.
TEST_F(NetworkStart, theHelpButtonOpensOurRouterPageAsALocalFile) {
    QUrl opened;
    dialog.findChild<NetworkPanel*>()->openUrl = [&](const QUrl& url) { opened = url; };
    dialog.findChild<QPushButton*>("routerHelp")->click();
    ASSERT_TRUE(opened.isLocalFile()) << opened.toString().toStdString();
    QFile page(opened.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("port forwarding"));
}

}  // namespace
