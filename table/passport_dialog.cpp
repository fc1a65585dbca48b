/*
 * The passport dialog edits nick, city, country and sex in local widgets and a working country
 * code. Only accept copies them into the settings. The code's first character selects the
 * continent list row. Changing continent resets the code to that continent's code with country 0,
 * then refills the country list. The selected country row is used as the country's number.
 */
#include "passport_dialog.h"

#include "name_lamp.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "country_flags.h"
#include "cp1251_validator.h"
#include "data/countries.h"
#include "dialog_scale.h"
#include "pictures.h"
#include "qiv_cards_button.h"

namespace kirra {

namespace {

constexpr QSize kFlagSize(16, 11);
constexpr int kVisibleCountries = 12;

// The code starts with the continent's digit; a code starting with '3' gives continent 3.
int continentOf(const std::string& code) { return code.front() - '0'; }

QString utf8(const std::string& text) { return QString::fromStdString(text); }

// The width of the widest country name in a language, so no name of any continent is cut.
int widestCountryName(const QFontMetrics& metrics, Language language) {
    // Every continent is measured, so the list width does not change when the continent changes.
    int widest = 0;
    for (int continent = 1; continent <= kContinentCount; ++continent)
        for (const Country& country : continentCountries(continent))
            widest = std::max(widest, metrics.horizontalAdvance(utf8(countryName(country, language))));
    return widest;
}

}  // namespace

PassportDialog::PassportDialog(Settings& settings, Pictures& pictures, double scale, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      pictures_(pictures),
      scale_(scale),
      texts_(settings.language),
      code_(findCountry(settings.countryCode) ? settings.countryCode : Settings{}.countryCode),
      nick_(nameField("nick", utf8(settings.nick))),
      city_(nameField("city", utf8(settings.city))),
      nickLamp_(lamp("nickLamp")),
      cityLamp_(lamp("cityLamp")),
      continents_(new QListWidget),
      countries_(new QListWidget),
      man_(new QRadioButton(texts_(Word::Man))),
      woman_(new QRadioButton(texts_(Word::Woman))),
      ok_(new TQivCardsButton(texts_(Word::Ok))) {
    setWindowTitle(texts_(Word::Passport));
    // The font is scaled before the widgets are laid out, and the sizes below depend on it.
    scaleFont(*this, scale_);
    continents_->setObjectName("continent");
    countries_->setObjectName("country");
    man_->setObjectName("man");
    woman_->setObjectName("woman");
    ok_->setObjectName("ok");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(namesPart());
    layout->addLayout(placesPart());
    layout->addWidget(sexPart());
    layout->addLayout(buttonRow());

    // Sizes follow the dialog's font, which its widgets have only now.
    for (QLineEdit* field : {nick_, city_})
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(kCityMaxLength + 2, QLatin1Char('x'))));
    // The lists are filled before the row handlers are connected, so setting the initial rows does
    // not rewrite code_.
    fillContinents();
    sizeCountries();
    showCountries();

    connect(nick_, &QLineEdit::textChanged, this, &PassportDialog::checkNames);
    connect(city_, &QLineEdit::textChanged, this, &PassportDialog::checkNames);
    connect(continents_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A negative row means no current item, as when a list is emptied; the code is left alone.
        if (row < 0) return;
        // Picking a continent selects country 0 of that continent.
        code_ = kirra::countryCode(row + 1, 0);
        showCountries();
    });
    connect(countries_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row number is the country's number within the current continent.
        if (row >= 0) code_ = kirra::countryCode(continentOf(code_), row);
    });
    // Run once so the lamps and Ok match the starting text.
    checkNames();
}

