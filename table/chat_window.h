#pragma once

#include <QDialog>
#include <QTimer>

#include <chrono>
#include <optional>

#include "data/settings.h"
#include "online/chat_board.h"
#include "online/chat_text.h"
#include "texts.h"

class QCheckBox;
class QLineEdit;
class QScrollArea;

namespace kirra {

class ChatBoardView;
class Pictures;
class TQivCardsButton;

// The longest message a player may type.
inline constexpr int kChatMessageLength = 80;

// True, after telling the player so, while the service has paused the chat: then the window is
// not opened.
bool refuseChat(QWidget* parent, bool chatAvailable, const Texts& texts);

// "Qiv Games Chat": the board's ten newest messages, a line to post one under the passport (nick,
// city, country and sex of the settings), the two options of the board, and the passport itself.
// The board is read when the window opens; what it showed counts as seen, and the state file is
// written. After a post the line, and after a refresh the refresh button, rest for the pace
// (15 seconds), as does the order option after a change, so a player posts at most once per pace.
class ChatWindow : public QDialog {
    Q_OBJECT
public:
    ChatWindow(ChatBoard& board, Settings& settings, Pictures& pictures, const Texts& texts, double scale = 1.0,
               QWidget* parent = nullptr, std::chrono::milliseconds pace = kChatPostPause);

    // Reads the board and shows it; false when it could not be read.
    bool showBoard();
    // Posts what the line holds, when it holds anything.
    void send();

    const ChatBoardView& boardView() const { return *view_; }

private:
    bool passportValid() const;
    void fitBoardToScreen();
    void layOut();
    void enableInput();
    // The pace is over: the line (for a valid passport), the order and the refresh button are back.
    void endRest();
    void editPassport();
    void changeOrder(bool newestAtBottom);
    // The board last read, in the order chosen now, marked against what was seen before it.
    void drawBoard();

    ChatBoard& board_;
    Settings& settings_;
    Pictures& pictures_;
    const Texts& texts_;
    double scale_;
    ChatBoardView* view_;
    QScrollArea* scroll_;
    QLineEdit* input_;
    TQivCardsButton* send_;
    QCheckBox* order_;
    QCheckBox* openOnNew_;
    TQivCardsButton* refresh_;
    TQivCardsButton* passport_;
    TQivCardsButton* close_;
    QTimer pace_;
    bool inputResting_ = false;
    std::optional<TopTenRows> records_;
    int seenBefore_ = 0;
};

}  // namespace kirra
