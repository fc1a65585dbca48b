#pragma once

#include <QDialog>
#include <QLineEdit>

#include <functional>
#include <optional>

#include "data/club_file.h"
#include "network_entry.h"
#include "own_addresses.h"
#include "start_validation.h"
#include "texts.h"

namespace kirra {

class NetworkPanel;

// FormPassword: who plays. A new player types a name and the password twice; a club member only
// his password. Ok closes only on a valid entry; Escape or Cancel closes without a game.
class StartDialog : public QDialog {
    Q_OBJECT
public:
    StartDialog(const Texts& texts, const QString& playerName, std::optional<ClubMember> member,
                bool netGame, QWidget* parent = nullptr);

    QString name() const;      // blanks trimmed
    QString password() const;  // trailing blanks removed

    // Starts listening or connecting and waits for the other player; true when the game may begin.
    using StartNetwork = std::function<bool(const NetworkChoice&)>;
    // A network game: the remembered address and port, and what Ok on a valid entry calls. Without
    // it, Ok on a valid entry closes the dialog as in a local game.
    void setNetworkStart(const QString& peerAddress, const QString& peerPort, StartNetwork start);
    // Where the own-address list asks for the public address (a network game only).
    void setPublicAddressSource(std::function<std::optional<OwnAddress>()> source);
    // The role, address and port chosen in a network game; nothing in a local one.
    std::optional<NetworkChoice> networkChoice() const;

    void accept() override;

protected:
    // The captions that tell the dialog's uses apart.
    struct Look {
        Word title;
        Word nameLabel;
        bool networkPart = false;  // server or client, address and port
    };
    StartDialog(const Texts& texts, Look look, const QString& playerName,
                std::optional<ClubMember> member, bool netGame, QWidget* parent);

private:
    QLayout* buttonRow();
    QLineEdit* addField(const QString& objectName, int maxLength);
    void refuse(QLineEdit* field, Word message);
    bool networkGameBegins();

    const Texts& texts_;
    std::optional<ClubMember> member_;
    int nameLimit_;
    QLineEdit* name_ = nullptr;  // none for a member, whose name is fixed
    QLineEdit* password_;
    QLineEdit* repetition_ = nullptr;
    NetworkPanel* network_ = nullptr;  // only in a network game
    StartNetwork startNetwork_;
};

}  // namespace kirra
