#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "texts.h"

namespace kirra {

inline constexpr int kChatLimit = 15;
// Typed on the send button, it shows or hides the opponent's cards.
inline constexpr char kOpponentViewCode[] = "40617";

// The chat field of a network or tournament game: a short line that leaves in Windows-1251, sent
// on Enter or with the button. Disabled with setEnabled when the other player is gone.
class ChatLine : public QWidget {
    Q_OBJECT
public:
    explicit ChatLine(const Texts& texts, QWidget* parent = nullptr);

Q_SIGNALS:
    void sendChat(const QString& text);
    // The code was typed while the send button had the focus.
    void opponentViewToggled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void send();

    QLineEdit* field_;
    QPushButton* send_;
    QString typedOnButton_;
};

}  // namespace kirra
