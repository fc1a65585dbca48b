#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/effects.h"
#include "engine/per_seat.h"

namespace kirra {

struct BoardView {
    std::optional<int> third, second, first;
    bool isTurn = false;
    bool finalDisplay = false;
    bool barrel = false;
    int bolts = 0;
};

struct BubbleView {
    std::string text;  // UTF-8; empty clears the bubble
    BubbleColour colour = BubbleColour::Yellow;
    std::optional<fx::Bubble> fact;  // what the text says, to word it again in another language
};

// The message log's kinds of line, by their colours: maroon for the server's chat, navy for the
// client's, green for the game's own lines, olive for notes and refused cards.
inline constexpr int kLogServerChat = 1;
inline constexpr int kLogClientChat = 2;
inline constexpr int kLogGame = 3;
inline constexpr int kLogNote = 4;

struct LogLine {
    int kind = 0;  // 1..4; 0 for an empty row
    std::string text;
    std::optional<fx::Log> fact;  // a game line, worded again in another language; none for chat
};

struct CentreCard {
    CardCode card;
    bool faceUp = false;
};

// A card on its way between two places, in window pixels.
struct FlyingCard {
    CardCode card;
    bool faceDown = false;
    int x = 0, y = 0;
};

// A card turning over in place: progress runs from 0 (back) to 1 (face).
struct FlippingCard {
    CardCode card;
    Place place;
    double progress = 0;
};

// A refused card moving sideways in its hand, in window pixels.
struct ShakingCard {
    int seat = 2;
    int slot = 0;
    int dx = 0;
};

// What the game table shows at this moment. The effect player writes it; the painter reads it.
struct TableScene {
    bool visible = false;
    bool waitingForServer = false;
    PerSeat<Hand> hands;
    PerSeat<std::array<int, 2>> marks;  // raised cards of the hand
    int focusSlot = 0;                  // the keyboard's card in the own hand, 0 when none
    int hintSlot = 0;                   // the card the hint raises in the own hand, 0 when none
    PerSeat<CardCode> lastTrick;        // the previous trick's cards by the seat that played them
    bool showingLastTrick = false;      // they lie on the table for a moment instead of the trick
    bool openOpponent = false;          // seat 1's cards face up
    std::map<int, CentreCard> centre;   // by centreKey
    PerSeat<BoardView> boards;
    PerSeat<BubbleView> bubbles;
    int dealNumber = 0;
    Suit trump = Suit::None;
    std::array<LogLine, 4> log;
    std::optional<FlyingCard> flying;
    std::optional<FlippingCard> flipping;
    std::optional<ShakingCard> shaking;
    int progressPercent = -1;  // the computer's search, -1 when not thinking
    std::optional<int> resultBox;
    std::string banner;

    static int centreKey(const Place& place) { return static_cast<int>(place.kind) * 10 + place.index; }
    // A line whose first character is a marker the log does not show.
    void addLogLine(int kind, const std::string& text);
    void addLogLine(LogLine line);
};

}  // namespace kirra
