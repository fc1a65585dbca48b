/*
 * Runs the chat dialog over a ChatBoard. Opening rereads the board's saved options, reads the
 * board and marks what it showed as seen, and the view draws the records last read. Posting,
 * refreshing and changing the order each start the single-shot pace timer; until it fires, the
 * affected controls are disabled or hidden, and endRest brings them all back. The message line and
 * send button open only for a passport whose nick and city validate.
 */
#include "chat_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "chat_board_view.h"
#include "cp1251_validator.h"
#include "dialog_scale.h"
#include "message_box.h"
#include "online/name_validation.h"
#include "passport_dialog.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

// Room the window keeps on its screen around the board (title bar, controls, frame).
constexpr int kRoomAroundBoard = 260;

// Built at each post from the current settings, so a passport edited while the window is open is
// used.
ChatAuthor author(const Settings& settings) {
    return {.nick = settings.nick, .city = settings.city, .countryCode = settings.countryCode, .sex = settings.sex};
}

TQivCardsButton* button(const QString& text, const char* name, double scale) {
    auto* made = new TQivCardsButton(text);
    made->setObjectName(name);
    scaleButtonHeight(*made, scale);
    return made;
}

}  // namespace

bool refuseChat(QWidget* parent, bool chatAvailable, const Texts& texts) {
    if (chatAvailable) return false;
    tellModally(parent, QMessageBox::Information, texts(Word::ChatIsTemporarilyUnavailable), texts);
    return true;
}

ChatWindow::ChatWindow(ChatBoard& board, Settings& settings, Pictures& pictures, const Texts& texts, double scale,
                       QWidget* parent, std::chrono::milliseconds pace)
    : QDialog(parent),
      board_(board),
      settings_(settings),
      pictures_(pictures),
      texts_(texts),
      scale_(scale),
      view_(new ChatBoardView(pictures, texts(Word::NoConnect), scale)),
      scroll_(new QScrollArea),
      input_(new QLineEdit),
      send_(button(texts(Word::Send), "send", scale)),
      order_(new QCheckBox(texts(Word::LastMessageAtTheBottom))),
      openOnNew_(new QCheckBox(texts(Word::OpenThisWindowWhenANewMessage))),
      refresh_(button(texts(Word::Refresh), "refresh", scale)),
      passport_(button(texts(Word::MyPassport), "passport", scale)),
      close_(button(texts(Word::Close), "close", scale)) {
    setWindowTitle(texts(Word::QivGamesChat));
    scaleFont(*this, scale);
    // Another installation may have changed the options since.
    board_.readChatState();
    view_->setObjectName("board");
    input_->setObjectName("message");
    input_->setMaxLength(kChatMessageLength);
    input_->setValidator(new Cp1251Validator(input_));
    order_->setObjectName("newestAtBottom");
    openOnNew_->setObjectName("openOnNewMessage");
    order_->setChecked(board.state().newestAtBottom);
    openOnNew_->setChecked(board.state().openOnNewMessage);
    // Enter belongs to the message line: no button takes it as the dialog's default.
    for (TQivCardsButton* b : {send_, refresh_, passport_, close_}) b->setAutoDefault(false);
    // fitBoardToScreen puts the view into the scroll area and fixes that area's size, and layOut
    // then places the area, so this order matters.
    fitBoardToScreen();
    layOut();

    // Single-shot: each rest lasts one pace and ends in endRest; starting it during a rest
    // restarts the wait.
    pace_.setSingleShot(true);
    pace_.setInterval(pace);
    connect(&pace_, &QTimer::timeout, this, &ChatWindow::endRest);
    connect(input_, &QLineEdit::returnPressed, this, &ChatWindow::send);
    connect(send_, &QPushButton::clicked, this, &ChatWindow::send);
    // A refresh rereads the board and hides only its own button for the pace; the message line is
    // not rested by it.
    connect(refresh_, &QPushButton::clicked, this, [this] {
        showBoard();
        refresh_->hide();
        pace_.start();
    });
    connect(order_, &QCheckBox::toggled, this, &ChatWindow::changeOrder);
    connect(openOnNew_, &QCheckBox::toggled, this, [this](bool on) { board_.setOpenOnNewMessage(on); });
    connect(passport_, &QPushButton::clicked, this, &ChatWindow::editPassport);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    enableInput();
    // Opening writes the state file, whatever the board said.
    if (!showBoard()) board_.saveChatState();
}

