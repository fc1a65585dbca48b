/*
 * Turns a hand into the computer's bid limit and into its choice of two cards to lay away with a
 * contract. Both build on the per-suit entries from evaluateSuitHolding, read from column A when
 * every suit holds a king or queen and from column B otherwise. The bid limit sums the points of
 * suits not bound to a marriage, plus the best marriage-bound suit. The discard choice values all
 * 66 pairs of the twelve slots through valuePair. It then picks either by expectation or by a
 * score near the best, and from that derives the contract.
 */
#include "bidding.h"

#include <algorithm>
#include <array>

#include "suit_holding.h"

namespace kirra {

namespace {

// Evaluates the four suits once, in kSuits order, so suits[i] always belongs to kSuits[i] in the
// loops below.
struct SuitValues {
    std::array<SuitEvaluation, 4> suits;

    explicit SuitValues(const Hand& hand) {
        for (int i = 0; i < 4; ++i) suits[i] = evaluateSuitHolding(hand, kSuits[i]);
    }
};

bool holdsRank(const Hand& hand, Rank rank, Suit suit) { return hand.holds(CardCode(rank, suit)); }

bool holdsAnyAce(const Hand& hand) {
    for (Suit suit : kSuits)
        if (holdsRank(hand, Rank::Ace, suit)) return true;
    return false;
}

// Four means every suit holds a king or queen, which is the test that selects column A.
int suitsWithKingOrQueen(const Hand& hand) {
    int n = 0;
    for (Suit suit : kSuits)
        n += holdsRank(hand, Rank::King, suit) || holdsRank(hand, Rank::Queen, suit);
    return n;
}

bool holdsMarriage(const Hand& hand, Suit suit) {
    return holdsRank(hand, Rank::King, suit) && holdsRank(hand, Rank::Queen, suit);
}

int chosenPoints(const SuitEvaluation& e, bool columnA) { return columnA ? e.pointsA : e.pointsB; }

// Index of the marriage-bound suit with the highest chosen points, searching values from `from`
// down to 1 with ties to the earlier suit; -1 when there is none.
int bestMarriageBoundSuit(const SuitValues& v, bool columnA, int from) {
    // A suit whose chosen points exceed `from` is skipped altogether rather than capped, so a
    // lower-valued marriage-bound suit can be picked instead. Suits with 0 or fewer points are
    // never picked.
    for (int value = from; value >= 1; --value)
        for (int i = 0; i < 4; ++i)
            if (v.suits[i].marriageBound && chosenPoints(v.suits[i], columnA) == value) return i;
    return -1;
}

int freePoints(const SuitValues& v, bool columnA) {
    int sum = 0;
    for (const SuitEvaluation& e : v.suits)
        if (!e.marriageBound) sum += chosenPoints(e, columnA);
    return sum;
}

struct PairValue {
    int value1;
    int value2;
    double expectation;
};

// Slots are 1-based, so `first` and `second` run from 1 to 12. `ten` is the hand left after those
// two slots are laid away, and every value here is reckoned on it.
PairValue valuePair(const Hand& twelve, int first, int second) {
    Hand ten = twelve;
    ten[first] = CardCode::empty();
    ten[second] = CardCode::empty();
    ten.sort(Suit::None);

    const CardCode a = twelve[first], b = twelve[second];
    const auto isHonour = [](CardCode c) { return c.rank() == Rank::King || c.rank() == Rank::Queen; };
    // True only when the king and queen of one suit are laid away together. That turns off column
    // A and leaves the bonus below without that marriage.
    const bool pairIsMarriage = a.suit() == b.suit() && isHonour(a) && isHonour(b) && a.rank() != b.rank();
    const int honours = isHonour(a) + isHonour(b);

    const SuitValues v(ten);
    const bool columnA = suitsWithKingOrQueen(ten) == 4 && !pairIsMarriage;
    int tricks = 0, marriageBonus = 0;
    double expectation = 0.0;
    for (int i = 0; i < 4; ++i) {
        tricks += columnA ? v.suits[i].tricksA : v.suits[i].tricksB;
        // The bonus counts only marriages kept in the ten, so laying one away lowers the 9- and
        // 10-trick values below.
        if (holdsMarriage(ten, kSuits[i])) marriageBonus += marriageValue(kSuits[i]);
        expectation += v.suits[i].expectation;
    }

    // The same sum as computeBidLimit, but searching up to 400. It also adds 11 for every other
    // marriage-bound suit that keeps its ace.
    int g = freePoints(v, columnA);
    const int best = bestMarriageBoundSuit(v, columnA, 400);
    if (best >= 0) {
        g += chosenPoints(v.suits[best], columnA);
        for (int i = 0; i < 4; ++i)
            if (i != best && v.suits[i].marriageBound && holdsRank(ten, Rank::Ace, kSuits[i])) g += 11;
    }
    if (!holdsAnyAce(ten)) g = 0;

    PairValue pv{g, g, expectation};
    // Nine or ten tricks replace the point sum outright. For example, 10 tricks give marriageBonus
    // + 120 whatever g was.
    if (tricks == 10) pv.value1 = pv.value2 = marriageBonus + 120;
    if (tricks == 9) pv.value1 = pv.value2 = marriageBonus + 94;

    const auto anyPattern = [&](std::initializer_list<int> patterns) {
        for (const SuitEvaluation& e : v.suits)
            for (int p : patterns)
                if (e.pattern == p) return true;
        return false;
    };
    const bool waived = (tricks == 7 && anyPattern({18, 19})) || (tricks == 8 && anyPattern({27}));
    // value2 only ranks the pairs; value1 alone sets the contract. For example, laying away a king
    // and a queen of different suits with 5 tricks leaves value2 20 below value1, unless a waived
    // pattern applies.
    if (!waived && ((marriageBonus != 0 && tricks <= 6) || tricks <= 5)) pv.value2 -= 10 * honours;
    return pv;
}

}  // namespace

// A hand without an ace gets 0 before any suit is evaluated. The search is capped at 220, against
// 400 in valuePair.
int computeBidLimit(const Hand& tenCards) {
    if (!holdsAnyAce(tenCards)) return 0;
    const SuitValues v(tenCards);
    const bool columnA = suitsWithKingOrQueen(tenCards) == 4;
    int limit = freePoints(v, columnA);
    const int best = bestMarriageBoundSuit(v, columnA, 220);
    if (best >= 0) limit += chosenPoints(v.suits[best], columnA);
    return limit;
}

DiscardChoice chooseDiscardAndContract(const Hand& twelve, int bid, bool roundTo5) {
    struct Candidate {
        int first, second;
        PairValue value;
    };
    // There are 12·11/2 = 66 pairs, filled in the order (1,2), (1,3) … (11,12); "first on ties"
    // below means earliest in this order.
    std::array<Candidate, 66> pairs{};
    int n = 0;
    for (int i = 1; i <= 12; ++i)
        for (int j = i + 1; j <= 12; ++j) pairs[n++] = {i, j, valuePair(twelve, i, j)};

    int max1 = -1;
    for (const Candidate& c : pairs) max1 = std::max(max1, c.value.value1);
    bool anyMarriage = false;
    for (Suit suit : kSuits) anyMarriage |= holdsMarriage(twelve, suit);

    const Candidate* chosen = &pairs[0];
    int contract = bid;
    // With no marriage among the twelve and no pair worth more than 100, only expectation counts.
    // The contract stays at the bid, and the first pair with the highest expectation wins.
    if (!anyMarriage && max1 <= 100) {
        double best = -1.0;
        for (const Candidate& c : pairs)
            if (c.value.expectation > best) {
                best = c.value.expectation;
                chosen = &c;
            }
    } else {
        // The first pair reaching max2 is the fallback.
        int max2 = pairs[0].value.value2;
        for (const Candidate& c : pairs) max2 = std::max(max2, c.value.value2);
        for (const Candidate& c : pairs)
            if (c.value.value2 == max2) {
                chosen = &c;
                break;
            }
        // It is replaced by the highest-expectation pair within 4 of max2. Because best starts at
        // 0, it is replaced only if some candidate's expectation is above 0. For example, with
        // max2 130, a pair at 127 with expectation 0.6 beats one at 130 with 0.4.
        double best = 0.0;
        for (const Candidate& c : pairs)
            if (max2 - c.value.value2 <= 4 && c.value.expectation > best) {
                best = c.value.expectation;
                chosen = &c;
            }
        // The contract rises to the chosen pair's value1 only when that exceeds the bid; otherwise
        // the bid itself stands.
        if (chosen->value.value1 > bid) contract = chosen->value.value1;
    }
    // Rounding is downward and applies to the bid as well: 127 becomes 125, and a bid of 112
    // becomes 110.
    if (roundTo5) contract -= contract % 5;
    return {{chosen->first, chosen->second}, contract};
}

}  // namespace kirra
