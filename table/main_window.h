#pragma once

#include <QPointer>
#include <QUrl>
#include <QImage>
#include <QStackedLayout>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

#include "data/club_records.h"
#include "data/game_journal_file.h"
#include "net/peer_link.h"
#include "online/chat_board.h"
#include "online/news_watch.h"
#include "online/online_account.h"
#include "online/online_club.h"
#include "online/tournament_link.h"
#include "online/service_client.h"
#include "online/service_config.h"
#include "online_records.h"
#include "statistics_display.h"
#include "world_rows.h"
#include "network_entry.h"
#include "aux_header.h"
#include "data/settings.h"
#include "fireworks.h"
#include "table_screen.h"
#include "texts.h"

namespace kirra {

struct ExtraSettings;
class ChatWindow;
class IntroScreen;
class MenuScreen;
class MusicPlayer;
class TMyMediaPL;
class TRadio;

// What the main window is built from; the program owns them all.
struct ProgramParts {
    Engine& engine;
    FlowController& flow;
    Computer& computer;
    Pictures& pictures;
    SoundPlayer& sounds;
    Settings& settings;
    ClubRecords& records;
    QString dataFolder;
    double timeScale = 1.0;  // below 1 the game's clock runs fast (the demo)
    MusicPlayer* music = nullptr;  // none: no background music
    ExtraSettings* extraSettings = nullptr;  // none: our defaults
    const Computer* advisor = nullptr;  // the own seat's computer player, for hints; none: no hints
    // The club's service; its addresses may change once its configuration document is read.
    ServiceEndpoints endpoints = endpointsUnder(kDefaultServiceUrl);
    // Whether finished games are written down (club file, history, the service); a demo of
    // nobody's games writes nothing.
    bool keepRecords = true;
    // Where games against the computer are journaled, to go on after a crash; none: they are not
    // (the demo).
    GameJournalFile* journal = nullptr;
    // Writes the settings file now (a first registration with the statistics, a like).
    std::function<void()> saveSettings{};
    TRadio* radio = nullptr;         // none: no radio
    TMyMediaPL* playlist = nullptr;  // none: no music buttons
    // Opens a web address in the system's browser; none opens nothing (the tests, the demo).
    std::function<bool(const QUrl&)> openAddress{};
};

// TForm1: owns the main timer and switches between the intro, the main menu and the game table.
// The menu's buttons and the table's popup items open their windows here.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(ProgramParts parts);
    ~MainWindow() override;

    // The intro first; a key or a click leads on to the menu.
    void showIntro();
    // Leaves the intro (a key, a click, or a headless run): the window takes its size and the
    // menu is shown.
    void leaveIntro();
    // At start-up: a game against the computer that a crash interrupted may go on. True when it
    // does; declined, it counts as left.
    bool offerResume();
    // Lays out and shows the main menu again (after a game, or a change of its settings).
    void showMenu();
    // A game for the member of slot 1..5, or a new player (slot 6) of that name and password.
    void beginGame(int slot, const ClubMember& newPlayer = {});

    // Every screen and the caption in the settings' language.
    void relabel();

    // The start-up steps of the club's service, once the window shows: its configuration
    // document, the start statistics and the login from the saved user file.
    void startOnline();
    // A game for the global rating of the logged-in account (state 3): charged first, settled
    // when it ends. False when it could not begin.
    bool beginAccountGame();
    OnlineClub& club() { return club_; }
    ChatBoard& chatBoard() { return chatBoard_; }
    NewsWatch& newsWatch() { return newsWatch_; }
    // Every tick checks the news (every third, on the menu) and the chat (every 90th) while
    // nothing of theirs waits unread; it runs from startOnline on.
    QTimer& communityTimer() { return communityTimer_; }
    // The chat window, refused while the service pauses the chat; opened again it comes to front.
    void openChat();
    // The open chat window, if any.
    ChatWindow* chatWindow() const;
    // The news page in the browser; what it said counts as seen.
    void openNews();
    OnlineAccount& account() { return account_; }
    const ServiceConfig& serviceConfig() const { return serviceConfig_; }

    TableScreen& table() { return *table_; }
    MenuScreen& menu() { return *menu_; }
    IntroScreen& intro() { return *intro_; }
    QTimer& mainTimer() { return timer1_; }
    PeerLink& link() { return link_; }
    // A network game for the member of slot 1..5 of the network club, or a new player (slot 6),
    // once the link's handshake is done.
    void beginNetworkGame(int slot, const ClubMember& newPlayer = {});

    // The tournament: a seat taken on the service, then the game server's link for that table.
    enum class SeatOutcome { Seated, Taken, Failed, SameAddress, ServerOff };
    SeatOutcome takeTournamentSeat(int table, int seat);
    // Whether seat 1 of the table is free, as the service lists it now.
    std::optional<bool> tournamentSeatOneFree(int table);
    TournamentLink& tournamentLink() { return tournamentLink_; }
    // The tables window, only for a logged-in account.
    void openTournamentTables();
    // Gives the own seat up on the service (by the button, or released after an error) and
    // closes the link.
    void leaveTournamentSeat(SeatAction action);

