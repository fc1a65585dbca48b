#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

#include "card.h"
#include "peer_move.h"
#include "rules.h"
#include "deck.h"
#include "hand.h"

namespace kirra {

// A place on the table where a card lies or flies to.
struct Place {
    enum class Kind : std::uint8_t {
        Hand,         // index: seat, slot: hand slot
        Talon,        // right column of the centre, index: row 1..2 (talon, then the discards)
        SecondTalon,  // left column of the centre, index: row 1..2
        Trick,        // index: seat whose card lies there
        OffTable,     // beyond the table edge of seat index (collected tricks)
    };
    Kind kind = Kind::Talon;
    int index = 1;
    int slot = 0;

    static Place hand(int seat, int slot) { return {Kind::Hand, seat, slot}; }
    static Place talon(int row) { return {Kind::Talon, row, 0}; }
    static Place secondTalon(int row) { return {Kind::SecondTalon, row, 0}; }
    static Place trick(int seat) { return {Kind::Trick, seat, 0}; }
    static Place offTable(int seat) { return {Kind::OffTable, seat, 0}; }
    friend bool operator==(const Place&, const Place&) = default;
};

enum class SoundId : std::uint8_t {
    WTasoKo, WDiPlay, WDiPass, WPrik_1, WPrik_2, WHodsDo, WSays40, WSays20,
    WWrongs, WOpenFo, WPlMore, WDing_1, WKoGutX, WKoBadX, WKoloNo, WKoGood, WKoBads,
};
const char* soundName(SoundId sound);

enum class BubbleColour : std::uint8_t { Blue, Green, Red, Yellow, Violet };
char bubbleColourLetter(BubbleColour colour);  // 'b', 'g', 'r', 'y', 'o'

// Score-board field values that do not show a number.
inline constexpr int kEraseField = -1000;
inline constexpr int kKeepField = -2000;

namespace fx {

struct ShowTable {};                 // hands, boards, bubbles, centre and round panel become visible
struct HideTable {};
struct WaitingForServer {};          // seat 1's hand area reads "waiting for the server"
struct DrawHand {                    // a hand as it stands now; marked cards are drawn raised
    int seat;
    Hand hand;
    std::array<int, 2> marked{};
};
struct ScoreBoard {
    int seat;
    bool isTurn;
    int third;          // contract or bid
    int second;         // remaining
    int first;          // deal points, or the final margin
    bool finalDisplay;  // first is a margin: red, "+" when positive
    bool barrel;        // barrel badge
    int bolts;          // bolt badge count, 0 for none
};
struct Bubble {
    enum class Text : std::uint8_t { Name, Bid, Pass, Marriage };
    int seat;
    Text text;
    int bid = 0;            // for Bid
    Suit suit = Suit::None; // for Marriage
    BubbleColour colour = BubbleColour::Yellow;
};
// A fact of the game for the message log; the table words it in its language.
struct Log {
    enum class Fact : std::uint8_t {
        Bid, Pass, Contract, Marriage, Trick, Made, Failed, WrittenOff, FollowSuit, PlayTrump
    };
    Fact fact;
    int seat = 0;
    int number = 0;          // bid, contract, trick points or the change of the remaining score
    int points = 0;          // Made, Failed: the declarer's deal points
    Suit suit = Suit::None;  // Marriage
    friend bool operator==(const Log&, const Log&) = default;
};
struct Shake { int seat; int slot; };  // a refused card shakes in its hand
struct RoundPanel { int dealNumber; Suit trump; };
struct Sound { SoundId sound; bool blocking; };
struct Pause { int ms; };
struct PlaceCard { CardCode card; Place place; bool faceUp; };
struct ClearPlace { Place place; };
struct ClearTable {};
struct Flight { CardCode card; Place from; Place to; bool faceDown; };
struct Flip { CardCode card; Place place; };  // turn a face-down card over in place
struct MainTimer { bool running; int intervalMs; };
struct GifRecording { bool start; };  // start at a deal, finish after it
struct SendMove { PeerMove move; };
struct SendDeal { Deck deck; Rules rules; };
struct RequestNextDeal {};            // tournament seat 1 asks the server to deal ("bnext")
struct AskContract { int bid; bool roundTo5; };
struct Confirm { enum class Kind : std::uint8_t { LeaveToMenu, CloseProgram } kind; };
struct OpenDialog {
    enum class Kind : std::uint8_t { GameInfo, EndOfCycle, TopTenSubmission, TournamentStatistics } kind;
};
struct TournamentResult { int result; };  // seat 1 reports the final margin
struct TournamentTimeOut {};              // the local move clock ran out: report and close the link
struct StopMoveClocks {};
struct TimeUpMessage {};
struct CloseConnections {};
struct ShowMenu {};
struct CloseProgram {};

}  // namespace fx

using Effect =
    std::variant<fx::ShowTable, fx::HideTable, fx::WaitingForServer, fx::DrawHand, fx::ScoreBoard,
                 fx::Bubble, fx::Log, fx::Shake, fx::RoundPanel, fx::Sound, fx::Pause, fx::PlaceCard, fx::ClearPlace,
                 fx::ClearTable, fx::Flight, fx::Flip, fx::MainTimer, fx::GifRecording, fx::SendMove,
                 fx::SendDeal, fx::RequestNextDeal, fx::AskContract, fx::Confirm, fx::OpenDialog,
                 fx::TournamentResult, fx::TournamentTimeOut, fx::StopMoveClocks, fx::TimeUpMessage,
                 fx::CloseConnections, fx::ShowMenu, fx::CloseProgram>;

using Effects = std::vector<Effect>;

}  // namespace kirra
