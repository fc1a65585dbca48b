// The main window's side of the chat and the news: their background checks, the menu's markers,
// the chat window and the news page.
#include "chat_window.h"
#include "main_window.h"
#include "menu_screen.h"
#include "sound_player.h"

namespace kirra {

namespace {

constexpr int kCommunityTickMs = 10'000;
constexpr int kNewsTicks = 3;   // half a minute
constexpr int kChatTicks = 90;  // a quarter of an hour

}  // namespace

void MainWindow::wireCommunity() {
    communityTimer_.setInterval(kCommunityTickMs);
    connect(&communityTimer_, &QTimer::timeout, this, &MainWindow::communityTick);
    connect(menu_, &MenuScreen::newsClicked, this, &MainWindow::openNews);
    connect(menu_, &MenuScreen::chatClicked, this, &MainWindow::openChat);
    table_->onOpenChat = [this] { openChat(); };
}

void MainWindow::communityTick() {
    ++communityTicks_;
    const bool menuShown = screens_->currentWidget() == menu_;
    if (menuShown && !newsWatch_.pending() && communityTicks_ % kNewsTicks == 0 && newsWatch_.checkNews())
        showCommunityMarkers();
    if (!chatBoard_.pending() && communityTicks_ % kChatTicks == 0 && chatBoard_.checkChat()) newChatMessage();
}

void MainWindow::newChatMessage() {
    parts_.sounds.play("WToMenK");
    showCommunityMarkers();
    const bool atTable = screens_->currentWidget() == table_;
    if (atTable && chatBoard_.state().openOnNewMessage && !chatWindow_) openChat();
}

void MainWindow::showCommunityMarkers() { menu_->setCommunityMarkers(newsWatch_.pending(), chatBoard_.pending()); }

ChatWindow* MainWindow::chatWindow() const { return chatWindow_; }

void MainWindow::openChat() {
    if (chatWindow_) {
        chatWindow_->raise();
        chatWindow_->activateWindow();
        return;
    }
    if (refuseChat(this, serviceConfig_.chatAvailable, texts_)) return;
    // Not modal: the player may go on playing beside it.
    auto* window = new ChatWindow(chatBoard_, parts_.settings, parts_.pictures, texts_, scale().scale(), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QDialog::finished, this, [this] {
        chatBoard_.clearPending();
        showCommunityMarkers();
    });
    chatWindow_ = window;
    showCommunityMarkers();
    window->show();
}

void MainWindow::openNews() {
    newsWatch_.markNewsSeen();
    parts_.sounds.play("WOpenFo");
    if (parts_.openAddress) parts_.openAddress(QUrl(newsWatch_.pageAddress()));
    showCommunityMarkers();
}

}  // namespace kirra