    // Questions and windows are answered or closed by themselves (the demo).
    void setUnattended(bool on);
    // Called when a game begins, before its first deal.
    std::function<void()> onGameBegun;
    // A headless run is told that the peer went away during a game (a player gets a message).
    std::function<void(const QString& message)> onPeerLost;
    // Called whenever the menu is shown again after a game.
    std::function<void()> onMenuShown;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void tick();
    void applyWindowSize();
    // Loads the designs of the settings (falling back where a pack is missing) onto the table.
    void applyLooks();
    ScaleModel scale() const;
    ClubKind clubKind() const;
    void showScreen(QWidget* screen);
    // The table takes the screen and the game of the menu's choice begins.
    void showTable(const GameSetup& setup);
    // The computer opponent's level for a game of this kind.
    void chooseComputerLevel(GameMode mode, int profileSlot);

    // The menu's buttons.
    void openStartDialog(int slot);
    void openTopTen();
    void openHistory();
    void openOptions();
    void toggleViewMode();
    void advanceCaptionColour();

    // The network game's link.
    void wireNetwork();
    bool waitForPeer(const NetworkChoice& choice, const QString& ownName);
    void peerLost();
    void tellPeerLost();

    // The tournament game over the game server's link.
    void wireTournament();
    void beginTournamentGame(const Deck& deck);
    // The photo of a tournament player, also kept as NICK.bmp beside the history files.
    QImage fetchTournamentPhoto(const std::string& nick);
    void tournamentEffect(const Effect& effect);
    void opponentGone(bool timedOut);
    void tournamentLinkLost(const QString& reason);
    void tellTournament(const QString& message);
    bool localPlayerToMove() const;
    void restartMoveClock();
    void moveClockTick();

    // Windows of a running or finished game.
    void openGameDialog(fx::OpenDialog::Kind kind);
    void openGameInformation();
    void openChangeName();
    void showEndOfCycle();
    void showDialog(QDialog& dialog);
    // The header strip of the full auxiliary design, when it is on and the pack is there.
    AuxHeader* addHeader(QDialog& window, AuxWindow kind);
    void reportWriteFailure(ClubRecords::WriteFailure failure);

    // The radio and the music of the club's service.
    void wireRadio();
    // At start-up: the radio is prepared and the playlist read.
    void prepareRadio();
    void loadMusic();
    // Leaving the intro: the radio that was on at the last exit plays again.
    void startRadioIfOn();
    void showRadioState();
    QString radioMissingText() const;
    void showMusicState();
    void radioClicked(bool window);
    void openRadioWindow();
    // At exit: the players stop, then the radio's settings are saved.
    void stopRadio();

    // The club's service.
    void wireOnline();
    std::optional<StatisticsReading> readStatistics(int figure);
    std::optional<std::string> accountRow();
    AccountGameUi accountGameUi();
    void showAccountCycle(int place, int reward);
    // The menu's account row: the account window, then a game for the global rating.
    void openAccountGame();
    // The menu's doors to the club: the account window, the world top ten and statistics.
    void openAccount();
    void openWorldTopTen();
    void openWorldStats();
    // After a cycle of local games: the series score may go to the world top ten.
    void offerSeriesToWorld();

    // Chat and news.
    void wireCommunity();
    void communityTick();
    void newChatMessage();
    void showCommunityMarkers();

    ProgramParts parts_;
    PeerLink link_;
    TournamentLink tournamentLink_;
    struct TournamentSeating {
        int table = 0;  // the game's table, 1..10; 0 none
        int seat = 0;
        TQivClient own;
        std::string opponent;
        std::array<QImage, 2> photos;  // the players of seats 1 and 2, when the club has them
    } tournament_;
    QPointer<QDialog> tablesWindow_;
    QTimer moveClock_;
    int moveSecondsLeft_ = 0;
    ServiceClient serviceClient_;
    OnlineClub club_;
    OnlineAccount account_;
    ServiceConfig serviceConfig_;
    OnlineRecords onlineRecords_;
    ChatBoard chatBoard_;
    NewsWatch newsWatch_;
    QTimer communityTimer_;
    int communityTicks_ = 0;
    QPointer<ChatWindow> chatWindow_;
    Texts texts_;
    QTimer timer1_;
    QStackedLayout* screens_;
    IntroScreen* intro_;
    MenuScreen* menu_;
    TableScreen* table_;
    CardLooks looks_;
    Fireworks fireworks_;
    bool unattended_ = false;
    bool closingConfirmed_ = false;
    int historySelection_ = 0;  // the history file last looked at in this run
    bool accountRowShown_ = false;  // the menu's fifth row is the logged-in account
    std::optional<WorldCategory> worldCategory_;  // the world top ten's score table chosen last
};

}  // namespace kirra
