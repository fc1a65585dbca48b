/*
 * Values the rest of a deal exactly by an alpha-beta search with both hands known, each hand held
 * as a 24-bit mask of search numbers. strongSearch builds one Search and values each legal card of
 * the mover through play, which goes to lead or answer. These change hands, points and trump in
 * place, recurse through visit and undo everything on return, so the Search's members always
 * describe the line being searched. visit consults and fills the shared memo and orders the cards,
 * while answer on an emptied hand and lastTrick score the end with declarerValue. Values are
 * always the declarer's and are negated in strongSearch for a defender.
 */
#include "strong_search.h"

#include <algorithm>
#include <bit>

#include "strong_memo.h"
#include "trick_table.h"

namespace kirra {

namespace {

// Cards by their search numbers; a hand is a mask of them.
using Cards = std::uint32_t;
constexpr int kNone = 24;  // no card on the table; no trump is suit 4
constexpr int kNoTrump = kNoTrumpSuit;
constexpr int kQueen = 3, kKing = 4;
constexpr int kInfinity = 1 << 30;
constexpr int kMemoMinCards = 2;

// Six search numbers per suit: card 9 is suit 1 with strength 4, a king, and card 8 just below it
// is that suit's queen.
constexpr int suitOf(int card) { return card / 6; }
constexpr int strengthOf(int card) { return card % 6 + 1; }
constexpr Cards bit(int card) { return Cards{1} << card; }
constexpr Cards suitCards(int suit) { return Cards{0x3F} << (6 * suit); }

struct CardFacts {
    std::array<int, 24> points{};
    std::array<int, 4> marriage{};
    CardFacts() {
        for (int s = 0; s < 4; ++s) {
            marriage[s] = marriageValue(kSuits[s]);
        }
        for (int card = 0; card < 24; ++card) points[card] = searchCard(card).points();
    }
};
const CardFacts kFacts;

class Search {
public:
    // The declarer is side 0 whichever seat moves, so the mover's hand and points go to side 0 or
    // 1 by moverIsDeclarer; empty slots add no bit.
    Search(const StrongPosition& p, StrongMemo& memo) : stakes_(p.stakes), memo_(memo) {
        const int mover = p.moverIsDeclarer ? 0 : 1;
        for (int i = 0; i < 10; ++i) {
            if (!p.mover[i].isEmpty()) hands_[mover] |= bit(searchNumber(p.mover[i]));
            if (!p.other[i].isEmpty()) hands_[1 - mover] |= bit(searchNumber(p.other[i]));
        }
        points_[mover] = p.moverPoints;
        points_[1 - mover] = p.otherPoints;
        trump_ = searchSuit(p.trump);
    }

    // Side 0 is the declarer, who maximises the declarer's value; side 1 the defender.
    int visit(int mover, int led, int alpha, int beta);
    // The exact value of one card of the mover.
    int play(int mover, int card, int led, int alpha, int beta) {
        return led == kNone ? lead(mover, card, alpha, beta) : answer(mover, card, led, alpha, beta);
    }
    // The mover must follow the led suit; failing that, it must trump when a trump suit exists and
    // it holds one; otherwise any card goes. A lead allows the whole hand.
    Cards legal(int mover, int led) const {
        const Cards hand = hands_[mover];
        if (led == kNone) return hand;
        if (const Cards follow = hand & suitCards(suitOf(led))) return follow;
        if (trump_ != kNoTrump)
            if (const Cards trumps = hand & suitCards(trump_)) return trumps;
        return hand;
    }
    std::int64_t nodes() const { return nodes_; }

private:
    int lead(int mover, int card, int alpha, int beta);
    int answer(int mover, int card, int led, int alpha, int beta);
    int lastTrick(int leader);
    int ordered(int mover, int led, Cards moves, std::array<int, 10>& order) const;
    // Packs the declarer's hand into bits 0..23, the defender's into 24..47, the trump into
    // 48..50, the led card (up to kNone, 24) into 51..55 and the mover into bit 56. The declarer's
    // points fill the low 16 bits and the defender's start at bit 16. The stakes are not part of
    // the key.
    StrongMemo::Key keyOf(int mover, int led) const {
        const std::uint64_t cards = std::uint64_t{hands_[0]} | std::uint64_t{hands_[1]} << 24 |
                                    std::uint64_t(trump_) << 48 | std::uint64_t(led) << 51 |
                                    std::uint64_t(mover) << 56;
        return {cards, static_cast<std::uint32_t>(points_[0] | points_[1] << 16)};
    }

