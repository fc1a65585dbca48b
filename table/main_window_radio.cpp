// The main window's radio and music: the menu's radio picture and music buttons, the radio window.
#include "main_window.h"
#include "intro_screen.h"
#include "menu_screen.h"
#include "notice_window.h"
#include "online/media_playlist.h"
#include "online/radio.h"
#include "radio_window.h"

namespace kirra {

// The radio and the playlist call back on change, so the menu's pictures follow their state
// without polling.
void MainWindow::wireRadio() {
    if (parts_.radio) parts_.radio->onChanged = [this] { showRadioState(); };
    if (parts_.playlist) parts_.playlist->onChanged = [this] { showMusicState(); };
    // A plain click toggles the radio; the window request and the table's radio button open the
    // radio window.
    connect(menu_, &MenuScreen::radioToggled, this, [this] { radioClicked(false); });
    connect(menu_, &MenuScreen::radioWindowAsked, this, [this] { radioClicked(true); });
    connect(menu_, &MenuScreen::musicPlayPauseClicked, this, [this] {
        if (parts_.playlist) parts_.playlist->playPause();
    });
    connect(menu_, &MenuScreen::musicNextClicked, this, [this] {
        if (parts_.playlist) parts_.playlist->next();
    });
    connect(menu_, &MenuScreen::musicVolumeClicked, this, [this](int x) {
        if (parts_.playlist) parts_.playlist->volumeClick(x);
    });
    table_->onRadio = [this] { radioClicked(true); };
}

void MainWindow::prepareRadio() {
    if (!parts_.radio) return;
    // The radio is set up from the radio pack and the station list, which comes from the server or
    // from the stored file according to radioListFromServer.
    parts_.radio->initRadio(addRadioPack(parts_.pictures, parts_.dataFolder), parts_.settings.radioListFromServer,
                            serviceClient_, parts_.dataFolder);
    // The intro may already be gone: the radio that was on at the last exit plays again.
    if (screens_->currentWidget() != intro_) startRadioIfOn();
    // The menu is updated even when the radio did not start, so it shows whether the radio can be
    // used.
    showRadioState();
}

void MainWindow::loadMusic() {
    if (!parts_.playlist) return;
    parts_.playlist->loadPlaylist(serviceClient_);
    showMusicState();
}

void MainWindow::startRadioIfOn() {
    if (parts_.radio) parts_.radio->startIfOn();
}

void MainWindow::showRadioState() {
    // Without a radio object the default face is shown unchanged.
    RadioFace face;
    if (parts_.radio) {
        const TRadio& radio = *parts_.radio;
        face.canUse = radio.canUse();
        face.on = radio.settings().enabled;
        // A usable radio shows its station name as the hint; otherwise the hint names the files
        // that could not be found.
        face.hint = face.canUse ? texts_(Word::QivInternetRadio) + ": " + QString::fromStdString(radio.settings().name)
                                : radioMissingText();
    }
    menu_->showRadio(face);
}

void MainWindow::showMusicState() {
    MusicFace face;
    if (parts_.playlist) {
        face.available = parts_.playlist->available();
        face.playing = parts_.playlist->playing();
        face.trackHint = parts_.playlist->trackHint();
    }
    menu_->showMusic(face);
}

QString MainWindow::radioMissingText() const {
    return texts_(Word::CantFind) + kStoredStationList + " + " + kRadioPack;
}

void MainWindow::radioClicked(bool window) {
    // Clicks do nothing without a radio; an unusable radio only shows the notice.
    if (!parts_.radio) return;
    if (!parts_.radio->canUse()) {
        showNotice(this, radioMissingText(), {}, {}, texts_);
        return;
    }
    if (window) openRadioWindow();
    else parts_.radio->toggleRadio();
}

void MainWindow::openRadioWindow() {
    RadioWindow window(*parts_.radio, parts_.pictures, texts_, scale().scale(), this);
    // showDialog closes the window at once in unattended runs.
    showDialog(window);
}

void MainWindow::stopRadio() {
    // The playlist stops even without a radio; a failed save of the radio settings is only logged.
    if (parts_.playlist) parts_.playlist->stop();
    if (!parts_.radio) return;
    parts_.radio->stop();
    if (!parts_.radio->saveRadio())
        qWarning("kirra: cannot write %s", kRadioSettingsFile);
}

}  // namespace kirra
