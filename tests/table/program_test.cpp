// The whole program as a player meets it: the menu, the start dialog, a game, the windows at its
// end, and the club and history files left behind.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ai/autopilot.h"
#include "ai/both_seats.h"
#include "data/club_file_io.h"
#include "data/game_journal_file.h"
#include "data/history_file_io.h"
#include "table/end_of_game_window.h"
#include "table/game_info_window.h"
#include "table/main_window.h"
#include "table/menu_screen.h"
#include "table/pictures.h"
#include "table/sound_player.h"
#include "table/start_dialog.h"
#include "table/world_top_ten_submission.h"

using namespace kirra;

namespace {

// A club whose first member has played 24 games: the next game ends a cycle.
ClubFile clubWithAnna() {
    // Starts from the installation club and replaces its first two member slots. Anna's 24 games
    // and cycle score of 40 make her next game number 25. Boris has 3 games and an empty password,
    // which is what the leaving tests type.
    ClubFile club = installationClub();
    club.members[0] = ClubMember{.name = "Anna", .rating = 0.5, .games = 24, .cycleScore = 40, .password = "ab"};
    club.members[1] = ClubMember{.name = "Boris", .rating = 0.25, .games = 3, .cycleScore = -20, .password = ""};
    return club;
}

// The program's wiring over a data folder, with a fast clock; the computer plays seat 2 too.
struct Program {
    // Shared, so a second Program can reopen the same folder after the first is destroyed;
    // QTemporaryDir removes the folder only when its last owner goes.
    std::shared_ptr<QTemporaryDir> folder;
    Settings settings;
    // Members are built in declaration order and many take references to those above them, so the
    // order must stay; records and journal read folder, which is therefore declared first.
    Random dealing{5}, random1{1}, random2{2};
    ShuffledDecks decks{dealing};
    SettingsEngineOptions options{settings};
    Engine engine{decks, options};
    Computer computer{1, random1, options};
    Computer local{2, random2, options};
    BothSeats both{computer, local};
    FlowController flow{engine};
    Autopilot autopilot{engine, flow, local};
    Pictures pictures;
    SoundPlayer sounds;
    ClubRecords records{folder->path()};
    GameJournalFile journal{folder->path()};
    std::unique_ptr<MainWindow> window;

    // A first start, or a start again over the folder of one that stopped.
    explicit Program(std::shared_ptr<QTemporaryDir> existing = {})
        : folder(existing ? existing : std::make_shared<QTemporaryDir>()) {
        settings.flyCards = false;
        // Club files are written only when the folder has none, so a restart keeps what the
        // previous Program left, which the crash tests rely on.
        if (!QFile::exists(folder->path() + "/Kirra.clb")) {
            writeClubFile(folder->path() + "/Kirra.clb", clubWithAnna());
            writeClubFile(folder->path() + "/Kirra.net", installationClub());
        }
        // A true result from open ends the whole run through qFatal.
        if (records.open()) qFatal("the club files did not open");
        // The engine gets the two-seat computer and the records before the window is built over
        // them.
        engine.setComputer(&both);
        engine.setRecords(&records);
        sounds.setEnabled(false);
        ProgramParts parts{engine, flow, computer, pictures, sounds, settings, records, folder->path(), 0.01};
        parts.journal = &journal;
        window = std::make_unique<MainWindow>(std::move(parts));
        window->table().setSpeed(6);
        window->table().unattended = true;  // the autopilot names the contract
        // Whenever the table goes idle, a zero-delay timer returns to the event loop; then, if the
        // table is still not busy, one autopilot step runs through the table's input. The game
        // thus plays itself one step per idle call.
        window->table().onIdle = [this] {
            QTimer::singleShot(0, window.get(), [this] {
                if (!window->table().busy()) window->table().input([this] { autopilot.step(); });
            });
        };
        window->show();
        // The window opens on the menu, where every test begins by clicking a club row.
        window->showMenu();
    }
    // Reads the club back from the file, so tests see what was saved rather than what is held in
    // memory.
    ClubFile clubOnDisk() const { return readClubFile(folder->path() + "/Kirra.clb").club; }
    // In these tests the journal file is present while a game is under way and gone once it ends,
    // is left or is declined.
    bool journaled() const { return QFile::exists(journal.path()); }
    // Boris's game, played by the autopilot until the second deal's third trick waits for him.
    void playIntoBorisGame() {
        // The same idle loop as the constructor's, except that it stops stepping once atBorisMove
        // holds, so the game halts there with no more input.
        window->table().onIdle = [this] {
            QTimer::singleShot(0, window.get(), [this] {
                if (!window->table().busy()) window->table().input([this] {
                    if (!atBorisMove()) autopilot.step();
                });
            });
        };
        // Row 2 is Boris's; no password answer is set, and his password is empty.
        QTest::mouseClick(window->menu().clubRow(2), Qt::LeftButton);
    }
    bool atBorisMove() const {
        const GameState& s = engine.state();
        return s.dealNumber == 2 && s.trickNumber == 3 && s.phase == Phase::PlaySeat2;
    }
    // Also requires an idle table, so the state is settled when a test copies it.
    bool waitsForBoris() const { return !window->table().busy() && atBorisMove(); }
};

// Answers the modal windows as they open, noting which came.
struct Answers {
    // Polls every 10 ms for the active modal window and answers it. Modal dialogs run their own
    // event loop, so the timer still fires while a test is blocked inside one.
    QTimer timer;
    QString password;
    int gameInfos = 0;
    int endOfGames = 0;
    int worldOffers = 0;  // the series offered to the world top ten
    QString endSound;
    bool confirm = true;

