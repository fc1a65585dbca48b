// The main window's side of a network game: the link to the peer, the wait for it, and the
// peer's going away.
#include "main_window.h"
#include "message_box.h"
#include "sound_player.h"
#include "wait_dialog.h"

namespace kirra {

void MainWindow::wireNetwork() {
    table_->onSendDeal = [this](const Deck& deck, const Rules& rules) { link_.sendDeal(deck, rules); };
    // The peer's moves wait behind the table's animations like every other event.
    connect(&link_, &PeerLink::moveReceived, this, [this](const PeerMove& move) {
        table_->input([this, move] {
            if (!parts_.flow.peerMove(move)) table_->noteRefusedMove();
        });
    });
    connect(&link_, &PeerLink::dealReceived, this, [this](const Deck& deck, const Rules& rules) {
        table_->input([this, deck, rules] {
            if (!parts_.flow.peerDeal(deck, rules)) table_->noteRefusedMove();
        });
    });
    connect(&link_, &PeerLink::chatReceived, this, [this](const QString& text) {
        table_->showChat(link_.role() == PeerLink::Role::Server ? 2 : 1, text);
    });
    connect(&link_, &PeerLink::peerLost, this, &MainWindow::peerLost);
}

bool MainWindow::waitForPeer(const NetworkChoice& choice, const QString& ownName) {
    if (choice.server) {
        if (!link_.listen(choice.port, ownName)) {
            tellModally(this, QMessageBox::Warning, texts_(Word::IncorrectPort), texts_);
            return false;
        }
    } else {
        link_.connectTo(choice.address, choice.port, ownName);
    }
    WaitDialog wait(parts_.pictures, texts_, choice.server, this);
    wait.connectProblem = [this] { return link_.connectProblem(); };
    wait.cancelled = [this] { link_.cancel(); };
    connect(&link_, &PeerLink::peerConnected, &wait, &WaitDialog::peerConnected);
    wait.exec();
    if (!wait.confirmed()) link_.cancel();
    return wait.confirmed();
}

void MainWindow::beginNetworkGame(int slot, const ClubMember& newPlayer) {
    GameSetup setup = parts_.records.choose(ClubKind::Network, slot, newPlayer);
    setup.mode = link_.role() == PeerLink::Role::Server ? GameMode::NetworkServer : GameMode::NetworkClient;
    setup.opponentName = link_.remoteName().trimmed().toStdString();
    showTable(setup);
}

// The moves that came before the peer left are applied first: the last of them may end the
// game, after which a peer's going away is no news.
void MainWindow::peerLost() {
    table_->input([this] { tellPeerLost(); });
}

void MainWindow::tellPeerLost() {
    const GameState& s = parts_.engine.state();
    if (!s.tableActive || s.gameOver || !isNetworkGame(s.mode)) return;
    table_->closeChat();
    parts_.sounds.play("WWrongs");
    const Word who = link_.role() == PeerLink::Role::Server ? Word::Client : Word::Server;
    const QString message = texts_(who) + " " + texts_(Word::HasInterruptedGame) + "\n" +
                            texts_(Word::PressOkForExitToTheMainMenu);
    if (unattended_) {
        if (onPeerLost) onPeerLost(message);
    } else {
        tellModally(this, QMessageBox::Critical, message, texts_);
    }
    parts_.flow.peerLost();
}

}  // namespace kirra