    DealStakes stakes_;
    StrongMemo& memo_;
    std::array<Cards, 2> hands_{};
    std::array<int, 2> points_{};
    int trump_ = kNoTrump;
    std::int64_t nodes_ = 0;
};

int Search::visit(int mover, int led, int alpha, int beta) {
    ++nodes_;
    const int cards = std::popcount(hands_[mover]);
    // With nothing on the table and the leader down to one card, the last trick is forced and is
    // scored without the memo.
    if (led == kNone && cards == 1) return lastTrick(mover);

    // Small subtrees are searched again faster than looked up.
    const bool remembered = cards >= kMemoMinCards;
    const StrongMemo::Key key = keyOf(mover, led);
    int memoCard = -1;
    // An exact entry answers at once. A bound narrows the window and returns if it closes it;
    // otherwise its best card is tried first below.
    if (const StrongMemo::Entry* hit = remembered ? memo_.find(key) : nullptr) {
        const int v = hit->value;
        if (hit->bound == StrongMemo::Bound::Exact) return v;
        if (hit->bound == StrongMemo::Bound::Lower) alpha = std::max(alpha, v);
        else beta = std::min(beta, v);
        if (alpha >= beta) return v;
        memoCard = hit->bestCard;
    }

    std::array<int, 10> order{};
    int count = ordered(mover, led, legal(mover, led), order);
    // Moves the memo's card to the front and keeps the rest in order: {5, 2, 9} with card 9
    // becomes {9, 5, 2}.
    if (memoCard >= 0)
        for (int i = 1; i < count; ++i)
            if (order[i] == memoCard) std::rotate(order.begin(), order.begin() + i, order.begin() + i + 1);

    const bool maximises = mover == 0;
    int best = maximises ? -kInfinity : kInfinity, bestCard = order[0];
    const int alphaUsed = alpha, betaUsed = beta;
    for (int i = 0; i < count && alpha < beta; ++i) {
        const int v = play(mover, order[i], led, alpha, beta);
        if (maximises ? v > best : v < best) {
            best = v;
            bestCard = order[i];
        }
        if (maximises) alpha = std::max(alpha, v);
        else beta = std::min(beta, v);
    }
    // A best at or below the entry alpha only bounds the value from above, and one at or above the
    // entry beta only from below; between them it is exact.
    const StrongMemo::Bound bound = best <= alphaUsed  ? StrongMemo::Bound::Upper
                                    : best >= betaUsed ? StrongMemo::Bound::Lower
                                                       : StrongMemo::Bound::Exact;
    if (remembered) memo_.store(key, best, bound, bestCard);
    return best;
}

// Cards worth most first: the answers that win (the most points first), then the cheapest that
// lose; as leads, declared marriages, then the strongest cards.
int Search::ordered(int mover, int led, Cards moves, std::array<int, 10>& order) const {
    std::array<std::pair<int, int>, 10> ranked{};
    int count = 0;
    for (Cards rest = moves; rest != 0; rest &= rest - 1) {
        const int card = std::countr_zero(rest);
        int score;
        if (led != kNone) {
            score = answerWins(led, card, trump_) ? 100 + kFacts.points[card] : -kFacts.points[card];
        } else {
            const bool marriage = strengthOf(card) == kQueen && (hands_[mover] & bit(card + 1));
            score = (marriage ? 100 : 0) + strengthOf(card);
        }
        ranked[count++] = {-score, card};
    }
    std::sort(ranked.begin(), ranked.begin() + count);
    for (int i = 0; i < count; ++i) order[i] = ranked[i].second;
    return count;
}

// The hand size is taken before the card leaves. Trump and the leader's points are saved and
// restored so that sibling cards see an unchanged state; a declared marriage makes the queen's
// suit trump for the rest of that line.
int Search::lead(int mover, int card, int alpha, int beta) {
    const int handSize = std::popcount(hands_[mover]);
    hands_[mover] ^= bit(card);
    const int trumpBefore = trump_, pointsBefore = points_[mover];
    // A marriage is declared by the lead of a queen with its king still in hand, from the
    // second trick on (in the first trick the leader still holds ten cards).
    if (strengthOf(card) == kQueen && handSize < 10 && (hands_[mover] & bit(card + 1))) {
        points_[mover] += kFacts.marriage[suitOf(card)];
        trump_ = suitOf(card);
    }
    const int v = visit(1 - mover, card, alpha, beta);
    trump_ = trumpBefore;
    points_[mover] = pointsBefore;
    hands_[mover] ^= bit(card);
    return v;
}

// The led card already left its hand in lead. The trick's points go to whichever side answerWins
// names, and that side leads next, unless the answerer's hand is now empty, which ends the deal.
// The steps are undone in reverse order.
int Search::answer(int mover, int card, int led, int alpha, int beta) {
    hands_[mover] ^= bit(card);
    const int winner = answerWins(led, card, trump_) ? mover : 1 - mover;
    const int trick = kFacts.points[led] + kFacts.points[card];
    points_[winner] += trick;
    const int v = hands_[mover] == 0 ? declarerValue(stakes_, points_[0], points_[1])
                                     : visit(winner, kNone, alpha, beta);
    points_[winner] -= trick;
    hands_[mover] ^= bit(card);
    return v;
}

int Search::lastTrick(int leader) {
    const int led = std::countr_zero(hands_[leader]);
    const int card = std::countr_zero(hands_[1 - leader]);
    const int winner = answerWins(led, card, trump_) ? 1 - leader : leader;
    std::array<int, 2> points = points_;
    points[winner] += kFacts.points[led] + kFacts.points[card];
    return declarerValue(stakes_, points[0], points[1]);
}

}  // namespace

// Each legal card gets its own play with an open window, so every slot value is exact and not a
// bound, and the memo carries entries across these calls. The strict > keeps the first slot on
// ties; with no legal card, slot stays 0.
StrongResult strongSearch(const StrongPosition& position, StrongMemo& memo) {
    Search search(position, memo);
    const int mover = position.moverIsDeclarer ? 0 : 1;
    const int led = position.led.isEmpty() ? kNone : searchNumber(position.led);
    const Cards legal = search.legal(mover, led);

    StrongResult result;
    result.slotValues.fill(kStrongNotTried);
    int best = -kInfinity;
    for (int slot = 1; slot <= 10; ++slot) {
        const CardCode card = position.mover[slot - 1];
        if (card.isEmpty() || !(legal & bit(searchNumber(card)))) continue;
        const int declarers = search.play(mover, searchNumber(card), led, -kInfinity, kInfinity);
        const int own = position.moverIsDeclarer ? declarers : -declarers;
        result.slotValues[slot - 1] = own;
        if (own > best) {
            best = own;
            result.slot = slot;
        }
    }
    result.value = best;
    result.nodes = search.nodes();
    return result;
}

}  // namespace kirra