// Ten rows of 50 pixels outgrow a small screen at a large scale: then the board scrolls.
void ChatWindow::fitBoardToScreen() {
    scroll_->setObjectName("boardScroll");
    scroll_->setWidget(view_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QSize board = view_->sizeHint();
    // Without a screen, the board's own height is used as the available height.
    const int room = (screen() ? screen()->availableGeometry().height() : board.height()) -
                     scaled(kRoomAroundBoard, scale_);
    // The shown height is the room left on screen, but no more than the board and no less than a
    // third of it. With an available height of 800, a scaled reserve of 260 and a board 1000 high:
    // room is 540, shown is min(1000, max(540, 333)) = 540, and the scroll bar's width is added
    // because 540 < 1000.
    const int shown = std::min(board.height(), std::max(room, board.height() / 3));
    const int scrollBar = shown < board.height() ? scroll_->verticalScrollBar()->sizeHint().width() : 0;
    scroll_->setFixedSize(board.width() + scrollBar, shown);
}

void ChatWindow::layOut() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_);
    auto* line = new QHBoxLayout;
    line->addWidget(input_, 1);
    line->addWidget(send_);
    layout->addLayout(line);
    layout->addWidget(order_);
    layout->addWidget(openOnNew_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(passport_);
    buttons->addWidget(refresh_);
    buttons->addStretch();
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The refresh button keeps its place while it rests.
    QSizePolicy keep = refresh_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    refresh_->setSizePolicy(keep);
}

bool ChatWindow::showBoard() {
    // The seen number is taken before read and markSeen, so the drawn rows mark as unseen what was
    // newer than the player's last look.
    seenBefore_ = board_.seenNumber();
    records_ = board_.read();
    drawBoard();
    // After a failed read, the view shows the failure text and nothing is marked seen; the
    // constructor then writes the state itself.
    if (!records_) return false;
    board_.markSeen();
    return true;
}

void ChatWindow::drawBoard() {
    const bool newestAtBottom = board_.state().newestAtBottom;
    view_->setRows(records_ ? std::optional(chatRows(*records_, seenBefore_, newestAtBottom)) : std::nullopt);
    QScrollBar& bar = *scroll_->verticalScrollBar();
    bar.setValue(newestAtBottom ? bar.maximum() : bar.minimum());
}

bool ChatWindow::passportValid() const {
    return isValid(validateName(settings_.nick, NameKind::Nick)) && isValid(validateName(settings_.city, NameKind::City));
}

void ChatWindow::enableInput() {
    const bool open = passportValid() && !inputResting_;
    input_->setEnabled(open);
    send_->setEnabled(open);
}

void ChatWindow::endRest() {
    inputResting_ = false;
    enableInput();
    order_->setEnabled(true);
    refresh_->show();
}

void ChatWindow::send() {
    // send is public, so the enabled check also keeps a direct call from posting during a rest or
    // with an invalid passport.
    if (!input_->isEnabled() || input_->text().isEmpty()) return;
    if (!board_.post(author(settings_), input_->text().toStdString(), QDateTime::currentDateTime())) {
        // A failed post keeps the text and starts no rest, so the player can try again at once.
        tellModally(this, QMessageBox::Warning, texts_(Word::UnableToSendAMessage), texts_);
        return;
    }
    input_->clear();
    inputResting_ = true;
    enableInput();
    refresh_->hide();
    showBoard();
    pace_.start();
}

void ChatWindow::changeOrder(bool newestAtBottom) {
    board_.setNewestAtBottom(newestAtBottom);
    // The order box stays disabled until the pace runs out and endRest enables it.
    order_->setEnabled(false);
    drawBoard();
    pace_.start();
}

void ChatWindow::editPassport() {
    PassportDialog dialog(settings_, pictures_, scale_, this);
    dialog.exec();
    // The edited passport may have become valid or invalid, so the line's state is worked out
    // again.
    enableInput();
}

}  // namespace kirra
