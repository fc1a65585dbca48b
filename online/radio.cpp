/*
 * Keeps the radio's station list, chosen station and switches, and drives one media player from
 * them. initRadio must run first: it loads the list from the service or from disk, sets canUse_
 * and reads the stored settings. The switch, station and volume methods then change settings_,
 * start or stop the stream through play and stop, and report through onChanged. saveRadio writes
 * settings_ back through writeRadioSettings.
 */
#include "online/radio.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include <optional>

#include "data/bounded_read.h"
#include "data/save_file.h"
#include "data/shared_files.h"
#include "online/radio_volume.h"
#include "online/service_client.h"

namespace kirra {

namespace {

// A station list is a small text; anything larger is not one.
constexpr qint64 kMaxStationListBytes = 1024 * 1024;

// The data folder's own copy wins over the shared one; the result is empty when neither path is a
// file.
QString stationListOnDisk(const QString& dataFolder) {
    for (const QString& path :
         {QDir(dataFolder).filePath(kStoredStationList), sharedFilePath(dataFolder, kStoredStationList)}) {
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

}  // namespace

RadioSettings defaultRadioSettings(std::string defaultStream) {
    return {"Авторадио Moscow", std::move(defaultStream), "Russian Federation", "RRADIO_LOGO_AVTORADIO", false,
            kDefaultRadioVolume, 0};
}

TRadio::TRadio(std::string defaultStream, bool silent, QObject* parent)
    : QObject(parent), defaults_(defaultRadioSettings(std::move(defaultStream))), settings_(defaults_) {
    // A silent radio has no output or player, so play and stop do nothing and the volume is only
    // stored.
    if (silent) return;
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
}

TRadio::~TRadio() = default;

void TRadio::initRadio(bool packFound, bool listFromServer, ServiceClient& client, const QString& dataFolder) {
    dataFolder_ = dataFolder;
    std::optional<QByteArray> list;
    if (listFromServer)
        list = client.get(QString::fromStdString(client.endpoints().radioList), client.readTimeoutMs(),
                          kMaxStationListBytes);
    else if (const QString path = stationListOnDisk(dataFolder); !path.isEmpty())
        list = readBounded(path, kMaxStationListBytes);
    stations_ = list ? parseStationList(list->toStdString()) : std::vector<RadioStation>{};
    // A damaged download never replaces the copy of an earlier one.
    if (listFromServer && !stations_.empty() &&
        !saveFileAtomically(sharedFilePath(dataFolder_, kDownloadedStationList), *list))
        stations_.clear();
    // A downloaded list that could not be saved was cleared just above, so it leaves the radio
    // unusable like a missing list; an empty download is never saved.
    canUse_ = packFound && !stations_.empty();
    // Reset first, so an unusable radio reports the default station rather than one read by an
    // earlier call.
    settings_ = defaults_;
    if (!canUse_) return;
    if (const std::optional<QByteArray> stored = readBounded(sharedFilePath(dataFolder_, kRadioSettingsFile), kMaxStationListBytes))
        settings_ = readRadioSettings(stored->toStdString(), defaults_);
}

void TRadio::startIfOn() {
    if (canUse_ && settings_.enabled) play();
}

void TRadio::toggleRadio() {
    if (!canUse_) return;
    settings_.enabled = !settings_.enabled;
    if (settings_.enabled) play();
    else stop();
    changed();
}

void TRadio::selectStation(std::string_view id) {
    if (const RadioStation* station = findStation(stations_, id)) {
        settings_.name = station->name;
        settings_.country = station->country;
        settings_.streamAddress = station->streamAddress;
        settings_.logo = station->logo;
    } else {
        settings_.logo = kUnknownStationLogo;
    }
    // Stopping first also silences a radio that is off; this step runs even when canUse_ is false.
    stop();
    if (settings_.enabled) play();
    changed();
}

void TRadio::setRadioVolume(int step) {
    settings_.volume = steppedVolume(settings_.volume, step);
    // A volume of 70 is set on the output as 0.7.
    if (output_) output_->setVolume(float(settings_.volume) / 100);
    changed();
}

void TRadio::setCountryFilter(int index) {
    // An index outside 0 to kRadioCountryFilters-1 is ignored, and no change is reported.
    if (index >= 0 && index < kRadioCountryFilters) settings_.countryFilter = index;
}

void TRadio::stop() {
    if (player_) player_->stop();
}

bool TRadio::saveRadio() const {
    if (!canUse_) return true;
    const std::string bytes = writeRadioSettings(settings_, defaults_);
    return saveFileAtomically(sharedFilePath(dataFolder_, kRadioSettingsFile),
                              QByteArray(bytes.data(), qsizetype(bytes.size())));
}

// Each start is a new stream: the address may have changed, and a live stream resumes live.
void TRadio::play() {
    if (!player_) return;
    // output_ is used unchecked because the constructor creates it together with player_.
    output_->setVolume(float(settings_.volume) / 100);
    player_->setSource(QUrl(QString::fromStdString(settings_.streamAddress)));
    player_->play();
}

void TRadio::changed() {
    if (onChanged) onChanged();
}

}  // namespace kirra
