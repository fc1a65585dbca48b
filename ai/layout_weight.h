#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/card.h"
#include "engine/game_state.h"

namespace kirra {

// Layout weights are whole numbers, so that weighted sums of search values stay exact. Two
// disagreements leave 1, and the weights of every layout of one choice (3,432 at most) sum below
// the range of an int.
inline constexpr int kFullLayoutWeight = 65536;
// Each of the opponent's decisions that the faithful rules would not have taken with the layout's
// cards divides its weight by this. A harsh divisor reads a computer's bids almost exactly; an
// opponent who bids by other rules disagrees with most layouts alike, which leaves them even.
inline constexpr int kDisagreementDivisor = 256;

// Whether the faithful auction rules, with this bid limit, make the seat's bids and pass of the
// finished auction (its first bid, when forced, says nothing).
bool auctionAgrees(const GameState& state, int seat, int bidLimit);

// Weighs layouts of the unseen cards by what the opponent did before the play: full weight when
// the faithful rules, given the ten cards the layout says the opponent was dealt, would have bid
// as it did and, as declarer, laid away and announced as it did; less for each disagreement.
class LayoutWeigher {
public:
    // opponentPlayed: the cards the opponent has put on the table in this deal.
    LayoutWeigher(const GameState& state, int opponent, const std::vector<CardCode>& opponentPlayed,
                  bool roundTo5);

    // The opponent's hand now and the cards nobody has seen (laid away or the second talon). When
    // the opponent took the talon, the ways it could have laid two hidden cards away count alike.
    int weight(const std::vector<CardCode>& opponentHand, const std::vector<CardCode>& hidden);

private:
    // What the faithful rules do with a set of cards the opponent held.
    struct Verdict {
        bool auctionAgrees = false;
        std::uint32_t laidAway = 0;  // the declarer's two cards to lay away
        int contract = 0;
    };
    const Verdict& verdict(std::uint32_t cards);

    const GameState& state_;
    int opponent_;
    std::uint32_t played_ = 0;
    std::uint32_t talon_ = 0;
    bool roundTo5_;
    std::unordered_map<std::uint32_t, Verdict> verdicts_;  // by the cards held
};

}  // namespace kirra
