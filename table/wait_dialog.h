#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "texts.h"

namespace kirra {

class AnimatedPicture;
class Pictures;

// FormWait: shown while the server waits for a client or the client for a server. The server's
// player confirms the game with Ok once the other player is there; the client's game begins
// as soon as the server answers.
class WaitDialog : public QDialog {
    Q_OBJECT
public:
    WaitDialog(Pictures& pictures, const Texts& texts, bool server, QWidget* parent = nullptr);

    // Asked every second; true: no game can be reached (yet).
    std::function<bool()> connectProblem;
    // Cancel: the link stops listening or connecting.
    std::function<void()> cancelled;

    bool confirmed() const { return result() == Accepted; }

public Q_SLOTS:
    // The handshake is done.
    void peerConnected();
    // Cancel or Escape, only while still waiting.
    void reject() override;

protected:
    void done(int result) override;

private:
    QLayout* buttonColumn();
    void checkConnectProblem();

    const Texts& texts_;
    const bool server_;
    AnimatedPicture* animation_;
    QLabel* waiting_;
    QLabel* secondPlayer_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer problemTimer_;
};

}  // namespace kirra
