/*
 * Builds the network part of the start dialog and keeps its fields in line with the chosen role.
 * The constructor lays out the role radios, the address and port form, a grid of own-address
 * fields and a disabled game-count row, then installs the typing filters and selects the server
 * role. chooseRole clears and disables the address for a server and restores the remembered peer
 * address for a client. problem() and choice() read the fields through the network_entry checks,
 * and showOwnAddresses fills the hidden read-only fields on request.
 */
#include "network_panel.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkInterface>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

#include "help_page.h"
#include "own_addresses.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

// Puts the field back to its last accepted text when a change leaves a character it does not take.
void keepAcceptedText(QLineEdit* field, bool (*accepts)(const QString&), std::function<bool()> active) {
    // The last accepted text lives behind a shared pointer, so every copy of the lambda updates
    // the same value. It starts from the field's text when the filter is installed.
    auto accepted = std::make_shared<QString>(field->text());
    QObject::connect(field, &QLineEdit::textChanged, field, [=](const QString& text) {
        // When the guard is false, a change is neither filtered nor stored. This lets chooseRole
        // blank the address for a server without that empty text becoming the accepted one.
        if (!active()) return;
        if (accepts(text)) {
            *accepted = text;
        } else {
            // setText emits textChanged again with the stored text. When that text passes the
            // filter, as the empty starting text does, the second call only stores it again.
            field->setText(*accepted);
        }
    });
}

QLineEdit* lineEdit(const QString& objectName) {
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    return field;
}

}  // namespace

NetworkPanel::NetworkPanel(const Texts& texts, QWidget* parent)
    : QWidget(parent),
      openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      texts_(texts),
      server_(new QRadioButton(texts(Word::ServerCreatesGame))),
      client_(new QRadioButton(texts(Word::ClientJoinsGame))),
      address_(lineEdit("address")),
      port_(lineEdit("port")) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(roleBox());
    layout->addLayout(addressForm());
    layout->addLayout(ownAddressGrid());
    layout->addLayout(gameCountRow());
    // The address filter runs only while the client role is chosen. The port filter always runs.
    keepAcceptedText(address_, isAddressText, [this] { return !isServer(); });
    keepAcceptedText(port_, isPortText, [] { return true; });
    server_->setChecked(true);
    // The toggle handler is connected only below, so the starting server state is applied by
    // calling chooseRole directly.
    chooseRole(true);
    // Only client_ is watched. The two radios share a group box, so every change of role toggles
    // client_, and its state gives the role.
    connect(client_, &QRadioButton::toggled, this, [this](bool client) { chooseRole(!client); });
}

QWidget* NetworkPanel::roleBox() {
    auto* box = new QGroupBox(texts_(Word::ServerClient));
    server_->setObjectName("server");
    client_->setObjectName("client");
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(server_);
    layout->addWidget(client_);
    return box;
}

QLayout* NetworkPanel::addressForm() {
    // This matches the kPortLimit cap in portNumber, so a typed port is never longer than the
    // parser accepts.
    port_->setMaxLength(kPortLimit);
    port_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
    // Room for the longest address, "255.255.255.255".
    address_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000.0000.0000.0000")));
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(texts_(Word::EnterIpOfServer), address_);
    form->addRow(texts_(Word::EnterPortOfServer), port_);
    // The label is kept so that chooseRole can grey it out together with the field. It exists only
    // after addRow has created it.
    addressLabel_ = form->labelForField(address_);
    return form;
}

QLayout* NetworkPanel::ownAddressGrid() {
    auto* find = new TQivCardsButton(texts_(Word::GetOwnIpAddresses));
    find->setObjectName("ownAddresses");
    find->setAutoDefault(false);
    // Each click reads the interface addresses afresh, so addresses that appear after the panel
    // was built are shown as well.
    connect(find, &QPushButton::clicked, this, [this] { showOwnAddresses(QNetworkInterface::allAddresses()); });
    auto* help = new TQivCardsButton(QStringLiteral("?"));
    help->setObjectName("routerHelp");
    help->setAutoDefault(false);
    // A width of the button's height plus 10 pixels keeps the "?" button nearly square.
    help->setFixedWidth(help->sizeHint().height() + 10);
    connect(help, &QPushButton::clicked, this, [this] {
        // An invalid URL from helpPageUrl opens nothing. openUrl is a public member, so the opener
        // can be replaced.
        if (const QUrl url = helpPageUrl(QStringLiteral("router")); url.isValid()) openUrl(url);
    });
    auto* grid = new QGridLayout;
    grid->addWidget(find, 0, 0);
    grid->addWidget(help, 0, 1, Qt::AlignLeft);
    // The fields fill two columns below the buttons. Field i goes to row 1 + i / 2, column i % 2,
    // so i = 3 lands at row 2, column 1. Each one stays hidden until showOwnAddresses gives it a
    // row.
    for (std::size_t i = 0; i < ownAddresses_.size(); ++i) {
        auto* field = lineEdit(QStringLiteral("ownAddress%1").arg(i + 1));
        field->setReadOnly(true);
        field->hide();
        grid->addWidget(field, 1 + static_cast<int>(i) / 2, static_cast<int>(i) % 2);
        ownAddresses_[i] = field;
    }
    return grid;
}

QLayout* NetworkPanel::gameCountRow() {
    auto* count = new QSpinBox;
    count->setObjectName("gameCount");
    // With a range of 1 to 1 and both widgets disabled, the row only displays a count of 1.
    count->setRange(1, 1);
    auto* label = new QLabel(texts_(Word::NumberOfGames));
    label->setBuddy(count);
    label->setEnabled(false);
    count->setEnabled(false);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(count);
    row->addStretch();
    return row;
}

void NetworkPanel::setRemembered(const QString& peerAddress, const QString& peerPort) {
    peerAddress_ = peerAddress;
    port_->setText(peerPort);
    // A server's address field stays empty. The remembered address appears when the client role is
    // chosen later.
    if (!isServer()) address_->setText(peerAddress_);
}

void NetworkPanel::chooseRole(bool server) {
    addressLabel_->setEnabled(!server);
    address_->setEnabled(!server);
    // peerAddress_ is written only by setRemembered, so text a client typed is lost when switching
    // to server and back.
    address_->setText(server ? QString() : peerAddress_);
}

NetworkProblem NetworkPanel::problem() const { return checkNetworkEntry(isServer(), address_->text(), port_->text()); }

NetworkChoice NetworkPanel::choice() const { return {isServer(), address_->text(), portNumber(port_->text())}; }

// Every other value, None included, maps to the port field.
QLineEdit* NetworkPanel::fieldAt(NetworkProblem problem) const {
    return problem == NetworkProblem::IncorrectIpAddress ? address_ : port_;
}

void NetworkPanel::showOwnAddresses(const QList<QHostAddress>& interfaceAddresses) {
    // The public address is requested only when the callback is set. Otherwise nullopt is passed
    // along with the interface addresses.
    const QList<OwnAddress> rows = ownAddressRows(interfaceAddresses, publicAddress ? publicAddress() : std::nullopt);
    for (std::size_t i = 0; i < ownAddresses_.size(); ++i) {
        QLineEdit* field = ownAddresses_[i];
        // Fields beyond the number of rows are emptied and hidden, so a shorter second lookup
        // leaves no stale entries. Rows beyond the number of fields are not shown.
        const bool filled = static_cast<qsizetype>(i) < rows.size();
        field->setText(filled ? rows[static_cast<qsizetype>(i)].text : QString());
        field->setToolTip(filled ? rows[static_cast<qsizetype>(i)].hint : QString());
        field->setVisible(filled);
    }
}

}  // namespace kirra
