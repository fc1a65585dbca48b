// Kirra: the composition root. Wires the engine, the computer player and the window together.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include "ai/autopilot.h"
#include "ai/both_seats.h"
#include "ai/computer.h"
#include "data/settings.h"
#include "data/settings_file.h"
#include "table/fonts.h"
#include "table/main_window.h"
#include "table/options_dialog.h"
#include "table/pictures.h"
#include "table/sound_player.h"

namespace {

using namespace kirra;

// The program's own folder: --data-dir, a portable install beside the executable, or the
// user's data location.
QString dataFolder(const QString& given) {
    QString folder = given;
    const QString besideProgram = QCoreApplication::applicationDirPath();
    if (folder.isEmpty() && QFileInfo::exists(besideProgram + "/portable")) folder = besideProgram;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Qiv/Kirra";
    QDir().mkpath(folder);
    return folder;
}

// The settings number full screen 2 and the larger windows 3 to 5; the window numbers its
// fixed sizes 1 to 4 and full screen 5.
int windowSizeOfSetting(int size) {
    constexpr int window[] = {1, 5, 2, 3, 4};
    return window[std::clamp(size, 1, 5) - 1];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kirra");
    QCommandLineParser cli;
    cli.setApplicationDescription("Kirra, a two-player card game with an auction");
    cli.addHelpOption();
    const QCommandLineOption sizeOption("window-size", "Window size 1 to 5 (2: full screen).", "N", "1");
    const QCommandLineOption noFlyOption("no-fly", "Cards appear in place instead of flying.");
    const QCommandLineOption gifOption("gif", "Record every deal as an animated GIF (window size 1).");
    const QCommandLineOption muteOption("mute", "No sounds.");
    const QCommandLineOption demoOption("demo", "Play N games computer against computer, then exit.", "N");
    const QCommandLineOption shotOption("screenshot", "Save the window's picture at exit.", "FILE");
    const QCommandLineOption dataOption("data-dir", "The folder for the program's files.", "DIR");
    cli.addOptions({sizeOption, noFlyOption, gifOption, muteOption, demoOption, shotOption, dataOption});
    cli.process(app);

    const bool demo = cli.isSet(demoOption);
    const int demoGames = cli.value(demoOption).toInt();
    installFontSubstitutes();

    // The settings come first; the command line's switches change them for good, as the
    // options dialog will.
    const QString folder = dataFolder(cli.value(dataOption));
    const std::string settingsPath = (folder + "/Kirra.ini").toStdString();
    Settings settings = readSettingsFile(settingsPath);
    if (cli.isSet(sizeOption)) settings.chooseWindowSize(std::clamp(cli.value(sizeOption).toInt(), 1, 5));
    if (cli.isSet(noFlyOption)) settings.flyCards = false;
    if (cli.isSet(muteOption)) settings.soundOn = false;
    if (cli.isSet(gifOption)) settings.saveGamesAsGif = settings.gifRecordingAllowed();

    Random dealing = Random::fromEntropy();
    Random computerRandom = Random::fromEntropy();
    Random localRandom = Random::fromEntropy();
    ShuffledDecks decks(dealing);
    SettingsEngineOptions engineOptions(settings);
    Engine engine(decks, engineOptions);
    Computer computer(1, computerRandom, engineOptions);
    Computer localComputer(2, localRandom, engineOptions);
    BothSeats bothSeats(computer, localComputer);
    engine.setComputer(demo ? static_cast<ComputerPlayer*>(&bothSeats) : &computer);
    FlowController flow(engine);
    Autopilot autopilot(engine, flow, localComputer);

    Pictures pictures;
    SoundPlayer sounds;
    sounds.setEnabled(settings.soundOn && !demo);

    WindowOptions options;
    options.windowSize = windowSizeOfSetting(settings.windowSize);
    options.speed = settings.speed;
    options.gif = settings.saveGamesAsGif && settings.gifRecordingAllowed();
    options.language = settings.language;
    options.fonts = TableFonts(settings.fonts);
    options.dataFolder = folder;
    if (demo) {
        options.speed = 6;
        options.timeScale = 0.01;
    }
    MainWindow window(engine, flow, computer, engineOptions, pictures, sounds, options);
    window.onSpeedChanged = [&](int speed) { settings.speed = speed; };
    // The dialog edits the settings in place; a new window size and GIF recording take effect at
    // the next start.
    window.onOptions = [&] {
        OptionsDialog dialog(settings, pictures, folder, &window);
        QObject::connect(&dialog, &OptionsDialog::languageChanged, &window, &MainWindow::setLanguage);
        QObject::connect(&dialog, &OptionsDialog::speedChanged, &window, &MainWindow::setSpeed);
        QObject::connect(&dialog, &OptionsDialog::fontsChanged, &window,
                         [&] { window.setFonts(TableFonts(settings.fonts)); });
        QObject::connect(&dialog, &OptionsDialog::windowSizeChanged, &window,
                         [&](int size) { window.applyWindowSize(windowSizeOfSetting(size)); });
        QObject::connect(&dialog, &OptionsDialog::soundChanged, &window, [&](bool on) { sounds.setEnabled(on && !demo); });
        dialog.exec();
    };

    int gamesPlayed = 0;
    if (demo) {
        window.unattended = true;
        window.onIdle = [&] {
            QTimer::singleShot(0, &window, [&] {
                if (!window.busy()) window.input([&] { autopilot.step(); });
            });
        };
        window.onGameFinished = [&] {
            if (++gamesPlayed < demoGames) window.startLocalGame("Mr.X");
            else window.close();
        };
    } else {
        window.onGameFinished = [&] { window.startLocalGame("Mr.X"); };
    }

    if (options.windowSize == 5) window.showFullScreen();
    else window.show();
    if (demo && demoGames <= 0) QTimer::singleShot(0, &window, &QWidget::close);
    else window.startLocalGame("Mr.X");

    const int rc = app.exec();
    if (cli.isSet(shotOption)) window.grab().save(cli.value(shotOption));
    if (!writeSettingsFile(settingsPath, settings)) {
        const QString message = Texts(settings.language)(Word::CantSaveOptions);
        if (demo) qWarning("%s", qUtf8Printable(message));  // nobody is there to press OK
        else QMessageBox::critical(nullptr, window.windowTitle(), message);
    }
    return rc;
}
