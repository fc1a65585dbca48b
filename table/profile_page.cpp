/*
 * Builds a member's profile page: a photo frame beside a grid of TInfo14::kCount line edits, a
 * heading, a no-connection label and, on the own page only, two update buttons. read() resets the
 * per-member state and fetches the profile and avatar from the club. refreshButtons recomputes the
 * enabled states after every change. Saving strips separator characters from the fields, sends
 * them, then rereads the profile. The photo path gets a file from the replaceable chooser, checks
 * it, uploads it and rereads the avatar.
 */
#include "profile_page.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "character_filter.h"
#include "dialog_scale.h"
#include "message_box.h"
#include "online/online_club.h"
#include "online/photo_upload.h"
#include "photo_frame.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

constexpr int kButtonWidth = 200;
constexpr int kFieldLength = 100;
constexpr int kFieldWidth = 140;
constexpr int kRowsPerColumn = 7;

// In the order of TInfo14's fields.
struct FieldLook {
    Word caption;
    const char* name;
};
// Indexed by field position, so kFields[i] gives the caption and object name for fields_[i] and
// info.fields[i].
constexpr FieldLook kFields[TInfo14::kCount] = {
    {Word::FirstName, "name1"},   {Word::SecondName, "name2"},     {Word::AboutSelf, "about"},
    {Word::Telephone, "telephone"}, {Word::EMail, "emailO"},       {Word::WebSite, "website"},
    {Word::Skype, "skype"},       {Word::Odnoklassniki, "ok"},     {Word::VKontakte, "vk"},
    {Word::Telegram, "telegram"}, {Word::Facebook, "facebook"},    {Word::Twitter, "twitter"},
    {Word::Instagram, "instagram"}, {Word::YouTube, "youtube"},
};

// kNoText marks an unset field, which shows as an empty edit.
QString utf8(const std::string& text) { return text == kNoText ? QString() : QString::fromStdString(text); }

// "$" and "~" would split the profile when it is read back.
QString withoutSeparators(QString text) {
    // "a$b~c" becomes "a b c".
    return text.replace(QLatin1Char('$'), QLatin1Char(' ')).replace(QLatin1Char('~'), QLatin1Char(' '));
}

QString choosePhotoFile(QWidget* parent, const Texts& texts) {
    return QFileDialog::getOpenFileName(parent, texts(Word::UpdatePhoto), {},
                                        texts(Word::JpegPictures) + QStringLiteral(" (*.jpg *.jpeg)"));
}

}  // namespace

