#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "card.h"
#include "deck.h"
#include "hand.h"
#include "per_seat.h"
#include "phase.h"
#include "rules.h"

namespace kirra {

// Who sits at seat 1 and which program deals.
enum class GameMode : std::uint8_t {
    Local,            // seat 1 is the computer
    NetworkServer,    // peer game; this program deals and collects
    NetworkClient,    // peer game; deals and collections come from the server
    TournamentSeat1,  // tournament table; plays the server's part
    TournamentSeat2,  // tournament table; plays the client's part
};

bool isNetworkGame(GameMode mode);     // peer game over a direct link
bool isTournamentGame(GameMode mode);
bool isRemoteGame(GameMode mode);      // seat 1 is a remote human
bool actsAsServer(GameMode mode);      // deals and collects tricks: local, server, tournament seat 1
bool receivesDeals(GameMode mode);     // deals arrive from outside: client and both tournament seats

// Player profile slots.
inline constexpr int kNewPlayerProfile = 6;
inline constexpr int kAccountProfile = 7;
inline constexpr int kTournamentProfile = 8;

inline constexpr int kNoBid = 95;  // bid before anybody has bid

// The engine's one game record. Only engine operations change it.
struct GameState {
    Phase phase = Phase::NoGame;
    int startPending = 0;  // 1 after a deal until the start button, 2 after

    Deck deck;
    PerSeat<Hand> hands;
    std::array<CardCode, 2> talon{};
    std::array<CardCode, 2> secondTalon{};
    Suit trump = Suit::None;

    int bid = kNoBid;
    int bidLimit = 0;
    int firstHand = 0;  // seat that bids first this deal; the other seat is the dealer
    int leader = 0;     // first bidder, then the seat to lead, then the last trick's winner
    int declarer = 0;
    int contract = 0;
    std::array<int, 2> discardSlot{};  // hand slots marked to lay away, 0 when none
    std::array<CardCode, 2> discards{};

    std::array<CardCode, 2> trickCards{};  // in play order: [0] is trickLeader's
    Suit leadSuit = Suit::None;
    int cardInTrick = 1;  // 1 or 2: the card to play next; 3 when the trick is complete
    int trickNumber = 1;
    int trickLeader = 0;
    std::vector<CardCode> playedCards;  // cards of collected tricks in play order

    PerSeat<int> dealPoints;
    PerSeat<int> remaining;
    PerSeat<int> bolts;
    int dealNumber = 0;
    int gameNumber = 1;
    int profileScore = 0;
    double rating = 0;  // the profile's rating before this game
    int result = 0;
    int total = 0;
    bool gameOver = false;
    bool finalShown = false;
    bool timedOut = false;  // a tournament move clock ran out

    PerSeat<std::string> seatName;  // UTF-8
    bool tableActive = false;
    bool menuActive = false;
    bool introActive = false;

    GameMode mode = GameMode::Local;
    int profileSlot = kNewPlayerProfile;
    std::optional<Rules> fixedRules;  // a tournament table's rules, in force instead of the settings
    bool clientAwaitingDeck = false;  // a received-deal game before its first deal

    int defender() const { return otherSeat(declarer); }
    // Seat that played trickCards[i] (i = 0 or 1).
    int trickCardSeat(int i) const { return i == 0 ? trickLeader : otherSeat(trickLeader); }
    bool handsEmpty() const { return hands[1].count() == 0 && hands[2].count() == 0; }

    friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace kirra
