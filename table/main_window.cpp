/*
 * Builds the main window from ProgramParts. It stacks the intro, menu and table screens in one
 * layout, drives all three from one timer, and wires the menu's signals and the table's callbacks
 * to the window's actions. Control runs showIntro, then leaveIntro on a key or click, which sizes
 * the window, may resume a journaled game and shows the menu. The table's onShowMenu brings the
 * menu back. Closing during an active game becomes a request to the game flow unless it is
 * confirmed or unattended.
 */
#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QScreen>

#include "intro_screen.h"
#include "message_box.h"
#include "menu_screen.h"
#include "music_player.h"
#include "notice_window.h"
#include "qt_translation.h"

namespace kirra {

namespace {

constexpr int kMenuTickMs = 20;

}  // namespace

// Members are built in the header's declaration order. That puts parts_ first, serviceClient_
// before club_, and account_ before onlineRecords_, so each one passed by reference already
// exists.
MainWindow::MainWindow(ProgramParts parts)
    : parts_(std::move(parts)),
      serviceClient_(parts_.endpoints),
      club_(serviceClient_),
      onlineRecords_(parts_.records, club_, account_),
      chatBoard_(club_, parts_.dataFolder),
      newsWatch_(club_, parts_.dataFolder),
      texts_(parts_.settings.language),
      screens_(new QStackedLayout(this)),
      intro_(new IntroScreen(parts_.pictures, this)),
      menu_(new MenuScreen(parts_.pictures, this)),
      table_(nullptr),
      looks_(parts_.settings, parts_.pictures, parts_.dataFolder,
             [this](const QString& text) { showNotice(this, text, {}, {}, texts_); }),
      fireworks_(parts_.settings, parts_.pictures, parts_.dataFolder) {
    WindowOptions options;
    options.speed = parts_.settings.speed;
    // GIF recording needs both the setting and the settings' permission.
    options.gif = parts_.settings.saveGamesAsGif && parts_.settings.gifRecordingAllowed();
    options.language = parts_.settings.language;
    options.fonts = TableFonts(parts_.settings.fonts);
    options.dataFolder = parts_.dataFolder;
    options.timeScale = parts_.timeScale;
    // The table is built here rather than in the list because it needs the options assembled
    // above.
    table_ = new TableScreen(parts_.engine, parts_.flow, parts_.computer, parts_.pictures, parts_.sounds,
                             options, this);
    table_->setAdvisor(parts_.advisor);
    // The first widget added to an empty stacked layout becomes current, so the intro shows first.
    for (QWidget* screen : {static_cast<QWidget*>(intro_), static_cast<QWidget*>(menu_),
                            static_cast<QWidget*>(table_)})
        screens_->addWidget(screen);
    setWindowTitle(texts_(Word::ProductName));
    // The window keeps the base size until leaveIntro applies the chosen size.
    setFixedSize(ScaleModel::kBaseWidth, ScaleModel::kBaseHeight);

    timer1_.setInterval(kMenuTickMs);
    // One timer serves all three screens; tick picks the current one.
    connect(&timer1_, &QTimer::timeout, this, &MainWindow::tick);
    connect(intro_, &IntroScreen::left, this, &MainWindow::leaveIntro);

    connect(menu_, &MenuScreen::clubRowClicked, this, &MainWindow::openStartDialog);
    connect(menu_, &MenuScreen::newPlayerClicked, this, [this] { openStartDialog(kNewPlayerProfile); });
    connect(menu_, &MenuScreen::topTenClicked, this, &MainWindow::openTopTen);
    connect(menu_, &MenuScreen::optionsClicked, this, &MainWindow::openOptions);
    connect(menu_, &MenuScreen::historyClicked, this, &MainWindow::openHistory);
    connect(menu_, &MenuScreen::modeClicked, this, &MainWindow::toggleViewMode);
    connect(menu_, &MenuScreen::exitClicked, this, &QWidget::close);
    connect(menu_, &MenuScreen::captionClicked, this, &MainWindow::advanceCaptionColour);
    connect(menu_, &MenuScreen::accountClicked, this, &MainWindow::openAccount);
    connect(menu_, &MenuScreen::worldTopTenClicked, this, &MainWindow::openWorldTopTen);
    connect(menu_, &MenuScreen::worldStatsClicked, this, &MainWindow::openWorldStats);
    connect(menu_, &MenuScreen::tournamentClicked, this, &MainWindow::openTournamentTables);

    // While a game runs, the table sets the interval and starts or stops the timer. showIntro and
    // showMenu put the menu interval back.
    table_->onMainTimer = [this](bool running, int intervalMs) {
        timer1_.setInterval(intervalMs);
        if (running) timer1_.start();
        else timer1_.stop();
    };
    if (parts_.journal) parts_.engine.setMoveObserver(parts_.journal);
    table_->onShowMenu = [this] {
        // The game was finished or left: there is nothing to go on with.
        if (parts_.journal) parts_.journal->end();
        showMenu();
        if (onMenuShown) onMenuShown();
    };
    table_->onOpenDialog = [this](fx::OpenDialog::Kind kind) { openGameDialog(kind); };
    table_->onOptions = [this] { openOptions(); };
    table_->onGameInformation = [this] { openGameInformation(); };
    table_->onChangeName = [this] { openChangeName(); };
    // closingConfirmed_ lets closeEvent accept this close instead of turning it into another
    // request.
    table_->onCloseProgram = [this] {
        if (parts_.journal) parts_.journal->end();
        closingConfirmed_ = true;
        close();
    };
    table_->onCardClicked = [this](QPoint at) { fireworks_.cardClicked(table_, at); };
    // Installed on the application, so the fireworks see every widget's events.
    qApp->installEventFilter(&fireworks_);
    table_->onSpeedChanged = [this](int speed) { parts_.settings.speed = speed; };
    parts_.records.onWriteFailure = [this](ClubRecords::WriteFailure failure) { reportWriteFailure(failure); };
    wireNetwork();
    wireTournament();
    wireOnline();
    wireRadio();
    wireCommunity();
}

MainWindow::~MainWindow() = default;

void MainWindow::setUnattended(bool on) {
    unattended_ = on;
    table_->unattended = on;
}

void MainWindow::showScreen(QWidget* screen) {
    screens_->setCurrentWidget(screen);
    screen->setFocus();
    // The music is told whether a screen other than the intro is showing.
    if (parts_.music) parts_.music->setScreenShown(screen != intro_);
}

void MainWindow::showIntro() {
    intro_->showIntro(texts_);
    showScreen(intro_);
    timer1_.setInterval(kMenuTickMs);
    timer1_.start();
}

void MainWindow::leaveIntro() {
    if (screens_->currentWidget() != intro_) return;  // a second key before the menu came
    timer1_.stop();
    showScreen(menu_);
    // Only now does the window take its size from the settings.
    applyWindowSize();
    startRadioIfOn();
    offerResume();
}

bool MainWindow::offerResume() {
    if (!parts_.journal) return false;
    const std::optional<GameJournal> journal = parts_.journal->readLeft();
    if (!journal) return false;
    const std::optional<RebuiltGame> game = rebuildGame(*journal, &parts_.computer);
    // A journal that cannot be rebuilt is set aside without asking the player.
    if (!game) {
        parts_.journal->setAside();
        return false;
    }
    // The records take the journal's start before the question, so both answers below act on it.
    parts_.records.resume(journal->start);
    const QString question = texts_(Word::ContinueInterruptedGame).arg(QString::fromStdString(journal->start.member.name));
    if (!askYesNo(this, question, texts_)) {
        // As a game left by its exit: the member gives up the club slot.
        parts_.records.removeMember(game->state);
        parts_.journal->end();
        showMenu();
        return false;
    }
    // The game's own rules replace the settings' rules before the engine resumes it.
    parts_.settings.rules = game->rules;
    parts_.engine.resumeGame(game->state);
    chooseComputerLevel(game->state.mode, game->state.profileSlot);
    parts_.journal->resume();
    showScreen(table_);
    if (onGameBegun) onGameBegun();
    table_->resumeGame(game->picture);
    return true;
}

void MainWindow::showMenu() {
    MenuState state;
    state.scale = scale();
    state.fullScreen = parts_.settings.windowSize == 2;
    state.language = parts_.settings.language;
    state.dataFolder = parts_.dataFolder;
    state.menuDesign = parts_.settings.menuDesign;
    state.captionColour = parts_.settings.captionColour;
    state.clubViewMode = parts_.settings.clubViewMode;
    state.netGame = parts_.settings.netGame;
    state.gifAnimation = parts_.settings.gifAnimation;
    state.members = parts_.records.club(clubKind()).members;
    state.accountRow = accountRow();
    // Remembers whether the menu's fifth row is the account.
    accountRowShown_ = state.accountRow.has_value();
    state.loggedIn = account_.loggedIn();
    state.accountState = account_.state;
    state.fonts = TableFonts(parts_.settings.fonts);
    menu_->showMenuScreen(state);
    showCommunityMarkers();
    showScreen(menu_);
    timer1_.setInterval(kMenuTickMs);
    timer1_.start();
}

void MainWindow::tick() {
    // Any current widget other than the intro or the menu is treated as the table.
    if (screens_->currentWidget() == intro_) intro_->introTick();
    else if (screens_->currentWidget() == menu_) menu_->menuTick(QDateTime::currentDateTime());
    else table_->tick();
}

ClubKind MainWindow::clubKind() const { return parts_.settings.netGame ? ClubKind::Network : ClubKind::Local; }

// Window size 2 is the whole screen; 1, 3, 4 and 5 are fixed sizes.
ScaleModel MainWindow::scale() const {
    // Full screen takes the screen's size; without a screen it falls through to the fixed sizes.
    if (parts_.settings.windowSize == 2 && screen()) {
        const QSize s = screen()->size();
        return ScaleModel(s.width(), s.height());
    }
    constexpr QSize clientSize[] = {{760, 500}, {760, 500}, {990, 650}, {1290, 850}, {1520, 1000}};
    // Out-of-range values are clamped: 0 gives 760 x 500 and 9 gives 1520 x 1000. Size 2 reaching
    // here also gives 760 x 500.
    const QSize size = clientSize[std::clamp(parts_.settings.windowSize, 1, 5) - 1];
    return ScaleModel(size.width(), size.height());
}

void MainWindow::applyWindowSize() {
    const ScaleModel s = scale();
    if (parts_.settings.windowSize == 2) {
        // The fixed-size limits are lifted so the window can grow to the whole screen.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (isVisible()) showFullScreen();
    } else {
        setFixedSize(s.clientWidth(), s.clientHeight());
        if (isVisible() && isFullScreen()) showNormal();
    }
    applyLooks();
    table_->setScale(s);
    // The menu is laid out again for the new scale.
    if (screens_->currentWidget() == menu_) showMenu();
}

void MainWindow::applyLooks() {
    looks_.validate();
    table_->setLook(looks_.look());
}

void MainWindow::relabel() {
    // The program's texts and Qt's own strings both switch before the caption and the table are
    // relabelled.
    texts_.setLanguage(parts_.settings.language);
    installQtTranslation(parts_.settings.language);
    setWindowTitle(texts_(Word::ProductName));
    table_->setLanguage(parts_.settings.language);
    if (screens_->currentWidget() == menu_) showMenu();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An active game closes only when the close is confirmed or unattended; otherwise the close
    // becomes the flow's request and the window stays open.
    if (parts_.engine.state().tableActive && !closingConfirmed_ && !unattended_) {
        event->ignore();
        table_->input([this] { parts_.flow.requestClose(); });
        return;
    }
    // The search, recording, timers and radio are stopped before the window goes.
    table_->stopSearch();
    table_->finishRecording();
    timer1_.stop();
    stopRadio();
    communityTimer_.stop();
    event->accept();
}

}  // namespace kirra
