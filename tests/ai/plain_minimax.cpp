/*
 * Solves a two-hand card ending by plain exhaustive minimax, with no pruning, as a reference for
 * tests. value tries every legal card for the side to move, and afterCard applies that card. On a
 * lead, afterCard scores a declared marriage; on an answer, it scores the trick, hands the next
 * lead to the winner and recurses. When both hands are empty the position is scored by
 * declarerValue. plainMinimax runs this for each legal slot of the mover and reports values from
 * the mover's side.
 */
#include "plain_minimax.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/engine.h"

namespace kirra::test {

namespace {

struct Line {
    std::vector<CardCode> declarer, defender;
    int declarerPoints = 0, defenderPoints = 0;
    Suit trump = Suit::None;
};

// Drops empty slots and keeps the slot order of the rest.
std::vector<CardCode> cardsOf(const std::array<CardCode, 10>& slots) {
    std::vector<CardCode> cards;
    for (CardCode c : slots)
        if (!c.isEmpty()) cards.push_back(c);
    return cards;
}

// With no led card, any card may be played. Otherwise the player must follow suit, then trump if
// able, then may play anything; e.g. with hearts led, clubs trump and no hearts held, only clubs
// are legal.
std::vector<CardCode> legalCards(const std::vector<CardCode>& hand, CardCode led, Suit trump) {
    if (led.isEmpty()) return hand;
    std::vector<CardCode> follow, trumps;
    for (CardCode c : hand) {
        if (c.suit() == led.suit()) follow.push_back(c);
        if (trump != Suit::None && c.suit() == trump) trumps.push_back(c);
    }
    if (!follow.empty()) return follow;
    if (!trumps.empty()) return trumps;
    return hand;
}

void removeCard(std::vector<CardCode>& hand, CardCode card) {
    // The card must be in the hand, which callers guarantee by taking it from legalCards of that
    // hand.
    hand.erase(std::find(hand.begin(), hand.end(), card));
}

// Declared ahead because value and afterCard call each other.
int value(const Line& line, bool declarerMoves, CardCode led, const DealStakes& stakes);

// The declarer's value after the side to move plays the card.
int afterCard(Line line, bool declarerMoves, CardCode card, CardCode led, const DealStakes& stakes) {
    // line is taken by value, so each tried card changes its own copy of the hands, points and
    // trump.
    std::vector<CardCode>& hand = declarerMoves ? line.declarer : line.defender;
    int& points = declarerMoves ? line.declarerPoints : line.defenderPoints;
    if (led.isEmpty()) {
        // Leading a queen while holding its king counts as a marriage, but not on the first lead
        // from a full ten-card hand. A marriage adds its value and makes its suit trump for the
        // rest of the play.
        const bool marriage = card.rank() == Rank::Queen && hand.size() < 10 &&
                              std::count(hand.begin(), hand.end(), CardCode(Rank::King, card.suit()));
        removeCard(hand, card);
        if (marriage) {
            points += marriageValue(card.suit());
            line.trump = card.suit();
        }
        return value(line, !declarerMoves, card, stakes);
    }
    removeCard(hand, card);
    // Index 1 means the answer beats the led card.
    const bool answerWins = trickWinnerIndex({led, card}, led.suit(), line.trump) == 1;
    // The declarer wins when it answered and the answer won, or when it led and the lead held.
    const bool declarerWins = answerWins == declarerMoves;
    (declarerWins ? line.declarerPoints : line.defenderPoints) += led.points() + card.points();
    if (line.declarer.empty() && line.defender.empty())
        return declarerValue(stakes, line.declarerPoints, line.defenderPoints);
    // The trick's winner leads the next trick with no card yet led.
    return value(line, declarerWins, CardCode::empty(), stakes);
}

int value(const Line& line, bool declarerMoves, CardCode led, const DealStakes& stakes) {
    const auto& hand = declarerMoves ? line.declarer : line.defender;
    // The declarer maximises and the defender minimises, both over the declarer's value.
    int best = declarerMoves ? INT_MIN : INT_MAX;
    for (CardCode card : legalCards(hand, led, line.trump)) {
        const int v = afterCard(line, declarerMoves, card, led, stakes);
        best = declarerMoves ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

}  // namespace

StrongResult plainMinimax(const StrongPosition& p) {
    Line line;
    line.declarer = cardsOf(p.moverIsDeclarer ? p.mover : p.other);
    line.defender = cardsOf(p.moverIsDeclarer ? p.other : p.mover);
    line.declarerPoints = p.moverIsDeclarer ? p.moverPoints : p.otherPoints;
    line.defenderPoints = p.moverIsDeclarer ? p.otherPoints : p.moverPoints;
    line.trump = p.trump;
    // Legality is judged on the mover's own slots against the card already led, if any.
    const auto legal = legalCards(cardsOf(p.mover), p.led, p.trump);

    StrongResult result;
    // Slots that are empty or hold illegal cards keep kStrongNotTried.
    result.slotValues.fill(kStrongNotTried);
    result.value = INT_MIN;
    for (int slot = 1; slot <= 10; ++slot) {
        const CardCode card = p.mover[slot - 1];
        if (card.isEmpty() || std::find(legal.begin(), legal.end(), card) == legal.end()) continue;
        const int declarers = afterCard(line, p.moverIsDeclarer, card, p.led, p.stakes);
        // A defending mover gets the declarer's value negated, so higher is always better for the
        // mover.
        result.slotValues[slot - 1] = p.moverIsDeclarer ? declarers : -declarers;
        // The strict comparison keeps the lowest slot among equal values.
        if (result.slotValues[slot - 1] > result.value) {
            result.value = result.slotValues[slot - 1];
            result.slot = slot;
        }
    }
    return result;
}

}  // namespace kirra::test
