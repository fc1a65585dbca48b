#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "online/radio_settings.h"
#include "online/station_list.h"

class QAudioOutput;
class QMediaPlayer;

namespace kirra {

class ServiceClient;

// The radio's files: the downloaded station list, the one kept on disk, the chosen station and
// switches. The list and the settings lie in the parent of the data folder, so programs installed
// side by side share them.
inline constexpr char kDownloadedStationList[] = "QivRadio.ser";
inline constexpr char kStoredStationList[] = "QivRadio.rad";
inline constexpr char kRadioSettingsFile[] = "QivRadio.ini";
inline constexpr char kRadioPack[] = "QivRadio02.rcc";

// The station that plays when nothing is stored, with its stream at that address.
RadioSettings defaultRadioSettings(std::string defaultStream);

// TRadio: whether the radio can be used, its station and switches, and the one player of its
// streams. A silent radio (demo runs) never plays; a stream that fails stays silent too.
class TRadio : public QObject {
public:
    TRadio(std::string defaultStream, bool silent, QObject* parent = nullptr);
    ~TRadio() override;

    // Decides CanUse: the pack was found and the station list is there: downloaded from the
    // service into QivRadio.ser when `listFromServer`, else QivRadio.rad in the data folder or
    // its parent. A list without a single good station counts as missing. When usable, the
    // stored station and switches are read; otherwise the radio is off.
    void initRadio(bool packFound, bool listFromServer, ServiceClient& client, const QString& dataFolder);

    bool canUse() const { return canUse_; }
    const RadioSettings& settings() const { return settings_; }
    const std::vector<RadioStation>& stations() const { return stations_; }

    // Plays the station when the stored radio is on (the program's start).
    void startIfOn();
    // Switches the radio on (its station's stream plays at its volume) or off. Nothing when the
    // radio cannot be used.
    void toggleRadio();
    // The station of that identifier (the last matching line); an identifier no line has keeps
    // its name and address but shows the unknown logo. A radio that is on plays the new stream.
    void selectStation(std::string_view id);
    // One step of the volume buttons (+10 or -10), held within 0 to 100, heard at once.
    void setRadioVolume(int step);
    // The country filter the radio window shows, 0 to 27.
    void setCountryFilter(int index);

    // Stops the stream (at exit, before the settings are saved).
    void stop();
    // Writes QivRadio.ini; false when it cannot be written. A radio that cannot be used keeps
    // whatever file there is.
    bool saveRadio() const;

    // The player of the streams; null for a silent radio.
    const QMediaPlayer* player() const { return player_.get(); }
    // Called after the station or a switch changed, so the pictures and hints follow.
    std::function<void()> onChanged;

private:
    void play();
    void changed();

    RadioSettings defaults_;
    RadioSettings settings_;
    std::vector<RadioStation> stations_;
    QString dataFolder_;
    bool canUse_ = false;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace kirra
