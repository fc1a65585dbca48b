#pragma once

#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>

#include "network_entry.h"
#include "own_addresses.h"
#include "texts.h"

namespace kirra {

// The start dialog's part for a network game: server or client, the server's address and port,
// the machine's own addresses to tell the other player, and a help page on routers.
class NetworkPanel : public QWidget {
    Q_OBJECT
public:
    explicit NetworkPanel(const Texts& texts, QWidget* parent = nullptr);

    // The last address a client typed and the last port; the port field starts with the latter.
    void setRemembered(const QString& peerAddress, const QString& peerPort);

    bool isServer() const { return server_->isChecked(); }
    NetworkProblem problem() const;
    NetworkChoice choice() const;  // meaningful when there is no problem
    QLineEdit* fieldAt(NetworkProblem problem) const;

    void showOwnAddresses(const QList<QHostAddress>& interfaceAddresses);

    // Asks the club's service for the machine's public address; none: not asked.
    std::function<std::optional<OwnAddress>()> publicAddress;

    // Opens the help page; the system's browser unless replaced.
    std::function<void(const QUrl&)> openUrl;

private:
    QWidget* roleBox();
    QLayout* addressForm();
    QLayout* ownAddressGrid();
    QLayout* gameCountRow();
    void chooseRole(bool server);

    const Texts& texts_;
    QString peerAddress_;
    QRadioButton* server_;
    QRadioButton* client_;
    QWidget* addressLabel_ = nullptr;
    QLineEdit* address_;
    QLineEdit* port_;
    std::array<QLineEdit*, kOwnAddressFields> ownAddresses_{};
};

}  // namespace kirra