// The chooser is a member so setPhotoChooser can swap it; by default it opens the JPEG file dialog
// with the context's texts.
ProfilePage::ProfilePage(AccountContext& context, Whose whose, QWidget* parent)
    : QWidget(parent),
      c_(context),
      whose_(whose),
      choose_([this](QWidget* parent) { return choosePhotoFile(parent, c_.texts); }),
      heading_(new QLabel),
      photo_(new PhotoFrame(c_.pictures, c_.scale)),
      noConnect_(new QLabel(c_.texts(Word::NoConnect))) {
    heading_->setObjectName("heading");
    photo_->setObjectName("photo");
    noConnect_->setObjectName("noConnect");
    // The own page shows a fixed notice; the president page gets a bold heading whose text read()
    // fills with the nick.
    if (whose_ == Whose::Own) {
        heading_->setText(c_.texts(Word::ThisInformationMayBeSeenByOtherClubMembers));
    } else {
        QFont bold = heading_->font();
        bold.setBold(true);
        heading_->setFont(bold);
    }
    auto* middle = new QHBoxLayout;
    middle->addWidget(photo_, 0, Qt::AlignTop);
    middle->addLayout(fieldGrid(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addLayout(middle);
    layout->addWidget(noConnect_);
    layout->addStretch();
    if (whose_ == Whose::Own) layout->addLayout(buttonRow());
    // Starts empty: no nick, fields cleared, the no-connect label hidden and the buttons disabled.
    read({});
}

QLayout* ProfilePage::fieldGrid() {
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < TInfo14::kCount; ++i) {
        auto* field = new QLineEdit;
        field->setObjectName(kFields[i].name);
        field->setMaxLength(kFieldLength);
        field->setMinimumWidth(scaled(kFieldWidth, c_.scale));
        // President fields are read-only yet stay enabled through refreshButtons, so their text
        // can still be selected.
        field->setReadOnly(whose_ == Whose::President);
        field->setValidator(requestTextFilter(field));
        connect(field, &QLineEdit::textEdited, this, [this] {
            informationChanged_ = true;
            refreshButtons();
        });
        fields_[i] = field;
        // Fills column by column: with seven rows, field 9 goes to row 2, with its label in column
        // 2 and its edit in column 3.
        const int row = static_cast<int>(i) % kRowsPerColumn;
        const int column = static_cast<int>(i) / kRowsPerColumn * 2;
        grid->addWidget(new QLabel(c_.texts(kFields[i].caption)), row, column);
        grid->addWidget(field, row, column + 1);
        grid->setColumnStretch(column + 1, 1);
    }
    return grid;
}

QLayout* ProfilePage::buttonRow() {
    updateInformation_ = pageButton(c_, Word::UpdateInformation, "updateInformation", kButtonWidth);
    updatePhoto_ = pageButton(c_, Word::UpdatePhoto, "updatePhoto", kButtonWidth);
    auto* row = new QHBoxLayout;
    for (TQivCardsButton* button : {updateInformation_, updatePhoto_}) row->addWidget(button);
    row->addStretch();
    connect(updateInformation_, &QPushButton::clicked, this, &ProfilePage::updateInformation);
    connect(updatePhoto_, &QPushButton::clicked, this, &ProfilePage::updatePhoto);
    return row;
}

void ProfilePage::read(const std::string& nick) {
    // Another member's photo must not stand beside this one's profile.
    if (nick != nick_) photo_->setPhoto({});
    nick_ = nick;
    if (whose_ == Whose::President) heading_->setText(QString::fromStdString(nick_));
    // Each read starts fresh: nothing edited and no photo sent yet for this member.
    informationChanged_ = false;
    photoSent_ = false;
    if (nick_.empty()) {
        showProfile({});
        noConnect_->hide();
    } else {
        readPhoto();
        readProfile();
    }
    refreshButtons();
}

void ProfilePage::readProfile() {
    const std::optional<TInfo14> info = c_.club.profileRead(nick_);
    showProfile(info.value_or(TInfo14{}));
    // No reply leaves the fields empty and shows the no-connect label.
    noConnect_->setVisible(!info);
}

// A download that fails or is no picture leaves the photo as it was.
void ProfilePage::readPhoto() {
    const std::optional<QByteArray> bytes = c_.club.avatar(nick_);
    if (!bytes) return;
    const QImage photo = QImage::fromData(*bytes);
    if (!photo.isNull()) photo_->setPhoto(photo);
}

void ProfilePage::showProfile(const TInfo14& info) {
    for (std::size_t i = 0; i < TInfo14::kCount; ++i) fields_[i]->setText(utf8(info.fields[i]));
}

void ProfilePage::refreshButtons() {
    // Here "own" means a member is loaded, not the kind of page.
    const bool own = !nick_.empty();
    for (QLineEdit* field : fields_) field->setEnabled(own || whose_ == Whose::President);
    // Only the own page has buttons; on the president page the button pointers stay null.
    if (whose_ != Whose::Own) return;
    updateInformation_->setEnabled(own && informationChanged_);
    updatePhoto_->setEnabled(own && !photoSent_);
}

void ProfilePage::updateInformation() {
    TInfo14 info;
    for (std::size_t i = 0; i < TInfo14::kCount; ++i) {
        // The cleaned text is written back into the edit, so the page shows exactly what is sent.
        fields_[i]->setText(withoutSeparators(fields_[i]->text()));
        info.fields[i] = fields_[i]->text().toStdString();
    }
    if (!c_.club.profileSave(nick_, c_.account.user.pw, info)) {
        // On failure the edited flag stays set, so the button stays enabled for another try.
        tellModally(this, QMessageBox::Warning, c_.texts(Word::NoConnectExclamation), c_.texts);
        return;
    }
    informationChanged_ = false;
    refreshButtons();
    readProfile();
}

// Only a real JPEG, and none larger than the club hands out again, goes to the server; anything
// else is not sent at all.
void ProfilePage::updatePhoto() {
    const QString path = choose_(this);
    if (path.isEmpty()) return;
    QFile file(path);
    // The size is checked before reading, so an oversized file is never loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxAvatarBytes) return;
    const QByteArray jpeg = file.readAll();
    // Decoded only to prove the bytes are a JPEG; the unchanged bytes are what get uploaded.
    if (QImage::fromData(jpeg, "JPG").isNull()) return;
    if (!uploadPhoto(c_.club.endpoints().upload, QString::fromStdString(nick_), jpeg)) {
        tellModally(this, QMessageBox::Warning, c_.texts(Word::FailedToUploadPhotoToServer), c_.texts);
        return;
    }
    // One upload per read: the photo button stays disabled until read() runs again.
    photoSent_ = true;
    refreshButtons();
    readPhoto();
}

}  // namespace kirra
