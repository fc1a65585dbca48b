/*
 * A page widget that shows the logged-in account's Qivs balance and lets the user top it up in the
 * browser or send Qivs to another member. The constructor builds the controls and layout, then
 * calls showAccount, which enables the controls only while logged in and shows the stored balance
 * kept in c_.account.user.r04. readBalance asks c_.club for a fresh figure and stores it there.
 * transfer checks its input against that stored figure, asks for confirmation, calls the club and
 * then rereads the balance. Addresses open through open_, which setAddressOpener can replace.
 */
#include "qivs_page.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "character_filter.h"
#include "dialog_scale.h"
#include "message_box.h"
#include "online/name_validation.h"
#include "online/online_club.h"
#include "pictures.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

constexpr int kButtonWidth = 180;
constexpr int kCoinSize = 64;
constexpr int kTitleGrowth = 2;
// Upper bound of the amount spin box; its lower bound is 0, which transfer rejects.
constexpr int kMaxTransfer = 1'000'000;
// The amount the top-up page offers first.
constexpr char kTopUpAmount[] = "100";
// Maximum length of the recipient field; the field's minimum width also fits this many characters
// plus two.
constexpr int kNickLength = 12;
constexpr int kGap = 12;

}  // namespace

// open_ starts as the desktop's URL opener. The recipient field starts with the text for
// Word::User rather than empty.
QivsPage::QivsPage(AccountContext& context, QWidget* parent)
    : QWidget(parent),
      c_(context),
      open_([](const QUrl& address) { return QDesktopServices::openUrl(address); }),
      balance_(new QLabel),
      refresh_(pageButton(c_, Word::Refresh, "refresh", kButtonWidth)),
      topUp_(pageButton(c_, Word::AddQivsToYourAccount, "topUp", kButtonWidth)),
      amount_(new QSpinBox),
      recipient_(new QLineEdit(c_.texts(Word::User))),
      transfer_(pageButton(c_, Word::TransferQivs, "transfer", kButtonWidth)) {
    // A child from the start, so that it grows from the window's font.
    auto* title = new QLabel(c_.texts(Word::Qivs), this);
    title->setObjectName("title");
    scaleFont(*title, kTitleGrowth);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* coin = new QLabel;
    coin->setPixmap(QPixmap::fromImage(
        c_.pictures.picture(QStringLiteral("GQivs128"), QSize(kCoinSize, kCoinSize) * c_.scale, devicePixelRatioF())));
    balance_->setObjectName("balance");
    bold = balance_->font();
    bold.setBold(true);
    balance_->setFont(bold);
    amount_->setObjectName("amount");
    amount_->setRange(0, kMaxTransfer);
    recipient_->setObjectName("recipient");
    // Keystrokes are filtered as they are typed; the full nick check happens only in transfer.
    recipient_->setValidator(accountKeystrokeFilter(recipient_));
    recipient_->setMaxLength(kNickLength);
    // Wide enough for 14 'm' glyphs, the nick length plus two, in the field's own font.
    recipient_->setMinimumWidth(recipient_->fontMetrics().horizontalAdvance(QString(kNickLength + 2, QLatin1Char('m'))));
    connect(refresh_, &QPushButton::clicked, this, &QivsPage::readBalance);
    connect(topUp_, &QPushButton::clicked, this, &QivsPage::topUp);
    connect(transfer_, &QPushButton::clicked, this, &QivsPage::transfer);

    auto* balanceRow = new QHBoxLayout;
    balanceRow->addWidget(new QLabel(c_.texts(Word::Balance) + QLatin1Char(':')));
    balanceRow->addWidget(balance_);
    balanceRow->addSpacing(scaled(kGap, c_.scale));
    balanceRow->addWidget(refresh_);
    balanceRow->addStretch();
    auto* header = new QGridLayout;
    // The coin spans both rows to the left of the title and the balance row; column 1 takes the
    // spare width.
    header->addWidget(coin, 0, 0, 2, 1);
    header->addWidget(title, 0, 1);
    header->addLayout(balanceRow, 1, 1);
    header->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addSpacing(scaled(kGap, c_.scale));
    layout->addWidget(topUp_, 0, Qt::AlignLeft);
    layout->addSpacing(scaled(2 * kGap, c_.scale));
    layout->addLayout(transferRow());
    layout->addStretch();
    showAccount();
}

