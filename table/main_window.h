#pragma once

#include <QFutureWatcher>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

#include "ai/card_choice.h"
#include "ai/computer.h"
#include "effect_player.h"
#include "engine/flow_controller.h"
#include "gif_recorder.h"
#include "table_fonts.h"
#include "table_geometry.h"
#include "table_scene.h"
#include "texts.h"

namespace kirra {

class Pictures;
class SoundPlayer;

// What the window needs to know that the settings will own later.
struct WindowOptions {
    int windowSize = 1;  // 1..4 fixed sizes, 5 full screen
    int speed = 4;
    bool gif = false;
    Language language = Language::English;
    TableFonts fonts;
    QString dataFolder;
    double timeScale = 1.0;  // below 1 the game's clock runs fast (the demo)
};

// TForm1: the game table with its two action buttons, main timer and popup menu. Every event
// goes through the flow controller; the engine's effects are played by the effect player, and
// events arriving meanwhile wait their turn.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(Engine& engine, FlowController& flow, Computer& computer, EngineOptions& engineOptions,
               Pictures& pictures, SoundPlayer& sounds, WindowOptions options);
    ~MainWindow() override;

    // A local game for the player against the computer.
    void startLocalGame(const QString& playerName);
    // Played after every effect batch is drained; the demo drives the local seat from here.
    std::function<void()> onIdle;
    // Called when a finished game returns to the menu.
    std::function<void()> onGameFinished;
    // Called when the player sets the flight speed.
    std::function<void(int)> onSpeedChanged;
    // The popup menu's "Options"; the program opens the options dialog on its settings.
    std::function<void()> onOptions;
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

    // Re-labels the buttons and the popup menu and redraws the table in another language.
    void setLanguage(Language language);
    void setSpeed(int speed);
    void setFonts(const TableFonts& fonts);
    // Lays the table out for another window size (1..4 fixed, 5 full screen) at once.
    void applyWindowSize(int windowSize);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void drain();
    void layOut();
    void runPending();
    void outside(const Effect& effect);
    void tick();
    void startComputerSearch();
    void refreshButtons();
    void askContract(const fx::AskContract& ask);
    bool confirm(Word question);
    void buildPopupMenu();
    QAction* addMenuItem(Word row);
    int handSlotAt(const QPoint& pos) const;
    QString hint(const QPoint& pos) const;  // the hover text of boards and round panel
    void takeGifFrame();
    void finishGif();

    Engine& engine_;
    FlowController& flow_;
    Computer& computer_;
    EngineOptions& engineOptions_;
    Pictures& pictures_;
    SoundPlayer& sounds_;
    WindowOptions options_;
    Texts texts_;
    TableFonts fonts_;
    TableScene scene_;
    TableGeometry geometry_;
    EffectPlayer player_;
    QPushButton button7_;
    QPushButton button8_;
    QTimer timer1_;
    QTimer gifTimer_;
    GifRecorder gif_;
    QMenu popup_;
    QAction* quitAction_ = nullptr;
    std::deque<std::function<void()>> pending_;
    QFutureWatcher<CardChoice> search_;
    bool searching_ = false;
    bool closingConfirmed_ = false;
};

}  // namespace kirra
