#pragma once

#include <cstdint>

#include "card.h"
#include "deck.h"
#include "rules.h"

namespace kirra {

// One engine operation of a game as it was made, with the rules in force when it was: replaying
// the moves of a game in order through the engine rebuilds its state.
struct GameMove {
    enum class Kind : std::uint8_t {
        Deal,        // deck; number 1 continues the game, 0 begins it
        StartRound,  // number: the computer's bid limit
        Raise,       // seat
        Pass,        // seat
        OpenTalon,
        TakeTalon,
        Mark,        // number: the hand slot marked or unmarked
        Discard,     // seat, the two cards laid away, number: the contract they leave
        Contract,    // number
        StartPlay,
        Play,        // seat, card1
        Collect,
        SumUp,
    };
    Kind kind = Kind::Deal;
    int seat = 0;
    int number = 0;
    CardCode card1{}, card2{};
    Deck deck{};
    Rules rules{};

    friend bool operator==(const GameMove&, const GameMove&) = default;
};

// Told of every move the engine makes, at its end.
class MoveObserver {
public:
    virtual ~MoveObserver() = default;
    virtual void moveMade(const GameMove& move) = 0;
};

}  // namespace kirra