QLayout* QivsPage::transferRow() {
    auto* form = new QFormLayout;
    // Fields keep their size hint instead of stretching to the form's width.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(c_.texts(Word::Amount), amount_);
    form->addRow(c_.texts(Word::Recipient), recipient_);
    // An empty label puts the button under the fields.
    form->addRow(QString(), transfer_);
    return form;
}

void QivsPage::showAccount() {
    const bool in = c_.account.loggedIn();
    // All five controls follow the login state together.
    for (QWidget* control : std::initializer_list<QWidget*>{refresh_, topUp_, amount_, recipient_, transfer_})
        control->setEnabled(in);
    // true: shows the stored r04 without reading it from the club.
    showBalance(true);
}

void QivsPage::readBalance() {
    if (!c_.account.loggedIn()) return;
    // On failure r04 keeps its last value and the label shows the no-connection text instead.
    const std::optional<int> balance = c_.club.qivsBalance(c_.account.user.nick);
    if (balance) c_.account.user.r04 = *balance;
    showBalance(balance.has_value());
}

void QivsPage::showBalance(bool known) {
    if (!c_.account.loggedIn()) balance_->clear();
    else balance_->setText(known ? QString::number(c_.account.user.r04) : c_.texts(Word::NoConnect));
}

void QivsPage::tell(const QString& message, bool failure) {
    tellModally(this, failure ? QMessageBox::Warning : QMessageBox::Information, message, c_.texts);
}

// The payment happens on the top-up page; the comment pasted there tells whose account it fills.
void QivsPage::topUp() {
    // The clipboard gets the nick, a '#' and the refill text; a nick "ann" gives "ann#" followed
    // by that text.
    QApplication::clipboard()->setText(QString::fromStdString(c_.account.user.nick) + QLatin1Char('#') +
                                       c_.texts(Word::Refill));
    tell(c_.texts(Word::AddACommentWhenYouPaySimplyByInsertingItFromTheClipboard) + QLatin1Char('\n') +
             c_.texts(Word::InCaseOfPaymentQivsWillBeCreditedToTheAccountWithin24Hours),
         false);
    // The opener gets the top-up endpoint with "100" appended; its result is not checked.
    open_(QUrl(QString::fromStdString(c_.club.endpoints().topup) + QLatin1String(kTopUpAmount)));
}

void QivsPage::transfer() {
    const int amount = amount_->value();
    // Checked against the stored balance, which changes only when readBalance succeeds; the club's
    // own NotEnough answer still applies when the stored figure is higher than the real one.
    if (amount > c_.account.user.r04) {
        tell(c_.texts(Word::YouDoNotHaveEnoughQivsToTransfer), true);
        return;
    }
    if (amount == 0) {
        tell(c_.texts(Word::ICanNotMakeAnEmptyTransfer), true);
        return;
    }
    const QString to = recipient_->text();
    // No member can have a nick the service would refuse.
    if (!isValid(validateName(to.toStdString(), NameKind::Nick, NameWindow::Account))) {
        tell(c_.texts(Word::ThereIsNoClubMemberWithThatNick), true);
        return;
    }
    const QString question = c_.texts(Word::DoYouReallyWantToTransferToAClubMember) + QStringLiteral(" \"") + to +
                             QStringLiteral("\" ") + QString::number(amount) + QLatin1Char(' ') +
                             c_.texts(Word::Qivs) + QLatin1Char('?');
    // Declining stops here without contacting the club or rereading the balance.
    if (!askYesNo(this, question, c_.texts)) return;
    const TQivUser& user = c_.account.user;
    const TransferResult result = c_.club.qivsTransfer(user.nick, user.pw, to.toStdString(), amount);
    switch (result) {
    case TransferResult::Moved: tell(c_.texts(Word::TransferIsSuccessful), false); break;
    case TransferResult::NoRecipient: tell(c_.texts(Word::ThereIsNoClubMemberWithThatNick), true); break;
    case TransferResult::NotEnough: tell(c_.texts(Word::YouDoNotHaveEnoughQivsToTransfer), true); break;
    // Refused and NoConnect both show the same no-connection message.
    case TransferResult::Refused:
    case TransferResult::NoConnect: tell(c_.texts(Word::NoConnectExclamation), true); break;
    }
    // Runs after every result, so a successful transfer shows the new balance and a failed read
    // shows the no-connection text.
    readBalance();
}

}  // namespace kirra
