/*
 * Builds the start dialog as a form of line edits, an optional NetworkPanel and an Ok/Cancel row,
 * and decides when Ok may close it. A new player gets an editable name and a repeated password; a
 * club member gets a fixed bold name label and one password field. Ok runs accept, which checks
 * the entry with checkStartEntry, then in a network game asks the panel for its own problem, then
 * calls the StartNetwork callback stored by setNetworkStart. Only when all of these pass does
 * QDialog::accept close the dialog. Each refusal focuses the field at fault and shows a warning
 * that does not block, so the player can try again.
 */
#include "start_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "cp1251_validator.h"
#include "message_box.h"
#include "network_panel.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

// Member names and passwords arrive as std::string; fromStdString reads them as UTF-8.
QString utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The dialog gets the Welcome title and the Player caption, and the network panel only when
// netGame is set.
StartDialog::StartDialog(const Texts& texts, const QString& playerName, std::optional<ClubMember> member,
                         bool netGame, QWidget* parent)
    : StartDialog(texts, {Word::Welcome, Word::PlayerColon, netGame}, playerName, std::move(member), netGame, parent) {}

StartDialog::StartDialog(const Texts& texts, Look look, const QString& playerName,
                         std::optional<ClubMember> member, bool netGame, QWidget* parent)
    : QDialog(parent),
      texts_(texts),
      member_(std::move(member)),
      // A member's name is fixed and was checked when it was made.
      nameLimit_(member_ ? kNameLimit : nameLimit(netGame)) {
    setWindowTitle(texts(look.title));
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    if (member_) {
        auto* fixedName = new QLabel(utf8(member_->name));
        fixedName->setObjectName("memberName");
        QFont bold = fixedName->font();
        bold.setBold(true);
        fixedName->setFont(bold);
        form->addRow(texts(look.nameLabel).trimmed(), fixedName);
    } else {
        // The field's maximum length is the game's name limit, so a network game stops typing
        // after 9 characters. A remembered name that is too long, blank or outside the code page
        // is replaced by the Mr.X text.
        name_ = addField("name", nameLimit_);
        name_->setText(initialName(playerName, nameLimit_, texts(Word::MrX)));
        // Room for a whole name of ordinary letters.
        name_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(kNameLimit + 2, QLatin1Char('x'))));
        form->addRow(texts(look.nameLabel).trimmed(), name_);
    }
    // Both kinds of player get this field, limited to kPasswordLimit characters.
    password_ = addField("password", kPasswordLimit);
    password_->setEchoMode(QLineEdit::Password);
    form->addRow(texts(Word::PasswordColon), password_);
    // Only a new player repeats the password; a member's entry is compared with the stored
    // password instead.
    if (!member_) {
        repetition_ = addField("repetition", kPasswordLimit);
        repetition_->setEchoMode(QLineEdit::Password);
        form->addRow(texts(Word::RepeatPasswordColon), repetition_);
    }

    // The layout takes the dialog as its parent, so the form, the panel and the buttons all become
    // the dialog's children.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    if (look.networkPart) {
        network_ = new NetworkPanel(texts);
        layout->addWidget(network_);
    }
    layout->addLayout(buttonRow());
    // The dialog keeps exactly its layout's size hint and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    (name_ ? name_ : password_)->setFocus();
}

// Ok is the default button, so Enter triggers accept. Cancel is not auto-default, so Enter keeps
// going to Ok even while Cancel has focus. The stretch pushes both buttons to the right.
QLayout* StartDialog::buttonRow() {
    auto* ok = new TQivCardsButton(texts_(Word::Ok));
    ok->setObjectName("ok");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &StartDialog::accept);
    auto* cancel = new TQivCardsButton(texts_(Word::Cancel));
    cancel->setObjectName("cancel");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &StartDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

// The validator is parented to the field and goes with it. The caller places the field in the
// form.
QLineEdit* StartDialog::addField(const QString& objectName, int maxLength) {
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    field->setMaxLength(maxLength);
    field->setValidator(new Cp1251Validator(field));
    return field;
}

// Exactly one of name_ and member_ is set, because the constructor creates name_ only when there
// is no member.
QString StartDialog::name() const {
    return name_ ? name_->text().trimmed() : utf8(member_->name);
}

// Trailing blanks are dropped, so a typed "ab  " is returned as "ab".
QString StartDialog::password() const { return storedPassword(password_->text()); }

// The callback is stored even without a panel, but networkGameBegins returns before using it in
// that case, so a local game never calls it.
void StartDialog::setNetworkStart(const QString& peerAddress, const QString& peerPort, StartNetwork start) {
    if (network_) network_->setRemembered(peerAddress, peerPort);
    startNetwork_ = std::move(start);
}

// Without a network panel the source is dropped.
void StartDialog::setPublicAddressSource(std::function<std::optional<OwnAddress>()> source) {
    if (network_) network_->publicAddress = std::move(source);
}

std::optional<NetworkChoice> StartDialog::networkChoice() const {
    return network_ ? std::optional(network_->choice()) : std::nullopt;
}

// The name is passed already trimmed; the passwords are passed as typed, because checkStartEntry
// strips them itself.
void StartDialog::accept() {
    const StartEntry entry{name(), password_->text(), repetition_ ? repetition_->text() : QString()};
    const auto memberPassword = member_ ? std::optional(utf8(member_->password)) : std::nullopt;
    const StartProblem problem = checkStartEntry(entry, nameLimit_, memberPassword);
    if (problem != StartProblem::None) {
        // Focus goes to the name field only for a bad name typed by a new player. A member's name
        // cannot be edited, and every password problem, including a mismatched repetition, points
        // at the first password field.
        refuse(problem == StartProblem::IncorrectName && name_ ? name_ : password_, problemMessage(problem));
    } else if (networkGameBegins()) {
        QDialog::accept();
    }
}

// In a network game the game begins only once the other player is there; a refusal or a
// cancelled wait leaves the dialog open for another try.
bool StartDialog::networkGameBegins() {
    if (!network_) return true;
    const NetworkProblem problem = network_->problem();
    if (problem != NetworkProblem::None) {
        refuse(network_->fieldAt(problem), problemMessage(problem));
        return false;
    }
    // When no callback is set, the game begins at once; otherwise the callback's result decides.
    return !startNetwork_ || startNetwork_(network_->choice());
}

// The message does not block: the dialog stays open behind it, the field at fault in focus.
void StartDialog::refuse(QLineEdit* field, Word message) {
    field->setFocus();
    field->selectAll();
    // open() returns at once, so accept finishes while the message is still showing.
    messageBox(this, QMessageBox::Warning, texts_(message), texts_)->open();
}

}  // namespace kirra
