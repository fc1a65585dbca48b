#pragma once

#include <string>

#include "computer_player.h"
#include "effects.h"
#include "engine_options.h"
#include "game_move.h"
#include "game_records.h"
#include "game_state.h"

namespace kirra {

// What the menu's dialogs decide before a game begins.
struct GameSetup {
    GameMode mode = GameMode::Local;
    int profileSlot = kNewPlayerProfile;
    int gameNumber = 1;    // this game's number in the profile's history
    int profileScore = 0;  // the profile's accumulated score before this game
    double rating = 0;  // the profile's rating before this game
    std::string playerName{};    // the local player, UTF-8
    std::string opponentName{};  // remote games only; a local game's opponent is "PC"
    std::optional<Rules> fixedRules{};  // a tournament table's rules
};

// The game operations. Each one changes the state, sets the next phase and appends what the
// world should see and hear to the effect list; none of them tests the phase (the flow
// controller does).
class Engine {
public:
    Engine(DeckSource& decks, EngineOptions& options);

    void setComputer(ComputerPlayer* computer) { computer_ = computer; }
    void setRecords(GameRecords* records) { records_ = records; }
    void setMoveObserver(MoveObserver* observer) { observer_ = observer; }
    ComputerPlayer* computer() const { return computer_; }

    const GameState& state() const { return s_; }
    Effects takeEffects();

    // Game and deal.
    void beginGame(const GameSetup& setup);
    void newDeal(bool continueGame);
    // A deck from the server (client) or the tournament server; rules come with a peer's deal.
    void receiveDeal(const Deck& deck, const std::optional<Rules>& rules);
    void startRound();  // the start button: the auction may begin
    void requestNextDeal();  // a tournament's next deal comes from its server
    // A game rebuilt elsewhere from its moves goes on here, with nothing to show yet.
    void resumeGame(const GameState& state) { s_ = state; }

    // Auction and talon.
    void computerBidStep();
    void bidRaise(int seat);
    void bidPass(int seat);
    void openTalon();
    void takeTalon();
    void toggleDiscardMark(int slot);
    void discardTwo();
    void setDiscardCards(CardCode first, CardCode second);  // the peer's choice
    void announceContract(int contract);
    void startPlay();

    // Trick play.
    void playCard(int seat, int slot, bool send);
    void refuseCard(int seat, int slot);  // shakes the card and says which rule refused it
    void collectTrick(bool fromLocalButton);

    // End of a game.
    void sumUp();
    void finishGame();
    void requestLeave();    // asks before a running game is abandoned
    void leaveGame();       // a running game is abandoned: nothing is scored
    void requestClose();    // asks before the window closes during a game
    void abandonForExit();
    void tournamentTimeOut();
    // The tournament game ends before its last deal: the opponent left or ran out of time (the
    // game is summed up), or the server was lost (only the exit is left).
    void cutTournamentGame(bool summingUp);
    void peerLost();  // the peer went away during a game: back to the menu, nothing scored

    Rules rules() const;

private:
    void startGameScores();
    void dealDeck(const Deck& deck, bool localGetsFirstTen);
    void startDeal(bool advanceDealNumber);
    int firstBidder() const;
    void resetDeal();
    void resolveTrick();
    void scoreDeal();
    void showHiddenCards();
    void returnToMenu();

    void emit(Effect effect) { effects_.push_back(std::move(effect)); }
    void sound(SoundId id, bool blocking) { emit(fx::Sound{id, blocking}); }
    void log(fx::Log line) { emit(line); }
    void board(int seat, bool isTurn, int third, int second, int first);
    void drawHand(int seat, bool withMarks = false);
    void nameBubbles();
    void send(const PeerMove& move);
    void note(GameMove move);
    bool fly() const { return options_.flyCards(); }

    DeckSource& decks_;
    EngineOptions& options_;
    ComputerPlayer* computer_ = nullptr;
    GameRecords* records_ = nullptr;
    MoveObserver* observer_ = nullptr;
    GameState s_;
    Effects effects_;
};

// Whether the seat may not play the card in the slot as the second card of the trick: follow
// suit; failing that, trump if you can; otherwise anything. A leading card is always legal.
bool isIllegalCard(const GameState& state, int seat, int slot);

// Winner's position (0 or 1) in trickCards: the higher trump, else the higher card of the led suit.
int trickWinnerIndex(const std::array<CardCode, 2>& trickCards, Suit leadSuit, Suit trump);

}  // namespace kirra