QLayout* PassportDialog::namesPart() {
    auto* names = new QFormLayout;
    for (const auto& [label, field, lamp] : {std::tuple{Word::Nick, nick_, nickLamp_}, {Word::City, city_, cityLamp_}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        row->addWidget(lamp);
        names->addRow(texts_(label), row);
    }
    return names;
}

QLayout* PassportDialog::placesPart() {
    auto* places = new QGridLayout;
    places->addWidget(new QLabel(texts_(Word::Continent)), 0, 0);
    places->addWidget(new QLabel(texts_(Word::Country)), 0, 1);
    places->addWidget(continents_, 1, 0, Qt::AlignTop);
    places->addWidget(countries_, 1, 1);
    return places;
}

QWidget* PassportDialog::sexPart() {
    auto* sex = new QGroupBox(texts_(Word::Sex));
    (settings_.sex == 'W' ? woman_ : man_)->setChecked(true);
    auto* row = new QHBoxLayout(sex);
    row->addWidget(man_);
    row->addWidget(woman_);
    row->addStretch();
    return sex;
}

QLayout* PassportDialog::buttonRow() {
    ok_->setDefault(true);
    connect(ok_, &TQivCardsButton::clicked, this, &PassportDialog::accept);
    auto* cancel = new TQivCardsButton(texts_(Word::Cancel));
    cancel->setObjectName("cancel");
    // With Cancel not auto-default, Enter goes to Ok.
    cancel->setAutoDefault(false);
    connect(cancel, &TQivCardsButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok_);
    row->addWidget(cancel);
    return row;
}

QLineEdit* PassportDialog::nameField(const char* name, const QString& text) {
    auto* field = new QLineEdit(text);
    field->setObjectName(name);
    // The field owns its validator, so the two are deleted together.
    field->setValidator(new Cp1251Validator(field));
    return field;
}

NameLamp* PassportDialog::lamp(const char* name) {
    auto* lamp = new NameLamp(pictures_, scale_);
    lamp->setObjectName(name);
    return lamp;
}

void PassportDialog::fillContinents() {
    for (int continent = 1; continent <= kContinentCount; ++continent)
        continents_->addItem(texts_(continentName(continent)));
    // Continents count from 1 but rows from 0: continent 3 is row 2.
    continents_->setCurrentRow(continentOf(code_) - 1);
    const int frame = 2 * continents_->frameWidth();
    // The height is exactly one row per continent plus the frame, so the list never scrolls.
    continents_->setFixedSize(continents_->sizeHintForColumn(0) + frame + scaled(8, scale_),
                              continents_->sizeHintForRow(0) * kContinentCount + frame);
}

// Room for the longest name of any continent and a dozen rows.
void PassportDialog::sizeCountries() {
    // The flag size grows with the scale: at scale 2 it is 32 by 22.
    countries_->setIconSize(kFlagSize * scale_);
    const int frame = 2 * countries_->frameWidth();
    // The width is the widest name plus the icon, the scrollbar, the frame and some spacing. The
    // height is twelve text lines.
    countries_->setMinimumSize(
        widestCountryName(countries_->fontMetrics(), settings_.language) + countries_->iconSize().width() +
            countries_->verticalScrollBar()->sizeHint().width() + frame + scaled(16, scale_),
        countries_->fontMetrics().height() * kVisibleCountries + frame);
}

// Refills the country list for the continent of the code and selects the code's entry.
void PassportDialog::showCountries() {
    // The number is read before the list is cleared, and it becomes the row to select.
    const int selected = findCountry(code_)->number;
    {
        // Blocked so the rows set while clearing and refilling never reach the handler and
        // overwrite code_.
        const QSignalBlocker quiet(countries_);
        countries_->clear();
        for (const Country& country : continentCountries(continentOf(code_))) {
            const QPixmap flag = countryFlag(country.code).scaled(countries_->iconSize(), Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation);
            countries_->addItem(new QListWidgetItem(QIcon(flag), utf8(countryName(country, settings_.language))));
        }
        countries_->setCurrentRow(selected);
    }
    // Runs after the blocker ends, to bring the selected country into view.
    countries_->scrollToItem(countries_->currentItem());
}

void PassportDialog::checkNames() {
    const NameValidity nick = validateName(nick_->text().toStdString(), NameKind::Nick);
    const NameValidity city = validateName(city_->text().toStdString(), NameKind::City);
    nickLamp_->setValidity(nick);
    cityLamp_->setValidity(city);
    // Ok is enabled only when both names pass.
    ok_->setEnabled(isValid(nick) && isValid(city));
}

void PassportDialog::accept() {
    // accept can be reached by other means than the Ok button, so invalid names must still block
    // writing.
    if (!ok_->isEnabled()) return;
    // Cut to the maximum lengths, which the validation may not enforce.
    settings_.nick = nick_->text().left(static_cast<int>(kNickMaxLength)).toStdString();
    settings_.city = city_->text().left(static_cast<int>(kCityMaxLength)).toStdString();
    settings_.countryCode = code_;
    settings_.sex = man_->isChecked() ? 'M' : 'W';
    // The dialog closes as accepted only after the settings are written.
    QDialog::accept();
}

}  // namespace kirra
