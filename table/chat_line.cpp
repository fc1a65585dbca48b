#include "chat_line.h"

#include <QVBoxLayout>
#include <QKeyEvent>

#include "cp1251_validator.h"
#include "qiv_cards_button.h"

namespace kirra {

ChatLine::ChatLine(const Texts& texts, QWidget* parent)
    : QWidget(parent), field_(new QLineEdit), send_(new TQivCardsButton(texts(Word::Send))) {
    field_->setObjectName("chatText");
    field_->setMaxLength(kChatLimit);
    field_->setValidator(new Cp1251Validator(field_));
    send_->setObjectName("chatSend");
    send_->installEventFilter(this);
    // The table gives the chat a narrow panel: the line above, the button below.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(field_);
    layout->addWidget(send_);
    send_->setMinimumSize(0, 0);
    connect(field_, &QLineEdit::returnPressed, this, &ChatLine::send);
    connect(send_, &QPushButton::clicked, this, &ChatLine::send);
}

void ChatLine::send() {
    if (field_->text().isEmpty()) return;
    Q_EMIT sendChat(field_->text());
    field_->clear();
}

// Keys typed on the send button go nowhere else, so they can carry the code unseen.
bool ChatLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == send_ && event->type() == QEvent::FocusIn) typedOnButton_.clear();
    if (watched == send_ && event->type() == QEvent::KeyPress) {
        typedOnButton_ += static_cast<QKeyEvent*>(event)->text();
        if (typedOnButton_ == QLatin1String(kOpponentViewCode)) Q_EMIT opponentViewToggled();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kirra
