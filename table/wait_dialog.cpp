/*
 * A modal wait shown while a two-player link is being set up: an animation, a waiting text, and Ok
 * and Cancel buttons. A one-second timer polls the connectProblem callback and switches the text
 * once it reports true. peerConnected ends the wait at once for a client. For a server it instead
 * shows the second-player line, enables Ok and disables Cancel, so the player must confirm. reject
 * is honoured only while Cancel is enabled, and done stops the timer and the animation however the
 * dialog ends.
 */
#include "wait_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "animated_picture.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 70;
// Side of the square waiting animation, in pixels.
constexpr int kAnimationSide = 48;
// Polling period for connectProblem.
constexpr int kProblemCheckMs = 1000;

// Word wrap lets a long translation add lines and height, instead of widening the fixed-width
// dialog.
QLabel* label(const QString& objectName, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    return label;
}

}  // namespace

WaitDialog::WaitDialog(Pictures& pictures, const Texts& texts, bool server, QWidget* parent)
    : QDialog(parent),
      texts_(texts),
      server_(server),
      animation_(new AnimatedPicture(pictures, QStringLiteral("GWait"), this)),
      waiting_(label("waiting", texts(server ? Word::ExpectationOfConnectionOfOtherPlayers : Word::ExpectationOfGame))),
      secondPlayer_(label("secondPlayer", texts(Word::TheSecondPlayerWasConnected))) {
    setWindowTitle(texts(Word::PleaseWait));
    animation_->setFixedSize(kAnimationSide, kAnimationSide);
    // Stays hidden until peerConnected runs on the server's side.
    secondPlayer_->hide();
    auto* labels = new QVBoxLayout;
    // The stretches above and below center the labels vertically next to the animation.
    labels->addStretch();
    labels->addWidget(waiting_);
    labels->addWidget(secondPlayer_);
    labels->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(animation_, 0, Qt::AlignVCenter);
    layout->addLayout(labels, 1);
    // buttonColumn creates ok_ and cancel_. They are used by peerConnected and reject, so they
    // must exist before the dialog is shown.
    layout->addLayout(buttonColumn());
    // Both labels fit in one line each in every language; a longer one may wrap and grow it.
    setFixedSize(kWidth, std::max(kHeight, layout->heightForWidth(kWidth)));
    animation_->setRunning(true);
    problemTimer_.setInterval(kProblemCheckMs);
    connect(&problemTimer_, &QTimer::timeout, this, &WaitDialog::checkConnectProblem);
    problemTimer_.start();
}

QLayout* WaitDialog::buttonColumn() {
    ok_ = new TQivCardsButton(texts_(Word::Ok));
    ok_->setObjectName("ok");
    // Only peerConnected on the server's side enables Ok.
    ok_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    cancel_ = new TQivCardsButton(texts_(Word::Cancel));
    cancel_->setObjectName("cancel");
    // The click goes to this class's reject override, so Cancel passes the same guard as Escape.
    connect(cancel_, &QPushButton::clicked, this, &WaitDialog::reject);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(ok_);
    column->addWidget(cancel_);
    return column;
}

void WaitDialog::checkConnectProblem() {
    // An unset callback is skipped. Once the text switches, nothing sets it back.
    if (connectProblem && connectProblem()) waiting_->setText(texts_(Word::ThereAreNoAccessibleGames));
}

void WaitDialog::peerConnected() {
    // A client has nothing to confirm, so the dialog closes as Accepted.
    if (!server_) {
        accept();
        return;
    }
    secondPlayer_->show();
    ok_->setEnabled(true);
    ok_->setDefault(true);
    // With Cancel disabled, reject returns early, so after the peer arrives only Ok can close the
    // dialog.
    cancel_->setEnabled(false);
}

void WaitDialog::reject() {
    if (!cancel_->isEnabled()) return;
    // The callback runs before the dialog closes, so the link can stop listening or connecting
    // first.
    if (cancelled) cancelled();
    QDialog::reject();
}

void WaitDialog::done(int result) {
    // accept and reject both end here, so stopping the timer and animation in this one place
    // covers every exit.
    problemTimer_.stop();
    animation_->setRunning(false);
    QDialog::done(result);
}

}  // namespace kirra
