#pragma once

#include <QFutureWatcher>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "ai/card_choice.h"
#include "ai/computer.h"
#include "card_looks.h"
#include "effect_player.h"
#include "engine/flow_controller.h"
#include "chat_line.h"
#include "gif_recorder.h"
#include "qiv_cards_button.h"
#include "table_fonts.h"
#include "table_geometry.h"
#include "table_scene.h"
#include "texts.h"

namespace kirra {

class Pictures;
class SoundPlayer;

// What the table needs to know of the settings.
struct WindowOptions {
    int speed = 4;
    bool gif = false;
    Language language = Language::English;
    TableFonts fonts;
    QString dataFolder;
    double timeScale = 1.0;  // below 1 the game's clock runs fast (the demo)
};

// The game table with its two action buttons and popup menu. Every event goes through the flow
// controller; the engine's effects are played by the effect player, and events arriving
// meanwhile wait their turn. The main window owns the main timer and forwards its ticks.
class TableScreen : public QWidget {
    Q_OBJECT
public:
    TableScreen(Engine& engine, FlowController& flow, Computer& computer, Pictures& pictures,
                SoundPlayer& sounds, WindowOptions options, QWidget* parent = nullptr);
    ~TableScreen() override;

    // A game whose mode and profile the menu's dialogs have decided.
    void startGame(const GameSetup& setup);
    // A game the engine took over from its journal goes on where it stopped; the picture is what
    // its moves showed.
    void resumeGame(const Effects& picture);
    // The main timer's tick while the table is shown.
    void tick();

    // After every engine step: the phase before it and what it did (the deal records).
    std::function<void(Phase before, const Effects& effects)> onStep;
    // Played after every effect batch is drained; the demo drives the local seat from here.
    std::function<void()> onIdle;
    // The engine asks for the main timer to run (or stop) at an interval of its clock.
    std::function<void(bool running, int intervalMs)> onMainTimer;
    // A finished or abandoned game goes back to the menu.
    std::function<void()> onShowMenu;
    // The engine opens a window of the end of a game (game information, end of a cycle).
    std::function<void(fx::OpenDialog::Kind)> onOpenDialog;
    // The popup menu's items that open windows of the program.
    std::function<void()> onOptions;
    std::function<void()> onGameInformation;
    std::function<void()> onChangeName;
    std::function<void()> onRadio;  // the popup's "Radio" item
    std::function<void()> onOpenChat;
    // What the engine tells the peer of a network game, and the end of the connection.
    std::function<void(const PeerMove&)> onSendMove;
    std::function<void(const Deck&, const Rules&)> onSendDeal;
    std::function<void()> onCloseConnections;
    // What a tournament game asks of the game server's link and the move clock.
    std::function<void(const Effect&)> onTournamentEffect;
    // The player sent a line of the chat.
    std::function<void(const QString&)> onSendChat;
    // The player confirmed closing the program during a game.
    std::function<void()> onCloseProgram;
    // The player clicked a card of the hand at that point.
    std::function<void(QPoint)> onCardClicked;
    // Called when the player sets the flight speed.
    std::function<void(int)> onSpeedChanged;
    // Whether questions (contract, confirmations) are answered by someone else (the demo).
    bool unattended = false;

    const GameState& state() const { return engine_.state(); }
    const TableScene& scene() const { return scene_; }
    const TableGeometry& geometry() const { return geometry_; }
    bool busy() const;
    // Runs a game event now, or after the events and effects before it.
    void input(std::function<void()> action);
    QPushButton* actionButton() { return &button7_; }
    QPushButton* passButton() { return &button8_; }
    QMenu* popupMenu() { return &popup_; }
    // Waits for a running search of the computer's card or a hint, so the window may close.
    void stopSearch() {
        search_.waitForFinished();
        hint_.waitForFinished();
    }
    // The computer player that knows what the own seat knows; the hint asks it. None: no hints.
    void setAdvisor(const Computer* advisor) { advisor_ = advisor; }
    // Each position's hint samples the unseen cards from this seed.
    void setHintSeed(std::uint64_t seed) { hintSeed_ = seed; }
    // Whether a hint may be asked now: the own turn in a game against the computer that counts
    // for no account.
    bool hintAllowed() const;
    // The previous trick's cards lie on the table for a moment.
    void showLastTrick();
    // Finishes a running deal recording.
    void finishRecording();

    // A chat line in the message log, in the colour of the sender's role (1 server, 2 client).
    void showChat(int role, const QString& text);
    // A line in the message log: a move of the peer that did not fit the game was dropped.
    void noteRefusedMove();
    // The peer is gone: nothing can be said to it any more.
    void closeChat() { chat_.setEnabled(false); }
    ChatLine& chatLine() { return chat_; }

    // Re-labels the buttons and the popup menu and redraws the table in another language.
    void setLanguage(Language language);
    void setSpeed(int speed);
    void setFonts(const TableFonts& fonts);
    // Lays the table out for another window size at once.
    void setScale(const ScaleModel& scale);
    // Cards, backs and cloth of other designs, at once; the card size follows the face design.
    void setLook(const TableLook& look);
    const TableLook& look() const { return look_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void drain();
    void layOut();
    void runPending();
    void outside(const Effect& effect);
    void prepareGame(GameMode mode);
    void startComputerSearch();
    void refreshButtons();
    void askContract(const fx::AskContract& ask);
    bool confirm(Word question);
    void buildPopupMenu();
    QAction* addMenuItem(Word row);
    int handSlotAt(const QPoint& pos) const;
    void moveFocus(int step);
    void startHint();
    void hideLastTrick();
    void takeGifFrame();

    Engine& engine_;
    FlowController& flow_;
    Computer& computer_;
    Pictures& pictures_;
    SoundPlayer& sounds_;
    WindowOptions options_;
    Texts texts_;
    TableFonts fonts_;
    TableScene scene_;
    TableLook look_;
    Random backs_ = Random::fromEntropy();  // the back of each new game
    TableGeometry geometry_;
    EffectPlayer player_;
    ChatLine chat_;
    TQivCardsButton button7_;
    TQivCardsButton button8_;
    QTimer gifTimer_;
    GifRecorder gif_;
    QMenu popup_;
    std::array<QAction*, 3> gameItems_{};  // general score, exit to menu, change name: only during a game
    std::deque<std::function<void()>> pending_;
    QFutureWatcher<CardChoice> search_;
    bool searching_ = false;
    const Computer* advisor_ = nullptr;
    std::uint64_t hintSeed_;
    QFutureWatcher<CardChoice> hint_;
    QTimer lastTrickTimer_;
    bool acting_ = false;  // an input action is running
    Phase phaseBefore_ = Phase::NoGame;
};

}  // namespace kirra
