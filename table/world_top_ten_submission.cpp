/*
 * Sends the player's series score to the world top ten under the passport's nick, country, city
 * and sex. showPassport fills the passport card from settings_ and enables Send only when
 * canSendSeries allows. editPassport runs the passport dialog, then calls showPassport again. send
 * writes the record through the club. On success it stores the place, reveals the hidden place
 * line and disables Send. sent_ keeps Send disabled even after later passport edits. submitSeries
 * runs the dialog modally and returns the stored place.
 */
#include "world_top_ten_submission.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "country_flags.h"
#include "data/countries.h"
#include "dialog_scale.h"
#include "message_box.h"
#include "online/name_validation.h"
#include "online/service_requests.h"
#include "passport_dialog.h"
#include "pictures.h"
#include "qiv_cards_button.h"
#include "world_rows.h"

namespace kirra {

namespace {

constexpr QSize kIconSize{16, 16};
constexpr QSize kFlagSize{16, 11};
constexpr int kPassportWidth = 340;
constexpr int kGap = 8;

// Without a text the label starts empty and is filled later, as for the nick and the place.
QLabel* boldLabel(const QString& text = {}) {
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A line that keeps its room while hidden, so the dialog does not jump when it appears.
void hideKeepingRoom(QWidget* widget) {
    // Retaining size makes the layout reserve the widget's room even while it is hidden.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    widget->hide();
}

}  // namespace

// A series is sent at most once per dialog. The nick must be judged exactly Latin, while any city
// kind that isValid accepts is enough.
bool canSendSeries(const Settings& passport, bool sent) {
    return !sent && validateName(passport.nick, NameKind::Nick) == NameValidity::Latin &&
           isValid(validateName(passport.city, NameKind::City));
}

// The sex letter goes into r07 as a one-character string, which recordRows reads back for the
// icon. r09 and r10 carry the no-text marker.
TQivRecord seriesRecord(const Settings& passport, int score) {
    TQivRecord record;
    record.gid = kGameNumber;
    record.score = score;
    record.nick = passport.nick;
    record.country = passport.countryCode;
    record.city = passport.city;
    record.r07 = std::string(1, passport.sex);
    record.r09 = kNoText;
    record.r10 = kNoText;
    return record;
}

WorldTopTenSubmission::WorldTopTenSubmission(OnlineClub& club, Settings& settings, Pictures& pictures,
                                             const Texts& texts, int score, double scale, QWidget* parent)
    : QDialog(parent),
      club_(club),
      settings_(settings),
      pictures_(pictures),
      texts_(texts),
      score_(score),
      scale_(scale),
      sexIcon_(new QLabel),
      nick_(boldLabel()),
      flag_(new QLabel),
      country_(new QLabel),
      city_(new QLabel),
      placeValue_(boldLabel()),
      placeLine_{new QLabel(texts(Word::YourPlace)), new QLabel(QStringLiteral(":")), placeValue_},
      send_(new TQivCardsButton(texts(Word::Send))) {
    setWindowTitle(texts(Word::WorldTopTen));
    scaleFont(*this, scale);
    auto* layout = new QVBoxLayout(this);

    auto* passport = new QGroupBox(texts(Word::Passport));
    // Room for a whole nick and city, and for the header's lettering above them.
    passport->setMinimumWidth(scaled(kPassportWidth, scale));
    auto* card = new QGridLayout(passport);
    card->addWidget(sexIcon_, 0, 0, Qt::AlignCenter);
    card->addWidget(nick_, 0, 1);
    card->addWidget(flag_, 1, 0, Qt::AlignCenter);
    card->addWidget(country_, 1, 1);
    card->addWidget(city_, 2, 1);
    card->setColumnStretch(1, 1);
    nick_->setObjectName("nick");
    country_->setObjectName("country");
    city_->setObjectName("city");
    layout->addWidget(passport);

    auto* result = new QGridLayout;
    result->setHorizontalSpacing(scaled(8, scale));
    result->addWidget(new QLabel(texts(Word::YourScore)), 0, 0);
    result->addWidget(new QLabel(QStringLiteral(":")), 0, 1);
    QLabel* scoreValue = boldLabel(QString::number(score));
    scoreValue->setObjectName("score");
    result->addWidget(scoreValue, 0, 2, Qt::AlignRight);
    placeValue_->setObjectName("place");
    result->addWidget(placeLine_[0], 1, 0);
    result->addWidget(placeLine_[1], 1, 1);
    result->addWidget(placeValue_, 1, 2, Qt::AlignRight);
    // The place line stays hidden, but keeps its room, until a send succeeds.
    for (QWidget* part : placeLine_) hideKeepingRoom(part);
    result->setColumnStretch(2, 1);
    layout->addLayout(result);
    layout->addSpacing(scaled(kGap, scale));

    auto* buttons = new QHBoxLayout;
    send_->setObjectName("send");
    auto* passportButton = new TQivCardsButton(texts(Word::MyPassport));
    passportButton->setObjectName("passport");
    auto* close = new TQivCardsButton(texts(Word::Close));
    close->setObjectName("close");
    for (TQivCardsButton* button : {send_, passportButton, close}) {
        scaleButtonHeight(*button, scale);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(send_, &QPushButton::clicked, this, &WorldTopTenSubmission::send);
    connect(passportButton, &QPushButton::clicked, this, &WorldTopTenSubmission::editPassport);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    showPassport();
}

int WorldTopTenSubmission::submitSeries() {
    // Blocks until the dialog closes. The place returned is the one a successful send stored in
    // place_.
    exec();
    return place_;
}

void WorldTopTenSubmission::showPassport() {
    // The icon is drawn at the window's scale and the screen's device pixel ratio.
    const QImage sexIcon = pictures_.picture(sexPicture(settings_.sex), kIconSize * scale_, devicePixelRatioF());
    sexIcon_->setPixmap(QPixmap::fromImage(sexIcon));
    nick_->setText(QString::fromStdString(settings_.nick));
    // The flag is scaled smoothly into its box while keeping its proportions.
    flag_->setPixmap(countryFlag(settings_.countryCode).scaled(kFlagSize * scale_, Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation));
    // A known code shows its name in the settings' language; an unknown code is shown as it
    // stands.
    const Country* country = findCountry(settings_.countryCode);
    country_->setText(QString::fromStdString(country ? countryName(*country, settings_.language)
                                                     : settings_.countryCode));
    city_->setText(QString::fromStdString(settings_.city));
    // Runs again after every passport edit, so a fixed nick or city can enable Send.
    send_->setEnabled(canSendSeries(settings_, sent_));
}

void WorldTopTenSubmission::send() {
    // writeRecord gives the place reached, or nullopt when the write failed.
    const std::optional<int> place = club_.writeRecord(kGameNumber, seriesRecord(settings_, score_));
    if (!place) {
        // After the warning Send stays enabled, so the player can try again.
        tellModally(this, QMessageBox::Warning, texts_(Word::UnableToWriteTheResultOfTheGame), texts_);
        return;
    }
    // sent_ makes canSendSeries false from now on, so a passport edit cannot enable a second send.
    sent_ = true;
    place_ = *place;
    placeValue_->setText(QString::number(place_));
    for (QWidget* part : placeLine_) part->show();
    send_->setEnabled(false);
}

void WorldTopTenSubmission::editPassport() {
    PassportDialog dialog(settings_, pictures_, scale_, this);
    // The result is ignored; the card is refreshed either way from whatever the passport dialog
    // left in settings_.
    dialog.exec();
    showPassport();
}

}  // namespace kirra
