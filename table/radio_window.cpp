/*
 * Builds the radio dialog on top of a TRadio and draws its background, volume panel, frame and
 * volume digits from the radio pack. The country list drives the station list: a country change
 * stores the filter in the radio and reloads shown_ through loadStations, which picks a row with
 * chooseStation. A station change selects that station in the radio, and showStation refreshes the
 * logo and name. paintEvent reads the radio's settings each time, so every change ends with
 * update().
 */
#include "radio_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include <algorithm>

#include "country_flags.h"
#include "dialog_scale.h"
#include "online/radio.h"
#include "online/radio_countries.h"
#include "online/radio_volume.h"
#include "picture_pad.h"
#include "pictures.h"

namespace kirra {

namespace {

// The window and its parts in the 760 x 500 window's pixels, drawn on the pack's pictures.
constexpr QSize kWindow(540, 330);
// Rectangles are in unscaled window pixels and pass through scaledRect before use.
constexpr QRect kCountries(14, 44, 180, 272), kStations(204, 44, 180, 200);
constexpr QRect kFrame(400, 44, 124, 124), kName(394, 174, 136, 44);
constexpr QRect kVolume(204, 256, 180, 60), kScale(268, 272, 52, 28), kPower(432, 252, 60, 60);
constexpr QRect kTitle(14, 8, 512, 28);
// The logo sits inside the frame by this margin on each side.
constexpr int kLogoInset = 12;
// The volume panel's minus and plus buttons end and begin here, in its own pixels.
constexpr int kMinusRight = 50, kPlusLeft = 130;

// Position and size are each scaled separately through scaled.
QRect scaledRect(const QRect& r, double scale) {
    return {scaled(r.x(), scale), scaled(r.y(), scale), scaled(r.width(), scale), scaled(r.height(), scale)};
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

bool addRadioPack(Pictures& pictures, const QString& dataFolder) {
    // These are the pictures paintEvent draws from the pack, handed to addPackHolding as the ones
    // the pack must hold.
    QStringList names;
    for (const char* name : {"RRADIO_MAING", "RRADIO_MAINR", "RRADIO_VOLUME", "RRADIO_RAMKA"})
        names << packPicture(kRadioPack, QString::fromLatin1(name));
    return addPackHolding(pictures, kRadioPack, dataFolder, names);
}

StationChoice chooseStation(const std::vector<RadioStation>& shown, std::string_view storedName) {
    const auto named = std::find_if(shown.begin(), shown.end(),
                                    [storedName](const RadioStation& s) { return s.name == storedName; });
    // The stored station wins when it is in the list; its row comes back without apply, since it
    // is already selected.
    if (named != shown.end()) return {int(named - shown.begin()), false};
    // Empty list: row -1 and no apply, so loadStations neither selects a row nor changes the
    // stored station.
    if (shown.empty()) return {};
    // Otherwise the first row, with apply, so the radio switches to it.
    return {0, true};
}

RadioWindow::RadioWindow(TRadio& radio, Pictures& pictures, const Texts& texts, double scale, QWidget* parent)
    : QDialog(parent),
      radio_(radio),
      pictures_(pictures),
      texts_(texts),
      scale_(scale),
      countries_(new QListWidget(this)),
      stations_(new QListWidget(this)),
      logo_(new QLabel(this)),
      name_(new QLabel(this)),
      power_(new PicturePad(this)),
      volume_(new PicturePad(this)) {
    setWindowTitle(texts(Word::Radio));
    scaleFont(*this, scale);
    setFixedSize(scaled(kWindow.width(), scale), scaled(kWindow.height(), scale));
    const QString listStyle = QStringLiteral("QListWidget { background: transparent; color: #ffe6b0; border: none; }"
                                             "QListWidget::item:selected { background: #5c3418; color: #ffffff; }");
    // Both lists share the transparent style, so the pack background that paintEvent draws shows
    // through them.
    for (QListWidget* list : {countries_, stations_}) {
        list->setStyleSheet(listStyle);
        list->setIconSize(QSize(scaled(16, scale), scaled(11, scale)));
    }
    countries_->setGeometry(scaledRect(kCountries, scale));
    stations_->setGeometry(scaledRect(kStations, scale));
    countries_->setToolTip(texts(Word::Country));
    stations_->setToolTip(texts(Word::RadioStations));
    // One row per entry of kRadioCountries, so a row index is also an index into that table and
    // the radio's country filter.
    for (const RadioCountry& country : kRadioCountries)
        new QListWidgetItem(QIcon(isoFlag(country.flag)), QString::fromUtf8(country.name.data(), qsizetype(country.name.size())),
                            countries_);

    const QRect frame = scaledRect(kFrame, scale);
    const int inset = scaled(kLogoInset, scale);
    logo_->setGeometry(frame.adjusted(inset, inset, -inset, -inset));
    name_->setGeometry(scaledRect(kName, scale));
    name_->setAlignment(Qt::AlignCenter);
    name_->setWordWrap(true);
    name_->setStyleSheet(QStringLiteral("color: #ffe6b0;"));

    power_->setGeometry(scaledRect(kPower, scale));
    power_->setToolTip(texts(Word::RadioPower));
    // Only the left button toggles; update() repaints because paintEvent picks the background from
    // the enabled setting.
    power_->onClick = [this](QPoint, Qt::MouseButton button) {
        if (button != Qt::LeftButton) return;
        radio_.toggleRadio();
        update();
    };
    volume_->setGeometry(scaledRect(kVolume, scale));
    volume_->setToolTip(texts(Word::Quieter) + " / " + texts(Word::Louder));
    volume_->onClick = [this](QPoint at, Qt::MouseButton button) {
        // Converts back to unscaled panel pixels: at scale 1.5 a click at x 60 gives 40, left of
        // kMinusRight, so the volume goes down; 50 to 129 only repaints.
        const int x = qRound(at.x() / scale_);
        if (button != Qt::LeftButton) return;
        if (x < kMinusRight) radio_.setRadioVolume(-kRadioVolumeStep);
        else if (x >= kPlusLeft) radio_.setRadioVolume(kRadioVolumeStep);
        update();
    };

    connect(countries_, &QListWidget::currentRowChanged, this, [this](int row) {
        // -1 comes when the list is cleared or has no current row.
        if (row < 0) return;
        radio_.setCountryFilter(row);
        loadStations(row);
    });
    connect(stations_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row that matches the stored station does not select it again.
        if (row < 0 || std::size_t(row) >= shown_.size() || shown_[std::size_t(row)].name == radio_.settings().name)
            return;
        radio_.selectStation(shown_[std::size_t(row)].id);
        showStation();
    });
    // If this changes the current row, the handler above stores the filter and fills the station
    // list through loadStations.
    countries_->setCurrentRow(radio_.settings().countryFilter);
    showStation();
}

RadioWindow::~RadioWindow() = default;

void RadioWindow::loadStations(int filter) {
    const RadioCountry& country = kRadioCountries[std::size_t(filter)];
    shown_ = stationsOfCountry(radio_.stations(), country.code);
    // Signals stay blocked until this method returns, so clearing, refilling and setCurrentRow
    // never reach the station handler; the choice is applied explicitly below.
    const QSignalBlocker quiet(stations_);
    stations_->clear();
    const QIcon flag(isoFlag(country.flag));
    for (const RadioStation& station : shown_) new QListWidgetItem(flag, qs(station.name), stations_);
    const StationChoice choice = chooseStation(shown_, radio_.settings().name);
    if (choice.row >= 0) stations_->setCurrentRow(choice.row);
    // Only for chooseStation's first-station fallback.
    if (choice.apply) radio_.selectStation(shown_[std::size_t(choice.row)].id);
    showStation();
}

// The logo, the name, the power lamp and the volume scale of the station as it is now.
void RadioWindow::showStation() {
    const RadioSettings& s = radio_.settings();
    // A logo the pack lacks falls back to kUnknownStationLogo.
    const QString logoName = pictures_.has(packPicture(kRadioPack, qs(s.logo))) ? qs(s.logo)
                                                                               : QString::fromUtf8(kUnknownStationLogo.data());
    logo_->setPixmap(QPixmap::fromImage(pictures_.picture(packPicture(kRadioPack, logoName), logo_->size())));
    logo_->setToolTip(qs(s.name));
    name_->setText(qs(s.name) + "\n" + qs(s.country));
    update();
}

QImage RadioWindow::packImage(const char* name, int width, int height) const {
    return pictures_.picture(packPicture(kRadioPack, QString::fromLatin1(name)),
                             QSize(scaled(width, scale_), scaled(height, scale_)));
}

void RadioWindow::paintEvent(QPaintEvent*) {
    // The power and volume pads are transparent: the window draws their pictures under them.
    QPainter p(this);
    const RadioSettings& s = radio_.settings();
    // Drawn from the radio's current settings each time, so the lit or unlit background follows
    // the power state.
    p.drawImage(rect(), packImage(s.enabled ? "RRADIO_MAING" : "RRADIO_MAINR", kWindow.width(), kWindow.height()));
    p.drawImage(scaledRect(kVolume, scale_), packImage("RRADIO_VOLUME", kVolume.width(), kVolume.height()));
    p.drawImage(scaledRect(kFrame, scale_), packImage("RRADIO_RAMKA", kFrame.width(), kFrame.height()));
    // The volume scale as two zero-padded digits names the digit picture: scale 7 gives "07".
    const QString digits = QStringLiteral("%1").arg(radioVolumeScale(s.volume), 2, 10, QLatin1Char('0'));
    // The digits fill kScale less 6 scaled pixels on each side.
    p.drawImage(scaledRect(kScale, scale_).adjusted(scaled(6, scale_), 0, -scaled(6, scale_), 0),
                pictures_.picture(packPicture(kRadioPack, digits),
                                  QSize(scaled(40, scale_), scaled(kScale.height(), scale_))));
    p.setPen(QColor(0xff, 0xe6, 0xb0));
    QFont title = font();
    title.setBold(true);
    p.setFont(title);
    p.drawText(scaledRect(kTitle, scale_), Qt::AlignVCenter | Qt::AlignLeft,
               texts_(Word::QivInternetRadio) + ": " + qs(s.name));
}

}  // namespace kirra
