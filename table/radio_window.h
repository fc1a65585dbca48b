#pragma once

#include <QDialog>

#include <string_view>
#include <vector>

#include "online/station_list.h"
#include "texts.h"

class QLabel;
class QListWidget;

namespace kirra {

class Pictures;
class TRadio;
class PicturePad;

// Registers the radio pack with the pictures; false when it is missing or lacks the window's pictures.
bool addRadioPack(Pictures& pictures, const QString& dataFolder);

// Which row of a country's station list the radio window selects: the stored station's name, or
// else the first station, which is then applied. A country without stations selects nothing and
// keeps the stored station.
struct StationChoice {
    int row = -1;
    bool apply = false;
};
StationChoice chooseStation(const std::vector<RadioStation>& shown, std::string_view storedName);

// The radio window "Radio", drawn from the radio pack: the country filters with their flags, the
// stations of the chosen country, the station's logo, the power button and the volume with its
// 0 to 10 scale. Choosing a country reloads the stations; choosing a station selects it.
class RadioWindow : public QDialog {
public:
    // scale: the window's common scale, which the dialog grows with. The radio pack must be
    // registered with the pictures.
    RadioWindow(TRadio& radio, Pictures& pictures, const Texts& texts, double scale, QWidget* parent = nullptr);
    ~RadioWindow() override;

    QListWidget* countries() const { return countries_; }
    QListWidget* stationList() const { return stations_; }
    PicturePad* powerButton() const { return power_; }
    PicturePad* volumeButtons() const { return volume_; }
    // The station identifiers of the list's rows.
    const std::vector<RadioStation>& shownStations() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void loadStations(int filter);
    void showStation();
    QImage packImage(const char* name, int width, int height) const;

    TRadio& radio_;
    Pictures& pictures_;
    const Texts& texts_;
    double scale_;
    QListWidget* countries_;
    QListWidget* stations_;
    QLabel* logo_;
    QLabel* name_;
    PicturePad* power_;
    PicturePad* volume_;
    std::vector<RadioStation> shown_;
};

}  // namespace kirra
