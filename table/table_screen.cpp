/*
 * Drives the game table as a widget: mouse clicks, keys, the two action buttons and the popup menu
 * become actions queued by input(). runPending() runs them one at a time while nothing is busy,
 * and drain() then moves the engine's new effects into the effect player, which animates scene_
 * for paintEvent to draw through TablePainter. Effects the player cannot show come back through
 * outside(), which turns them into callbacks, dialogs, timers or GIF recording. The computer's
 * move and the hint are searched on worker threads from copied game states, and their results
 * return to the GUI thread. busy() joins animation, a running search and an action in progress,
 * and it gates both the queue and tick().
 */
#include "table_screen.h"

#include <QDate>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrent>

#include "about_window.h"
#include "contract_dialog.h"
#include "cursors.h"
#include "hand_layout.h"
#include "keyboard_play.h"
#include "message_box.h"
#include "pictures.h"
#include "rules_window.h"
#include "sound_player.h"
#include "speed_dialog.h"
#include "table_hint.h"
#include "table_painter.h"
#include "text_fit.h"

namespace kirra {

namespace {

// How long the previous trick stays on the table after a click on the own board or the L key,
// before the single-shot timer hides it.
constexpr int kLastTrickMs = 2000;

}  // namespace

// The player gets three hooks: effects it cannot show go to outside(), sounds play by id, and the
// third returns how long to wait for a sound. The hint seed comes from the clock, so hints vary
// between runs.
TableScreen::TableScreen(Engine& engine, FlowController& flow, Computer& computer, Pictures& pictures,
                         SoundPlayer& sounds, WindowOptions options, QWidget* parent)
    : QWidget(parent),
      engine_(engine),
      flow_(flow),
      computer_(computer),
      pictures_(pictures),
      sounds_(sounds),
      options_(std::move(options)),
      texts_(options_.language),
      fonts_(options_.fonts),
      geometry_(ScaleModel::forWindowSize(1), true),
      player_(
          scene_, [this](const Effect& e) { outside(e); },
          [this](SoundId id) { sounds_.play(soundName(id)); },
          // With sound off nothing plays, so nothing waits either.
          [this](SoundId id) { return sounds_.isEnabled() ? sounds_.lengthMs(soundName(id)) : 0; }),
      chat_(texts_, this),
      button7_(this),
      button8_(this),
      hintSeed_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {
    // Tracking lets mouseMoveEvent update the cursor and tooltip without a pressed button.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    player_.setSpeed(options_.speed);
    player_.setTimeScale(options_.timeScale);
    player_.setTexts(texts_);
    connect(&player_, &EffectPlayer::sceneChanged, this, qOverload<>(&QWidget::update));
    // When animation ends, the buttons are re-enabled and queued input runs; onIdle is told only
    // if that input left nothing busy again.
    connect(&player_, &EffectPlayer::idle, this, [this] {
        refreshButtons();
        runPending();
        if (onIdle && !busy()) onIdle();
    });

    // The buttons take no focus, so arrows, Enter and Space reach keyPressEvent for keyboard play;
    // they stay hidden until a game starts or resumes.
    for (QPushButton* b : {&button7_, &button8_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
    }
    chat_.hide();
    // The own line is echoed with role 1 when this side acts as server, otherwise 2, before it is
    // sent.
    connect(&chat_, &ChatLine::sendChat, this, [this](const QString& text) {
        showChat(actsAsServer(engine_.state().mode) ? 1 : 2, text);
        if (onSendChat) onSendChat(text);
    });
    // Only between two people on a direct link; never at a tournament table.
    connect(&chat_, &ChatLine::opponentViewToggled, this, [this] {
        if (!isNetworkGame(engine_.state().mode)) return;
        scene_.openOpponent = !scene_.openOpponent;
        update();
    });
    layOut();
    // Clicks go through input(), so a press during an animation waits for it to end instead of
    // acting on a table still moving.
    connect(&button7_, &QPushButton::clicked, this, [this] { input([this] { flow_.pressAction(); }); });
    connect(&button8_, &QPushButton::clicked, this, [this] { input([this] { flow_.pressPass(); }); });

    gifTimer_.setInterval(100);
    connect(&gifTimer_, &QTimer::timeout, this, &TableScreen::takeGifFrame);
    // searching_ is cleared before the move is queued, so busy() can be false and input() runs the
    // move at once; a predicted margin, when present, fills the result box.
    connect(&search_, &QFutureWatcher<CardChoice>::finished, this, [this] {
        const CardChoice choice = search_.result();
        searching_ = false;
        scene_.progressPercent = -1;
        if (choice.predictedMargin) scene_.resultBox = choice.predictedMargin;
        setCursor(kirra::cursor("CURARROW"));
        update();
        input([this, choice] { flow_.playComputerCard(choice.slot); });
    });
    connect(&hint_, &QFutureWatcher<CardChoice>::finished, this, [this] {
        // A hint that comes after the position moved on would point at the wrong card.
        if (hintAllowed() && engine_.state().hands[2] == scene_.hands[2]) scene_.hintSlot = hint_.result().slot;
        update();
    });
    // Single shot, because the last trick is shown once per request and showLastTrick() restarts
    // it.
    lastTrickTimer_.setSingleShot(true);
    lastTrickTimer_.setInterval(kLastTrickMs);
    connect(&lastTrickTimer_, &QTimer::timeout, this, &TableScreen::hideLastTrick);
    buildPopupMenu();
}

// The search's progress callback posts back to this widget, so the search is stopped before the
// widget goes away.
TableScreen::~TableScreen() { stopSearch(); }

void TableScreen::setFonts(const TableFonts& fonts) {
    fonts_ = fonts;
    update();
}

// The geometry takes the look's wide flag, so setLook() goes through here to rebuild it when the
// look changes.
void TableScreen::setScale(const ScaleModel& scale) {
    geometry_ = TableGeometry(scale, look_.wide());
    layOut();
    update();
}

void TableScreen::setLook(const TableLook& look) {
    look_ = look;
    setScale(geometry_.scale());
}

// The player gets the geometry as well, since flying and shaking cards are placed in window
// pixels; the chat line takes the info panel's rectangle.
void TableScreen::layOut() {
    const ScaleModel& scale = geometry_.scale();
    player_.setGeometry(geometry_);
    const auto place = [&scale](QPushButton& b, const Rect& r) {
        b.setFont(actionButtonFont(b.font(), scale));
        b.setGeometry(r.left, r.top, r.width, r.height);
    };
    place(button7_, geometry_.action());
    place(button8_, geometry_.pass());
    const Rect chat = geometry_.infoPanel();
    chat_.setGeometry(chat.left, chat.top, chat.width, chat.height);
}

// Shared by a new and a resumed game: the opponent's hand is closed, the last trick forgotten, a
// card back chosen from the weekday and the look's settings, and the chat line shown only for
// remote games.
void TableScreen::prepareGame(GameMode mode) {
    scene_.openOpponent = false;
    scene_.lastTrick = {};
    hideLastTrick();
    look_.back = chooseBackForGame(QDate::currentDate().dayOfWeek(), look_.sameBack, look_.backDesign, backs_);
    chat_.setEnabled(true);
    chat_.setVisible(isRemoteGame(mode));
}

void TableScreen::startGame(const GameSetup& setup) {
    prepareGame(setup.mode);
    // The engine starts first so the seat names exist; drain() then picks up the game's opening
    // effects.
    engine_.beginGame(setup);
    player_.setNames(engine_.state().seatName);
    button7_.show();
    button8_.show();
    drain();
}

void TableScreen::resumeGame(const Effects& picture) {
    const GameState& s = engine_.state();
    prepareGame(s.mode);
    // The scene is cleared and the saved picture shown without animation; phaseBefore_ is set so
    // the next onStep reports from the resumed phase.
    scene_ = TableScene{};
    player_.setNames(s.seatName);
    player_.showAtOnce(picture);
    phaseBefore_ = s.phase;
    button7_.show();
    button8_.show();
    // The timer runs from the start button on, as it did before the game stopped.
    if (onMainTimer) onMainTimer(s.startPending == 2, std::max(1, static_cast<int>(200 * options_.timeScale)));
    // A game stopped after the human declarer discarded asks for the contract again; the zero
    // timer opens the dialog after resuming returns.
    if (s.phase == Phase::Discarded && s.declarer == 2 && !unattended)
        QTimer::singleShot(0, this, [this, ask = fx::AskContract{s.bid, engine_.rules().roundTo5}] { askContract(ask); });
    refreshButtons();
    update();
}

// Any of the three holds input, the idle callback and tick().
bool TableScreen::busy() const { return player_.busy() || searching_ || acting_; }

// Every user and network action enters here so actions run in arrival order.
void TableScreen::input(std::function<void()> action) {
    pending_.push_back(std::move(action));
    runPending();
}

// The loop goes on while nothing is busy: if one action starts an animation, the rest wait for the
// player's idle signal. For example, two quick card clicks: the first card flies, so the second
// runs only after it lands.
void TableScreen::runPending() {
    bool ran = false;
    while (!pending_.empty() && !busy()) {
        auto action = std::move(pending_.front());
        pending_.pop_front();
        // An action may wait for the club's service in a local event loop; what arrives
        // meanwhile (a click, a tick, a peer's move) waits for it to end.
        acting_ = true;
        action();
        acting_ = false;
        drain();
        ran = true;
    }
    // An event that changed nothing on the table leaves the player idle without telling.
    if (ran && !busy() && onIdle) onIdle();
}

// onStep sees the phase before the effects and the effects themselves; any change drops the hint,
// and the keyboard focus is dropped when its slot can no longer be chosen.
void TableScreen::drain() {
    Effects effects = engine_.takeEffects();
    if (onStep) onStep(phaseBefore_, effects);
    phaseBefore_ = engine_.state().phase;
    if (!effects.empty()) {
        scene_.hintSlot = 0;
        const auto slots = keyboardSlots(engine_.state());
        if (std::find(slots.begin(), slots.end(), scene_.focusSlot) == slots.end()) scene_.focusSlot = 0;
        player_.enqueue(std::move(effects));
    }
    refreshButtons();
    update();
}

// The action button prefers A as its letter and the pass button S, avoiding whatever letter the
// action button took.
void TableScreen::refreshButtons() {
    const ActionButtons b = actionButtons(engine_.state());
    // Alt and the underlined letter press a button.
    QChar actionKey;
    button7_.setText(withMnemonic(texts_.caption(b.action), QChar(), u'A', &actionKey));
    button8_.setText(withMnemonic(texts_.caption(b.pass), actionKey, u'S'));
    // Both buttons stay disabled while anything is busy, matching the queue's gate.
    button7_.setEnabled(b.action.enabled && !busy());
    button8_.setEnabled(b.pass.enabled && !busy());
    // The three game items of the popup menu follow whether the table is active.
    for (QAction* item : gameItems_)
        if (item) item->setEnabled(engine_.state().tableActive);
}

// Called on each main timer tick; when the computer's card is due the search starts instead, and
// its move later arrives through input(), so no drain here.
void TableScreen::tick() {
    if (busy()) return;  // the computer's move waits for the table to settle
    if (flow_.computerCardDue()) {
        startComputerSearch();
        return;
    }
    flow_.timerTick();
    drain();
}

// The state is copied so the worker reads a position the GUI thread can change meanwhile; progress
// is posted back queued and ignored once the search has finished, so a late report cannot bring
// back the bar.
void TableScreen::startComputerSearch() {
    searching_ = true;
    scene_.resultBox.reset();
    scene_.progressPercent = 0;
    setCursor(kirra::cursor("CURWAIT"));
    refreshButtons();
    const GameState snapshot = engine_.state();
    search_.setFuture(QtConcurrent::run([this, snapshot] {
        return computer_.chooseCardWithDetails(snapshot, [this](int percent) {
            QMetaObject::invokeMethod(this, [this, percent] {
                if (searching_) scene_.progressPercent = percent;
                update();
            }, Qt::QueuedConnection);
        });
    }));
}

// Dialogs and the menu open through a zero timer, so they start after the player's current step
// returns rather than inside it; unattended skips the contract dialog and confirms without asking.
void TableScreen::outside(const Effect& effect) {
    if (const auto* t = std::get_if<fx::MainTimer>(&effect)) {
        if (onMainTimer) onMainTimer(t->running, std::max(1, static_cast<int>(t->intervalMs * options_.timeScale)));
    } else if (const auto* g = std::get_if<fx::GifRecording>(&effect)) {
        // A GIF records only at scale 1.0 and when the options ask for it; the first frame is
        // taken at once, the rest every 100 ms.
        if (g->start && options_.gif && geometry_.scale().scale() == 1.0) {
            gif_.start();
            takeGifFrame();
            gifTimer_.start();
        } else if (!g->start && gifTimer_.isActive()) {
            finishRecording();
        }
    } else if (const auto* ask = std::get_if<fx::AskContract>(&effect)) {
        if (!unattended) QTimer::singleShot(0, this, [this, a = *ask] { askContract(a); });
    } else if (const auto* c = std::get_if<fx::Confirm>(&effect)) {
        const bool leave = c->kind == fx::Confirm::Kind::LeaveToMenu;
        QTimer::singleShot(0, this, [this, leave] {
            const Word question = leave ? Word::YouWantToLeaveInTheMainMenu : Word::YouWantToLeaveFromGame;
            if (!unattended && !confirm(question)) return;
            input([this, leave] {
                if (leave) flow_.confirmLeave();
                else flow_.confirmClose();
            });
        });
    } else if (std::holds_alternative<fx::HideTable>(effect)) {
        chat_.hide();
        button7_.hide();
        button8_.hide();
    } else if (std::holds_alternative<fx::ShowMenu>(effect)) {
        if (onShowMenu) QTimer::singleShot(0, this, [this] { onShowMenu(); });
    } else if (const auto* d = std::get_if<fx::OpenDialog>(&effect)) {
        if (onOpenDialog) onOpenDialog(d->kind);
    } else if (const auto* m = std::get_if<fx::SendMove>(&effect)) {
        if (onSendMove) onSendMove(m->move);
    } else if (const auto* d = std::get_if<fx::SendDeal>(&effect)) {
        if (onSendDeal) onSendDeal(d->deck, d->rules);
    } else if (std::holds_alternative<fx::CloseConnections>(effect)) {
        if (onCloseConnections) onCloseConnections();
    } else if (std::holds_alternative<fx::RequestNextDeal>(effect) || std::holds_alternative<fx::TournamentResult>(effect) ||
               std::holds_alternative<fx::TournamentTimeOut>(effect) || std::holds_alternative<fx::StopMoveClocks>(effect)) {
        if (onTournamentEffect) onTournamentEffect(effect);
    } else if (std::holds_alternative<fx::CloseProgram>(effect)) {
        if (onCloseProgram) QTimer::singleShot(0, this, [this] { onCloseProgram(); });
    }
}

// The modal dialog returns before the chosen contract is queued, so the contract runs like any
// other input.
void TableScreen::askContract(const fx::AskContract& ask) {
    ContractDialog dialog(ask.bid, ask.roundTo5, texts_, geometry_.scale().scale(), this);
    dialog.exec();
    input([this, contract = dialog.contract()] { flow_.contractChosen(contract); });
}

// Every question carries the warning that unsaved game data is lost.
bool TableScreen::confirm(Word question) {
    const QString text = texts_(question) + "\n" + texts_(Word::AllDatasForWantOfItWillBeLost);
    return askYesNo(this, text, texts_);
}

// Each menu item keeps its Word in its data, so its text is worded again; the player rewords
// bubbles and log lines from their facts.
void TableScreen::setLanguage(Language language) {
    options_.language = language;
    texts_.setLanguage(language);
    // The menu's items keep their rows, so an item whose dialog changed the language survives.
    for (QAction* item : popup_.actions()) item->setText(texts_(static_cast<Word>(item->data().toInt())));
    player_.reword();
    refreshButtons();
    update();
}

void TableScreen::showChat(int role, const QString& text) {
    // The log's lines begin with a marker character it does not show.
    scene_.addLogLine(role == 1 ? kLogServerChat : kLogClientChat, ("s" + text).toStdString());
    sounds_.play("WToMenK");
    update();
}

void TableScreen::noteRefusedMove() {
    // The "!" is again a marker the log drops, leaving the text in olive.
    scene_.addLogLine(kLogNote, ("!" + texts_(Word::TheOpponentsMoveWasRefused)).toStdString());
    update();
}

void TableScreen::setSpeed(int speed) {
    options_.speed = speed;
    player_.setSpeed(speed);
}

// The Word stored in the item lets setLanguage() relabel it later.
QAction* TableScreen::addMenuItem(Word row) {
    QAction* item = popup_.addAction(texts_(row));
    item->setData(static_cast<int>(row));
    return item;
}

// gameItems_ holds the three entries that refreshButtons() enables only while the table is active.
void TableScreen::buildPopupMenu() {
    connect(addMenuItem(Word::Options), &QAction::triggered, this, [this] {
        if (onOptions) onOptions();
    });
    gameItems_[0] = addMenuItem(Word::GeneralScore);
    connect(gameItems_[0], &QAction::triggered, this, [this] {
        if (onGameInformation) onGameInformation();
    });
    gameItems_[1] = addMenuItem(Word::ExitToMenu);
    connect(gameItems_[1], &QAction::triggered, this, [this] { input([this] { flow_.requestLeave(); }); });
    gameItems_[2] = addMenuItem(Word::ChangeName);
    connect(gameItems_[2], &QAction::triggered, this, [this] {
        if (onChangeName) onChangeName();
    });
    // The dialog applies each change as it happens, both here and through onSpeedChanged.
    connect(addMenuItem(Word::Speed), &QAction::triggered, this, [this] {
        SpeedDialog dialog(options_.speed, texts_, geometry_.scale().scale(), this);
        connect(&dialog, &SpeedDialog::speedChanged, this, [this](int speed) {
            setSpeed(speed);
            if (onSpeedChanged) onSpeedChanged(speed);
        });
        dialog.exec();
    });
    connect(addMenuItem(Word::Help), &QAction::triggered, this, [this] {
        RulesWindow(options_.language, texts_, geometry_.scale().scale(), this).exec();
    });
    connect(addMenuItem(Word::About), &QAction::triggered, this, [this] {
        AboutWindow(texts_, geometry_.scale().scale(), this).exec();
    });
    connect(addMenuItem(Word::Radio), &QAction::triggered, this, [this] {
        if (onRadio) onRadio();
    });
    connect(addMenuItem(Word::Chat), &QAction::triggered, this, [this] {
        if (onOpenChat) onOpenChat();
    });
}

// A painter is made on each paint, so it always sees the current geometry, fonts and look.
void TableScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    TablePainter painter(pictures_, geometry_, fonts_, look_);
    painter.paint(p, scene_, texts_(Word::Round), texts_(Word::ExpectationOfTheServer));
}

// The hit band reaches a scaled 14 units above the hand, so raised cards still hit; it returns 0
// outside the band or between cards, otherwise cardAtX's slot for the x offset from the hand's
// left edge.
int TableScreen::handSlotAt(const QPoint& pos) const {
    const Rect r = geometry_.hand(2);
    const int lift = geometry_.scale().S(14);
    if (pos.y() < r.top - lift || pos.y() >= r.bottom()) return 0;
    const auto lefts = geometry_.cardLefts(2, scene_.hands[2].count());
    return cardAtX(lefts, geometry_.card().width, pos.x() - r.left);
}

// Nothing reacts on an inactive table; a left click on the own board shows the last trick, on a
// card it plays or marks it, a right click on a card speaks its name, and elsewhere outside the
// centre it opens the menu.
void TableScreen::mouseReleaseEvent(QMouseEvent* event) {
    if (!engine_.state().tableActive) return;
    if (event->button() == Qt::LeftButton && contains(geometry_.board(2), event->pos())) {
        showLastTrick();
        return;
    }
    const int slot = handSlotAt(event->pos());
    if (event->button() == Qt::LeftButton && slot != 0) {
        if (onCardClicked) onCardClicked(event->pos());
        input([this, slot] { flow_.clickHandSlot(slot); });
    } else if (event->button() == Qt::RightButton && slot != 0) {
        sounds_.playVoice(scene_.hands[2][slot], options_.language, options_.dataFolder);
    } else if (event->button() == Qt::RightButton && !contains(geometry_.centre(), event->pos())) {
        popup_.popup(event->globalPosition().toPoint());
    }
}

// The hand cursor shows only where a click would act: any card when the human declarer holds the
// talon, a marked card while discarding, a legal card in play; while busy no slot counts.
void TableScreen::mouseMoveEvent(QMouseEvent* event) {
    const GameState& s = engine_.state();
    const int slot = busy() ? 0 : handSlotAt(event->pos());
    bool pointing = false;
    if (slot != 0 && s.tableActive) {
        if (s.phase == Phase::TalonTaken && s.declarer == 2) pointing = true;
        if (s.phase == Phase::DiscardMarked) pointing = s.discardSlot[0] == slot || s.discardSlot[1] == slot;
        if (s.phase == Phase::PlaySeat2) pointing = !isIllegalCard(s, 2, slot);
    }
    setCursor(kirra::cursor(searching_ ? "CURWAIT" : pointing ? "CURHAND" : "CURARROW"));
    setToolTip(tableHint(engine_.state(), scene_, geometry_, texts_, event->pos()));
}

// Hints only in a local game off the account profile, at the human's turn to play, with the
// advisor present and startPending at 2.
bool TableScreen::hintAllowed() const {
    const GameState& s = engine_.state();
    return advisor_ && s.tableActive && s.mode == GameMode::Local && s.profileSlot != kAccountProfile &&
           s.phase == Phase::PlaySeat2 && s.startPending == 2;
}

// One hint runs at a time; the worker picks seat 2's card from the copied state with a generator
// seeded from hintSeed_.
void TableScreen::startHint() {
    if (!hintAllowed() || busy() || hint_.isRunning()) return;
    const GameState snapshot = engine_.state();
    // The advisor's knowledge is copied: it hears the next card while the search runs.
    hint_.setFuture(QtConcurrent::run([snapshot, known = advisor_->known(), seed = hintSeed_] {
        Random random(seed);
        return chooseComputerCard(snapshot, 2, known, random);
    }));
}

// Nothing is shown until seats 1 and 2 both have a card in the last trick.
void TableScreen::showLastTrick() {
    if (!engine_.state().tableActive || scene_.lastTrick[1].isEmpty() || scene_.lastTrick[2].isEmpty()) return;
    scene_.showingLastTrick = true;
    lastTrickTimer_.start();
    update();
}

void TableScreen::hideLastTrick() {
    // The timer stops even when nothing is shown, so an earlier timeout cannot cut short a later
    // showing.
    lastTrickTimer_.stop();
    if (!scene_.showingLastTrick) return;
    scene_.showingLastTrick = false;
    update();
}

void TableScreen::moveFocus(int step) {
    // movedFocus steps through the slots keyboard play allows from the current one.
    scene_.focusSlot = movedFocus(keyboardSlots(engine_.state()), scene_.focusSlot, step);
    update();
}

void TableScreen::keyPressEvent(QKeyEvent* event) {
    const auto slots = keyboardSlots(engine_.state());
    const bool focusUsable = std::find(slots.begin(), slots.end(), scene_.focusSlot) != slots.end();
    switch (event->key()) {
    case Qt::Key_Left: moveFocus(-1); break;
    case Qt::Key_Right: moveFocus(+1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Without a usable focused card the key goes to QWidget's own handling.
        if (!focusUsable) return QWidget::keyPressEvent(event);
        input([this, slot = scene_.focusSlot] { flow_.clickHandSlot(slot); });
        break;
    case Qt::Key_L: showLastTrick(); break;
    case Qt::Key_H: startHint(); break;
    // Escape clears the last trick, the hint and the focus together.
    case Qt::Key_Escape:
        hideLastTrick();
        scene_.hintSlot = 0;
        scene_.focusSlot = 0;
        update();
        break;
    default: return QWidget::keyPressEvent(event);
    }
    event->accept();
}

// A recording keeps the window's own size on a dense screen too.
void TableScreen::takeGifFrame() {
    // grab() returns the image at the screen's pixel ratio, so it is scaled back to the widget's
    // size.
    gif_.addFrame(grab().toImage().scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void TableScreen::finishRecording() {
    if (!gifTimer_.isActive()) return;
    gifTimer_.stop();
    scene_.banner = texts_(Word::CreatingAGif).toStdString();
    // repaint() draws the banner at once, before finish runs on this thread; the banner is cleared
    // afterwards.
    repaint();
    gif_.finish(options_.dataFolder, QDateTime::currentDateTime(), 100);
    scene_.banner.clear();
    update();
}

}  // namespace kirra
