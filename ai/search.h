#pragma once

#include <array>
#include <cstdint>

#include "engine/card.h"

namespace kirra {

inline constexpr int kNotTried = 1000;  // value of a card the search did not try

// A position of the play with both hands known, seen from the side to move.
struct SearchPosition {
    std::array<CardCode, 10> mover{};  // hand slots 1..10 as [0..9]; empty where played or absent
    std::array<CardCode, 10> other{};
    CardCode led{};       // the card on the table when the mover answers; empty when it leads
    int moverRole = 1;    // 1: the mover is the declarer, 2: the defender
    int moverPoints = 0;  // points taken so far (tricks, marriages, the declarer's credited points)
    int otherPoints = 0;
    int contract = 0;
    Suit trump = Suit::None;
    bool earlyA = false;  // card restrictions and claims: searches begun in tricks 1-3
    bool earlyB = false;  // the memo: searches begun in tricks 1-5
    // The best declarer's margin of the node above, when the search starts below another one's
    // root (the card chooser starts without one).
    int bound = kNotTried;
    bool parentIsDeclarer = false;
};

struct SearchResult {
    int slot = 0;            // best slot 1..10 of the mover
    int declarerMargin = 0;  // value of the position
    int defenderMargin = 0;
    std::array<int, 10> slotValues{};  // the mover's own margin per slot, kNotTried where not tried
    std::int64_t nodes = 0;            // positions visited
};

class SearchMemo;

// Plays the rest of the deal out with perfect play by both sides from the position.
SearchResult searchPlay(const SearchPosition& position, SearchMemo& memo);

// 1 or 2: which table card wins the trick (the highest trump, else the highest of the led suit).
int trickWinner(CardCode led, CardCode answer, Suit trump);

}  // namespace kirra
