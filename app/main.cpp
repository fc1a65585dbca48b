// Kirra: the composition root. Wires the engine, the computer player and the window together.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include "ai/autopilot.h"
#include "ai/both_seats.h"
#include "ai/computer.h"
#include "table/fonts.h"
#include "table/main_window.h"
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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kirra");
    QCommandLineParser cli;
    cli.setApplicationDescription("Kirra, a two-player card game with an auction");
    cli.addHelpOption();
    const QCommandLineOption sizeOption("window-size", "Window size 1 to 5 (5: full screen).", "N", "1");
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

    Random dealing = Random::fromEntropy();
    Random computerRandom = Random::fromEntropy();
    Random localRandom = Random::fromEntropy();
    ShuffledDecks decks(dealing);
    FixedOptions engineOptions(Rules{}, !cli.isSet(noFlyOption));
    Engine engine(decks, engineOptions);
    Computer computer(1, computerRandom, engineOptions);
    Computer localComputer(2, localRandom, engineOptions);
    BothSeats bothSeats(computer, localComputer);
    engine.setComputer(demo ? static_cast<ComputerPlayer*>(&bothSeats) : &computer);
    FlowController flow(engine);
    Autopilot autopilot(engine, flow, localComputer);

    Pictures pictures;
    SoundPlayer sounds;
    sounds.setEnabled(!cli.isSet(muteOption) && !demo);

    WindowOptions options;
    options.windowSize = std::clamp(cli.value(sizeOption).toInt(), 1, 5);
    options.gif = cli.isSet(gifOption);
    options.dataFolder = dataFolder(cli.value(dataOption));
    if (demo) {
        options.speed = 6;
        options.timeScale = 0.01;
    }
    MainWindow window(engine, flow, computer, engineOptions, pictures, sounds, options);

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
    return rc;
}