    Answers() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { answer(); });
        timer.start();
    }
    // The start dialog gets the password and ok. Game info and end-of-game windows are counted and
    // accepted, with the end window's sound noted first. The world top ten offer is counted and
    // refused.
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* start = qobject_cast<StartDialog*>(modal)) {
            start->findChild<QLineEdit*>("password")->setText(password);
            QTest::mouseClick(start->findChild<QPushButton*>("ok"), Qt::LeftButton);
        } else if (auto* info = qobject_cast<GameInfoWindow*>(modal)) {
            ++gameInfos;
            info->accept();
        } else if (auto* end = qobject_cast<EndOfGameWindow*>(modal)) {
            ++endOfGames;
            endSound = end->soundName();
            end->accept();
        } else if (auto* world = qobject_cast<WorldTopTenSubmission*>(modal)) {
            ++worldOffers;
            world->reject();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const auto wanted = confirm ? QMessageBox::YesRole : QMessageBox::NoRole;
            // With a single button, that button is clicked whatever its role; with several, each
            // button of the wanted role is clicked.
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == wanted || box->buttons().size() == 1) b->click();
        }
    }
};

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The click on Anna's row returns with the table already active on game 25, since the start
    // dialog is answered inside it. The autopilot then plays the whole game, with four minutes
    // allowed, until the menu is shown again.
    void aMemberPlaysACycleEndingGameFromTheMenu() {
        Program p;
        Answers answers;
        answers.password = "ab";
        bool backAtMenu = false;
        p.window->onMenuShown = [&] { backAtMenu = true; };
        QTest::mouseClick(p.window->menu().clubRow(1), Qt::LeftButton);
        QVERIFY(p.engine.state().tableActive);
        QCOMPARE(p.engine.state().gameNumber, 25);
        QVERIFY(QTest::qWaitFor([&] { return backAtMenu; }, 240000));

        QVERIFY(!p.journaled());
        QCOMPARE(answers.gameInfos, 1);
        QCOMPARE(answers.endOfGames, 1);
        QCOMPARE(answers.worldOffers, 1);
        const ClubFile club = p.clubOnDisk();
        const auto anna = std::find_if(club.members.begin(), club.members.end(),
                                       [](const auto& m) { return m && m->name == "Anna"; });
        QVERIFY(anna != club.members.end());
        QCOMPARE((*anna)->games, 25);
        QCOMPARE((*anna)->cycleScore, 0);  // the cycle's score went to the top ten's judgement
        QCOMPARE((*anna)->password, std::string("ab"));
        const int result = p.engine.state().result;
        // The new rating must be what localRating gives from her old 24 games and 0.5 rating, this
        // game's result, and the new count of 25.
        QCOMPARE((*anna)->rating, localRating(24, 0.5, result, 25));
        // lastPlace picks the expected sound: 1 gives WFiBest, above 1 WFiGood, otherwise WFiBads.
        // A place p also means topTen[p - 1] holds 40 plus the result; for example, a result of 12
        // at place 3 puts 52 in topTen[2].
        const int place = p.records.lastPlace();
        QCOMPARE(answers.endSound, QString(place == 1 ? "WFiBest" : place > 1 ? "WFiGood" : "WFiBads"));
        if (place > 0) QCOMPARE(club.topTen[static_cast<std::size_t>(place - 1)].score, 40 + result);

        // Exactly one history file, holding one Local row for Anna with the same result as text.
        const auto files = listHistoryFiles(p.records.historyFolder());
        QCOMPARE(files.size(), std::size_t{1});
        const auto rows = readHistoryFile(p.records.historyFolder(), 1);
        QVERIFY(rows && rows->size() == 1);
        QCOMPARE(rows->front().players, std::string("Anna"));
        QCOMPARE(rows->front().result, std::to_string(result));
        QCOMPARE(rows->front().kind, HistoryKind::Local);
    }

    // The polling timer is stopped, so the start dialog is answered once, 50 ms in, with the wrong
    // password. At 300 ms the refusal box is accepted and the dialog rejected, so the click
    // returns with no game.
    void aWrongPasswordStartsNoGame() {
        Program p;
        Answers answers;
        answers.password = "xy";
        QTimer::singleShot(300, [] {
            // The refusal's message box and then the dialog itself are closed.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
            if (auto* start = qobject_cast<StartDialog*>(QApplication::activeModalWidget())) start->reject();
        });
        answers.timer.stop();
        QTimer::singleShot(50, [&] { answers.answer(); });
        QTest::mouseClick(p.window->menu().clubRow(1), Qt::LeftButton);
        QVERIFY(!p.engine.state().tableActive);
    }

    void leavingARunningGameCostsTheMemberItsSlot() {
        Program p;
        Answers answers;
        answers.password = "";
        p.window->table().onIdle = nullptr;  // nobody plays: the game waits at its start
        p.window->table().unattended = false;  // the question is asked and answered Yes
        QTest::mouseClick(p.window->menu().clubRow(2), Qt::LeftButton);
        QVERIFY(p.engine.state().tableActive);
        QVERIFY(p.journaled());
        // The leave request goes through the table's input like any move; the test then waits for
        // the menu and for row 2 to stop showing Boris.
        p.window->table().input([&] { p.flow.requestLeave(); });
        QVERIFY(QTest::qWaitFor([&] { return p.engine.state().menuActive; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return !p.window->menu().clubRow(2)->text().startsWith("Boris"); }, 10000));
        QVERIFY(!p.journaled());
        // Boris's slot is emptied in the saved club while Anna's stays.
        const ClubFile club = p.clubOnDisk();
        QCOMPARE(club.members[0]->name, std::string("Anna"));
        QVERIFY(!club.members[1]);
    }

    // The first close is answered No, so 200 ms later the window is still shown and the game still
    // running. The second, answered Yes, hides the window, removes the journal and empties Boris's
    // slot.
    void closingTheWindowDuringAGameAsksAndCostsTheSlot() {
        Program p;
        Answers answers;
        p.window->table().onIdle = nullptr;
        p.window->table().unattended = false;
        QTest::mouseClick(p.window->menu().clubRow(2), Qt::LeftButton);
        answers.confirm = false;  // the first question is answered No: the game goes on
        p.window->close();
        QTest::qWait(200);
        QVERIFY(p.window->isVisible());
        QVERIFY(p.engine.state().tableActive);
        answers.confirm = true;
        p.window->close();
        QVERIFY(QTest::qWaitFor([&] { return !p.window->isVisible(); }, 10000));
        QVERIFY(!p.journaled());
        QVERIFY(!p.clubOnDisk().members[1]);
        QCOMPARE(p.clubOnDisk().members[0]->name, std::string("Anna"));
    }

    // The first Program plays Boris's game up to his move in deal 2 and is then destroyed
    // mid-game, leaving the journal and club files in the shared folder. The second Program over
    // that folder offers to resume; answered Yes, the engine state must equal the copy taken at
    // the stop, and the table's hand, board and log must be rebuilt from it.
    void aGameStoppedByACrashGoesOnAfterTheRestart() {
        auto folder = std::make_shared<QTemporaryDir>();
        GameState stopped;
        {
            Program p(folder);
            Answers answers;
            p.playIntoBorisGame();
            QVERIFY(QTest::qWaitFor([&] { return p.waitsForBoris(); }, 60000));
            QVERIFY(p.journaled());
            // Copied only once waitsForBoris holds, so this is the state the journal must bring
            // back.
            stopped = p.engine.state();
        }  // the window goes without a question, as in a crash
        Program p(folder);
        Answers answers;
        answers.confirm = true;
        QVERIFY(p.window->offerResume());
        QVERIFY(p.engine.state() == stopped);
        QCOMPARE(p.window->table().scene().hands[2], stopped.hands[2]);
        // The board's second member for seat 2 must be set and equal to the saved remaining[2].
        QCOMPARE(p.window->table().scene().boards[2].second, std::optional(stopped.remaining[2]));
        QVERIFY(p.window->table().scene().log[3].fact);  // the game's lines are back in the log

        // Played on to its end, the game counts for Boris as any other.
        bool backAtMenu = false;
        p.window->onMenuShown = [&] { backAtMenu = true; };
        p.window->table().onIdle = [&p] {
            QTimer::singleShot(0, p.window.get(), [&p] {
                if (!p.window->table().busy()) p.window->table().input([&p] { p.autopilot.step(); });
            });
        };
        p.window->table().input([&p] { p.autopilot.step(); });
        QVERIFY(QTest::qWaitFor([&] { return backAtMenu; }, 240000));
        QVERIFY(!p.journaled());
        const ClubFile club = p.clubOnDisk();
        const auto boris = std::find_if(club.members.begin(), club.members.end(),
                                        [](const auto& m) { return m && m->name == "Boris"; });
        QVERIFY(boris != club.members.end());
        // Boris had 3 games, so the resumed game, finished, counts as his fourth.
        QCOMPARE((*boris)->games, 4);
    }

    // Declining the resume with No must clear the journal and Boris's slot as leaving does, with
    // no game started.
    void aGameStoppedByACrashAndDeclinedCountsAsLeft() {
        auto folder = std::make_shared<QTemporaryDir>();
        {
            Program p(folder);
            Answers answers;
            p.playIntoBorisGame();
            QVERIFY(QTest::qWaitFor([&] { return p.waitsForBoris(); }, 60000));
        }
        Program p(folder);
        Answers answers;
        answers.confirm = false;
        QVERIFY(!p.window->offerResume());
        QVERIFY(!p.engine.state().tableActive);
        QVERIFY(!p.journaled());
        QVERIFY(!p.clubOnDisk().members[1]);
        QCOMPARE(p.clubOnDisk().members[0]->name, std::string("Anna"));
        QVERIFY(!p.window->offerResume());  // nothing is offered twice
    }

    // A separate 5 ms timer records the text of any message box and presses its first button. The
    // tournament button must be shown, and clicking it must give the login notice and no game.
    void theTournamentDoorAsksForALoginFirst() {
        Program p;
        QString told;
        QTimer answering;
        answering.setInterval(5);
        QObject::connect(&answering, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                box->buttons().front()->click();
            }
        });
        answering.start();
        QVERIFY(p.window->menu().tournamentButton()->isVisible());
        p.window->menu().tournamentButton()->click();
        QCOMPARE(told, QString("Log in to your account!"));
        QVERIFY(!p.engine.state().tableActive);
    }

    // The title is read again after relabel, which picks up the language now in settings.
    void theCaptionFollowsTheLanguage() {
        Program p;
        QCOMPARE(p.window->windowTitle(), QString("Kirra — Card Game"));
        p.settings.language = Language::Russian;
        p.window->relabel();
        QCOMPARE(p.window->windowTitle(), QString("Kirra — карточная игра"));
    }
};

// The offscreen platform is set before QApplication is built, because Qt chooses the platform
// then; windows can then be shown and grabbed without a display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "program_test.moc"
