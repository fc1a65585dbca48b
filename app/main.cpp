// Kirra: the composition root. Wires the engine, the computer player and the window together.
#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <fstream>

#include "ai/autopilot.h"
#include "calendar_listing.h"
#include "demo_run.h"
#include "ai/both_seats.h"
#include "ai/computer.h"
#include "data/club_records.h"
#include "data/deal_record_file.h"
#include "data/extra_settings.h"
#include "data/settings.h"
#include "data/settings_file.h"
#include "online/media_playlist.h"
#include "online/radio.h"
#include "online/service_endpoints.h"
#include "online/tournament_requests.h"
#include "res/resource_paths.h"
#include "table/club_endpoints.h"
#include "table/card_looks.h"
#include "table/cp1251_validator.h"
#include "table/replay_screen.h"
#include "table/fonts.h"
#include "table/main_window.h"
#include "table/message_box.h"
#include "table/music_player.h"
#include "table/pictures.h"
#include "table/qiv_cards_button.h"
#include "table/qt_translation.h"
#include "table/sound_player.h"

namespace {

using namespace kirra;

// The program's own folder: --data-dir, a portable install beside the executable, or the
// user's data location.
QString dataFolder(const QString& given) {
    // An explicit --data-dir wins. Next, a file named portable beside the executable makes the
    // executable's folder the data folder. Otherwise the folder is the user's generic data
    // location with Qiv/Kirra appended.
    QString folder = given;
    const QString besideProgram = QCoreApplication::applicationDirPath();
    if (folder.isEmpty() && QFileInfo::exists(besideProgram + "/portable")) folder = besideProgram;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Qiv/Kirra";
    // The folder is created with its parents before it is returned, so later reads and writes can
    // expect it to be there.
    QDir().mkpath(folder);
    return folder;
}

// The message of a club file the program cannot run without.
QString clubFileMessage(const Texts& texts, const ClubRecords::Problem& problem) {
    // Only Missing gets the can't-find text; every other problem kind is reported as an incorrect
    // file.
    const Word row = problem.problem == ClubFileProblem::Missing ? Word::CantFindTheFile : Word::TheIncorrectFile;
    return texts(row) + " \"" + QDir::toNativeSeparators(problem.path) + "\"!";
}

// "--serve PORT": a port to listen on, 0 for one the system picks.
std::optional<DemoRun::Peer> servedPort(const QString& text) {
    bool ok = false;
    const uint port = text.toUInt(&ok);
    // toUInt fails on non-digits, and the upper bound keeps the value inside quint16 before the
    // cast. Port 0 passes, so the system may pick the port.
    if (!ok || port > 65535) return std::nullopt;
    return DemoRun::Peer{.server = true, .host = {}, .port = static_cast<quint16>(port)};
}

// "--join HOST:PORT".
std::optional<DemoRun::Peer> joinedServer(const QString& text) {
    // lastIndexOf splits at the final colon, so the host may itself contain colons. No colon gives
    // -1, which colon <= 0 rejects together with an empty host. For example, "box:5000" gives host
    // box and port 5000, while ":5000" and "box:0" are refused.
    const qsizetype colon = text.lastIndexOf(':');
    bool ok = false;
    const uint port = text.mid(colon + 1).toUInt(&ok);
    if (colon <= 0 || !ok || port == 0 || port > 65535) return std::nullopt;
    return DemoRun::Peer{.server = false, .host = text.left(colon), .port = static_cast<quint16>(port)};
}

// "--service URL": an http or https address with a host.
bool isServiceUrl(const QString& text) {
    // StrictMode marks malformed text invalid rather than correcting it; the host test refuses a
    // valid address that names no host.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

// "--login NICK:PASSWORD".
struct Login {
    std::string nick, password;
};
std::optional<Login> loginOf(const QString& text) {
    // indexOf takes the first colon, so a password may contain colons but a nick may not. A colon
    // at 0 (empty nick) or at the last character (empty password) is refused. For example,
    // "nick:pa:ss" gives nick "nick" and password "pa:ss".
    const qsizetype colon = text.indexOf(':');
    if (colon <= 0 || colon == text.size() - 1) return std::nullopt;
    return Login{text.left(colon).toStdString(), text.mid(colon + 1).toStdString()};
}

// A switch that cannot be followed: one line on standard error and a failed exit.
int refuse(const char* reason) {
    // Exit code 2 marks a command-line usage error, the same code printCalendar returns for
    // unusable dates.
    qCritical("kirra: %s", reason);
    return 2;
}

// A headless run tells on standard error; a player gets a message box.
void tell(bool headless, QMessageBox::Icon icon, const QString& message, const Texts& texts) {
    // In a headless run the message goes to the log as a warning whatever the icon; otherwise a
    // modal box with that icon is shown without a parent.
    if (headless) qWarning("%s", qUtf8Printable(message));
    else tellModally(nullptr, icon, message, texts);
}

// "--replay FILE": the recorded deals in a window of their own, or (with --screenshot) its
// picture after the given steps.
int replayDeals(const QString& path, const QString& dealText, const QString& stepsText, const QString& shot,
                Settings& settings, const QString& folder) {
    // Both numbers are checked before one shared refusal. An empty --deal means the first deal and
    // an empty --replay-steps means no steps. ok is reused: each toInt overwrites it, and it is
    // folded into numbers right after.
    bool numbers = true, ok = true;
    const int deal = dealText.isEmpty() ? 1 : dealText.toInt(&ok);
    numbers = numbers && ok && deal >= 1;
    const int steps = stepsText.isEmpty() ? 0 : stepsText.toInt(&ok);
    numbers = numbers && ok && steps >= 0;
    if (!numbers) return refuse("--deal needs a deal number from 1, --replay-steps a count from 0");
    std::vector<DealRecord> records;
    // The file is read as JSON Lines: blank lines are skipped and any unreadable line refuses the
    // whole file. A file that cannot be opened yields an empty record list, which is then left to
    // DealReplay::build.
    std::ifstream in(path.toStdString());
    for (std::string line; in && std::getline(in, line);) {
        if (line.empty()) continue;
        const auto record = dealRecordFromJson(line);
        if (!record) return refuse("--replay cannot read that file as deal records");
        records.push_back(*record);
    }
    const Texts texts(settings.language);
    auto replay = DealReplay::build(records, texts, settings.playerName);
    if (!replay) return refuse("--replay cannot read that file as deal records");
    // deal counts from 1 here and becomes the 0-based index at showDeal.
    if (deal > replay->dealCount()) return refuse("--deal is beyond the deals of that file");
    Pictures pictures;
    CardLooks looks(settings, pictures, folder, [](const QString& text) { qWarning("%s", qUtf8Printable(text)); });
    looks.validate();
    // The fixed window sizes 1, 3, 4 and 5 by their scale; the full screen is shown as size 1.
    constexpr int scaleOfSize[] = {1, 1, 2, 3, 4};
    ReplayScreen screen(std::move(*replay), pictures, looks.look(), TableFonts(settings.fonts),
                        ScaleModel::forWindowSize(scaleOfSize[std::clamp(settings.windowSize, 1, 5) - 1]), texts);
    screen.showDeal(deal - 1);
    screen.showStep(steps);
    // With --screenshot nothing is shown and no event loop runs. The screen is grabbed straight
    // into the file, and the exit code tells whether the save worked.
    if (!shot.isEmpty()) return screen.grab().save(shot) ? 0 : refuse("--screenshot cannot write that file");
    screen.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // A headless run needs no screen: without one it draws offscreen.
    const bool noScreen = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // Offscreen is forced only when neither DISPLAY nor WAYLAND_DISPLAY is set, no platform was
    // chosen, and some argument starts with --demo, --calendar or --replay. It must be set before
    // QApplication is constructed, because that is when Qt loads the platform plugin.
    if (noScreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        std::any_of(argv + 1, argv + argc, [](const char* a) {
            const std::string_view arg(a);
            return arg.starts_with("--demo") || arg.starts_with("--calendar") || arg.starts_with("--replay");
        }))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kirra");
    // The desktop matches the windows to the installed entry and its icon by this name.
    QGuiApplication::setDesktopFileName("net.kirra.Kirra");
    QApplication::setWindowIcon(QIcon(picturePath("Logo")));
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
    const QCommandLineOption serveOption("serve", "With --demo: host network games on PORT (0: a free one).", "PORT");
    const QCommandLineOption joinOption("join", "With --demo: join the network games of HOST:PORT.", "HOST:PORT");
    const QCommandLineOption recordsOption("records", "Append a record of every deal played to FILE (JSON Lines).", "FILE");
    const QCommandLineOption asOption("as", "With --demo: play for the club member NAME (created when missing).", "NAME");
    const QCommandLineOption serviceOption("service", "The club server at URL for every online service of this run.", "URL");
    const QCommandLineOption loginOption("login", "With --demo: play account games for the club account NICK:PASSWORD.", "NICK:PASSWORD");
    const QCommandLineOption calendarOption("calendar", "Print the calendar of the days FROM to TO (YYYY-MM-DD), then exit.", "FROM");
    const QCommandLineOption replayOption("replay", "Show the deals of a record file step by step (arrow keys).", "FILE");
    const QCommandLineOption dealOption("deal", "With --replay: begin at the N-th deal of the file.", "N");
    const QCommandLineOption replayStepsOption("replay-steps", "With --replay: go K moves into the deal first.", "K");
    const QCommandLineOption tableOption("table", "With --demo and --login: play at table T (1 to 10) of the online tournament.", "T");
    cli.addOptions({tableOption, sizeOption, noFlyOption, gifOption, muteOption, demoOption, shotOption, dataOption, asOption, recordsOption, serveOption, joinOption, serviceOption, loginOption, calendarOption, replayOption, dealOption, replayStepsOption});
    cli.addPositionalArgument("TO", "With --calendar: the last day to print.", "[TO]");
    cli.process(app);
    // The calendar listing leaves before any other switch is checked. Its TO date is the first
    // positional argument; when absent it is an empty string, which printCalendar refuses as an
    // invalid date.
    if (cli.isSet(calendarOption))
        return printCalendar(cli.value(calendarOption), cli.positionalArguments().value(0), dataFolder(cli.value(dataOption)));

    const bool demo = cli.isSet(demoOption);
    bool countGiven = false;
    // toInt sets countGiven only for a number, so --demo without a usable count is refused; 0
    // games passes.
    const int demoGames = cli.value(demoOption).toInt(&countGiven);
    if (demo && (!countGiven || demoGames < 0)) return refuse("--demo needs a number of games, 0 or more");
    const QString demoMember = cli.value(asOption).trimmed();
    if (cli.isSet(asOption) && !demo) return refuse("--as plays for a member in a --demo run only");
    // The name is trimmed first, must fit kMemberNameLength, and must pass isCp1251Text so the
    // club file can hold it.
    if (cli.isSet(asOption) &&
        (demoMember.isEmpty() || demoMember.size() > static_cast<int>(kMemberNameLength) || !isCp1251Text(demoMember)))
        return refuse("--as needs a name of 1 to 20 characters that the club file can hold");
    std::optional<DemoRun::Peer> peer;
    // --serve and --join exclude each other and work only with --demo; peer stays empty for a
    // local demo.
    if (cli.isSet(serveOption) || cli.isSet(joinOption)) {
        if (!demo) return refuse("--serve and --join play network games in a --demo run only");
        if (cli.isSet(serveOption) && cli.isSet(joinOption)) return refuse("a program either serves or joins");
        peer = cli.isSet(serveOption) ? servedPort(cli.value(serveOption)) : joinedServer(cli.value(joinOption));
        if (!peer) return refuse("--serve needs a port 0 to 65535, --join a HOST:PORT with a port 1 to 65535");
    }
    if (cli.isSet(serviceOption) && !isServiceUrl(cli.value(serviceOption)))
        return refuse("--service needs an http:// or https:// address with a host");
    std::optional<Login> login;
    if (cli.isSet(loginOption)) {
        if (!demo) return refuse("--login plays account games in a --demo run only");
        // Account games exclude both network play and playing for an --as member.
        if (peer || cli.isSet(asOption)) return refuse("--login plays account games, not network games or a member's");
        login = loginOf(cli.value(loginOption));
        if (!login) return refuse("--login needs NICK:PASSWORD");
    }
    std::optional<int> tournamentTable;
    if (cli.isSet(tableOption)) {
        bool number = false;
        const int table = cli.value(tableOption).toInt(&number);
        // The table range is checked before the login requirement, so an out-of-range table is
        // reported first.
        if (!number || table < 1 || table > kTournamentTableCount) return refuse("--table needs a table 1 to 10");
        if (!login) return refuse("--table plays tournament games for the club account of --login");
        tournamentTable = table;
    }
    std::optional<DealRecordFile> dealLog;
    // The records file is opened now, so an unwritable path refuses the run before any window
    // exists.
    if (cli.isSet(recordsOption)) {
        dealLog.emplace(cli.value(recordsOption).toStdString());
        if (!dealLog->isOpen()) return refuse("--records cannot write to that file");
    }
    installFontSubstitutes();

    // The settings come first; the command line's switches change them for good, as the
    // options dialog will.
    const QString folder = dataFolder(cli.value(dataOption));
    const std::string settingsPath = (folder + "/Kirra.ini").toStdString();
    Settings settings = readSettingsFile(settingsPath);
    // An out-of-range size is clamped to 1..5 rather than refused; non-numeric text becomes 0 and
    // so size 1.
    if (cli.isSet(sizeOption)) settings.chooseWindowSize(std::clamp(cli.value(sizeOption).toInt(), 1, 5));
    if (cli.isSet(noFlyOption)) settings.flyCards = false;
    if (cli.isSet(muteOption)) settings.soundOn = false;
    // --gif turns recording on only when the settings allow it.
    if (cli.isSet(gifOption)) settings.saveGamesAsGif = settings.gifRecordingAllowed();
    ExtraSettings extraSettings = readExtraSettings(folder);
    installQtTranslation(settings.language);
    // A replay needs the settings and the translation but neither the club files nor the engine,
    // so it leaves here and never writes the settings.
    if (cli.isSet(replayOption))
        return replayDeals(cli.value(replayOption), cli.value(dealOption), cli.value(replayStepsOption),
                           cli.value(shotOption), settings, folder);

    // Both club files must be there and whole; a damaged one is kept for the player to repair,
    // and the settings are not written in such a run.
    ClubRecords records(folder);
    // A problem reported by open ends the run with exit code 1 before the settings are written.
    if (const auto problem = records.open()) {
        tell(demo, QMessageBox::Critical, clubFileMessage(Texts(settings.language), *problem), Texts(settings.language));
        return 1;
    }
    // An unwritable club file only warns, once per file, and the run goes on.
    for (ClubKind kind : {ClubKind::Local, ClubKind::Network}) {
        if (records.writable(kind)) continue;
        const Texts texts(settings.language);
        tell(demo, QMessageBox::Warning,
             texts(Word::TheFile) + QDir::toNativeSeparators(records.path(kind)) + texts(Word::HasIncorrectAttributes),
             texts);
    }
    // A local club file that asks for Russian overrides the chosen language, and the Qt
    // translation is installed again to match. The final settings write then keeps that language.
    if (records.club(ClubKind::Local).asksForRussian()) {
        settings.language = Language::Russian;
        installQtTranslation(settings.language);
    }

    // Three separate generators keep the dealing, seat 1's computer and seat 2's computer on
    // independent sequences.
    Random dealing = Random::fromEntropy();
    Random computerRandom = Random::fromEntropy();
    Random localRandom = Random::fromEntropy();
    ShuffledDecks decks(dealing);
    SettingsEngineOptions engineOptions(settings);
    Engine engine(decks, engineOptions);
    Computer computer(1, computerRandom, engineOptions);
    Computer localComputer(2, localRandom, engineOptions);
    BothSeats bothSeats(computer, localComputer);
    // Both seats' players follow every deal: seat 2's plays the demo and answers the hint.
    engine.setComputer(&bothSeats);
    FlowController flow(engine);
    // The autopilot moves through localComputer, the same player BothSeats holds for seat 2.
    Autopilot autopilot(engine, flow, localComputer);

    TQivCardsButton::setAltStyleForAll(settings.newButtons);
    Pictures pictures;
    SoundPlayer sounds;
    // Sounds are off in a demo whatever the settings say.
    sounds.setEnabled(settings.soundOn && !demo);

    MusicPlayer music(demo);
    ProgramParts parts{engine, flow, computer, pictures, sounds, settings, records, folder, demo ? 0.01 : 1.0, &music,
                       &extraSettings};
    parts.advisor = &localComputer;
    // --service replaces every configured endpoint for this run; otherwise they come from the
    // settings and the extra settings.
    parts.endpoints = cli.isSet(serviceOption) ? endpointsUnder(cli.value(serviceOption).toStdString())
                                               : configuredEndpoints(settings, extraSettings);
    TRadio radio(parts.endpoints.defaultStation, demo);
    TMyMediaPL playlist(demo);
    parts.radio = &radio;
    parts.playlist = &playlist;
    // Without a member or an account to play for, the demo writes no club or history file.
    parts.keepRecords = !demo || !demoMember.isEmpty() || login;
    // The lambda captures settings and settingsPath by reference, so each call writes what the
    // settings hold at that moment. Both outlive the window, which is declared after them.
    parts.saveSettings = [&] { writeSettingsFile(settingsPath, settings); };
    // A demo opens no browser.
    if (!demo) parts.openAddress = [](const QUrl& address) { return QDesktopServices::openUrl(address); };
    // A demo's games are the computer's on both seats: nothing of them is worth going on with.
    GameJournalFile journal(folder);
    // journal is declared outside the if, so it outlives the window that points at it.
    if (!demo) parts.journal = &journal;
    MainWindow window(std::move(parts));
    if (demo) window.table().setSpeed(6);  // for this run only: the settings keep the player's speed

    // The hooks are attached only with --records. They capture dealLog and engine by reference;
    // both are declared before window and so are destroyed after it.
    if (dealLog) {
        window.onGameBegun = [&] { dealLog->gameBegins(); };
        window.table().onStep = [&](Phase before, const Effects& effects) {
            dealLog->observe(before, effects, engine.state(), engine.rules());
        };
    }

    window.show();
    window.showIntro();
    music.setMusicOn(settings.musicOn);
    // startOnline is deferred to the first turn of the event loop, after the window is shown; a
    // demo never starts it.
    if (!demo) QTimer::singleShot(0, &window, [&window] { window.startOnline(); });
    // Login happens before the event loop. A refused login exits with 3, the code DemoRun sets for
    // a run that could not finish.
    if (login) {
        const auto user = window.club().login(login->nick, login->password);
        if (!user) {
            qCritical("kirra: the club service at %s did not log %s in",
                      window.club().endpoints().account.c_str(), login->nick.c_str());
            return 3;
        }
        window.account().user = *user;
        window.account().state = AccountState::LoggedIn;
    }
    std::optional<DemoRun> run;
    if (demo) {
        // Account games are played only for --login without --table; with --table the run takes a
        // tournament seat instead.
        run.emplace(window, autopilot, records, demoGames, demoMember, QString::fromStdString(settings.playerName), peer,
                    login.has_value() && !tournamentTable, tournamentTable);
        // start fails only when the server cannot listen on the given port.
        if (!run->start()) return refuse("--serve cannot listen on that port");
    }

    const int rc = app.exec();
    // A failed demo returns its own code at once: no screenshot is saved and neither settings file
    // is written.
    if (run && run->exitCode() != 0) return run->exitCode();
    // The screenshot is taken after the event loop ends, of the window as it last looked.
    if (cli.isSet(shotOption)) window.grab().save(cli.value(shotOption));
    // A failed settings write is reported but leaves the exit code as the event loop's, and the
    // extra settings are still written.
    if (!writeSettingsFile(settingsPath, settings)) {
        const Texts texts(settings.language);
        tell(demo, QMessageBox::Critical, texts(Word::CantSaveOptions), texts);
    }
    if (!writeExtraSettings(folder, extraSettings))
        qWarning("kirra: cannot write %s", qUtf8Printable(extraSettingsPath(folder)));
    return rc;
}
