/*
 * A plain search of the remaining card play, with one recursive call per position and each
 * position copied by value. It applies answer and lead restrictions and a claim under earlyA, a
 * memo under earlyB, and a cut against the parent's best. referenceSearch builds the root Node
 * from a SearchPosition and runs Search::searchPlay. That call flags the allowed cards and may
 * return early on a claim, a forced answer or a memo hit. Otherwise it tries each legal card from
 * slot 10 down, recurses into the next position and picks the card best for the mover. Values
 * travel as Pairs of declarer and defender margins, and one Search holds the memo and the node
 * count for a single call.
 */
#include "reference_search.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "ai/suit_holding.h"

namespace kirra::test {

namespace {

using Cards = std::array<CardCode, 10>;

// Default bound of a Node; referenceSearch replaces it with the position's bound, and each child
// gets its parent's best so far.
constexpr int kNoBound = 1000;

// One position of the search, copied whole into each child. mover is the side to play, role 1 the
// declarer and 2 the defender; the points are those already taken by the mover's and the other's
// side, swapped whenever the sides swap. positionInTrick is 1 to lead and 2 to answer table[0],
// and depth is 1 at the root.
struct Node {
    Cards mover{};
    Cards other{};
    std::array<CardCode, 2> table{};
    int positionInTrick = 1;
    int moverRole = 1;
    int moverPoints = 0;
    int otherPoints = 0;
    int contract = 0;
    Suit trump = Suit::None;
    int depth = 1;
    int bound = kNoBound;
    bool parentIsDeclarer = false;
    bool earlyA = false;
    bool earlyB = false;
};

// Margins of one outcome for both sides; leafEvaluation sets them as opposite numbers, and
// kNotTried marks a slot not searched.
struct Pair {
    int declarer = kNotTried;
    int defender = kNotTried;
};

// Pattern numbers, as returned by pattern, that switch on the lead and answer restrictions below;
// each set is only tested for membership.
const std::vector<int> kAceKingQueen{1, 3, 6, 7, 12, 18, 19, 27};
const std::vector<int> kKingQueenWithoutAce{2, 8, 15, 16, 33, 39, 40, 52};
const std::vector<int> kCannotWin{2,  8,  13, 14, 15, 16, 34, 35, 36, 37, 38, 39, 40,
                                  41, 42, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57};
const std::vector<int> kAceTenFromTop{4, 5, 6, 10, 11, 20, 21, 22, 23, 47};
const std::vector<int> kTenLed{13, 14, 34, 35, 48};
const std::vector<int> kLowestLead{42, 55, 57};

bool in(const std::vector<int>& set, int pattern) {
    return std::find(set.begin(), set.end(), pattern) != set.end();
}

bool isSuit(CardCode card, Suit suit) { return !card.isEmpty() && card.suit() == suit; }

int cardCount(const Cards& hand) {
    int n = 0;
    for (CardCode c : hand) n += !c.isEmpty();
    return n;
}

int suitCount(const Cards& hand, Suit suit) {
    int n = 0;
    for (CardCode c : hand) n += isSuit(c, suit);
    return n;
}

bool holdsSuit(const Cards& hand, Suit suit) { return suitCount(hand, suit) > 0; }

// 1-based slot of the card, 0 when not held.
int slotOf(const Cards& hand, CardCode card) {
    for (int slot = 1; slot <= 10; ++slot)
        if (hand[slot - 1] == card) return slot;
    return 0;
}

bool holds(const Cards& hand, CardCode card) { return slotOf(hand, card) != 0; }

bool holdsMarriage(const Cards& hand, Suit suit) {
    return holds(hand, CardCode(Rank::King, suit)) && holds(hand, CardCode(Rank::Queen, suit));
}

// Strengths of the suit's cards, strongest first.
std::vector<int> strengthsDown(const Cards& hand, Suit suit) {
    std::vector<int> strengths;
    for (CardCode c : hand)
        if (isSuit(c, suit)) strengths.push_back(c.rankValue());
    std::sort(strengths.rbegin(), strengths.rend());
    return strengths;
}

// 0 for a void.
int highestStrength(const Cards& hand, Suit suit) {
    const std::vector<int> s = strengthsDown(hand, suit);
    return s.empty() ? 0 : s.front();
}

// 1-based slot of the first card of the suit in slot order, 0 for a void.
int firstSlotOfSuit(const Cards& hand, Suit suit) {
    for (int slot = 1; slot <= 10; ++slot)
        if (isSuit(hand[slot - 1], suit)) return slot;
    return 0;
}

// Slot of the suit's strongest card, the first such slot on equal strength; 0 for a void.
int highestSlotOfSuit(const Cards& hand, Suit suit) {
    int best = 0;
    for (int slot = 1; slot <= 10; ++slot)
        if (isSuit(hand[slot - 1], suit) &&
            (best == 0 || hand[slot - 1].rankValue() > hand[best - 1].rankValue()))
            best = slot;
    return best;
}

// Builds a mask with bit rankValue-1 for each card of the suit and turns it into a pattern number
// with patternOfMask.
int pattern(const Cards& hand, Suit suit) {
    int mask = 0;
    for (CardCode c : hand)
        if (isSuit(c, suit)) mask |= 1 << (c.rankValue() - 1);
    return patternOfMask(mask);
}

// The first card of each run of same-suit slots, empty slots skipped.
std::vector<int> runStarts(const Cards& hand) {
    std::vector<int> starts;
    Suit previous = Suit::None;
    // E.g. hearts in slots 1 and 2, a spade in 3 and a heart in 5 give starts 1, 3, 5.
    for (int slot = 1; slot <= 10; ++slot) {
        const CardCode c = hand[slot - 1];
        if (c.isEmpty()) continue;
        if (c.suit() != previous) starts.push_back(slot);
        previous = c.suit();
    }
    return starts;
}

// Card points still in the hand; the claim credits all of them to the claimer.
int pointsLeft(const Cards& hand) {
    int sum = 0;
    for (CardCode c : hand)
        if (!c.isEmpty()) sum += c.points();
    return sum;
}

// Scores a finished deal: the declarer earns +contract on reaching it and -contract otherwise,
// less the defender's points. E.g. contract 100, declarer 100, defender 5 gives {95, -95};
// declarer 99 gives {-105, 105}.
Pair leafEvaluation(int moverRole, int moverPoints, int otherPoints, int contract) {
    const int declarerPoints = moverRole == 1 ? moverPoints : otherPoints;
    const int defenderPoints = moverRole == 1 ? otherPoints : moverPoints;
    const int declarerResult = declarerPoints >= contract ? contract : -contract;
    const int margin = declarerResult - defenderPoints;
    return {margin, -margin};
}

// Encodes which slots are empty: each empty slot adds its 0-based index as the next decimal digit.
// Empty slots 3 and 7 give 2 + 6*10 = 62; slot 1 adds the digit 0 but still moves later slots up
// one place, so empty 1 and 2 give 10.
std::uint64_t memoKey(const Cards& hand) {
    std::uint64_t key = 0;
    std::uint64_t power = 1;
    for (int slot = 1; slot <= 10; ++slot) {
        if (!hand[slot - 1].isEmpty()) continue;
        key += static_cast<std::uint64_t>(slot - 1) * power;
        power *= 10;
    }
    return key;
}

// A stored result, found only when both keys, the role and both point totals all match.
struct MemoEntry {
    std::uint64_t moverKey;
    std::uint64_t otherKey;
    int moverPoints;
    int otherPoints;
    int moverRole;
    Pair pair;
};

struct Memo {
    std::array<std::vector<MemoEntry>, 7> buckets;  // mover's card count 3..9
};

struct Search {
    Memo memo;
    // Counts calls of searchPlay before any shortcut, so a claim, forced answer or memo hit each
    // counts one.
    std::int64_t nodes = 0;

    int searchPlay(Node n, Pair& out, std::array<int, 10>* rootValues);
};

// Best declarer margin among the tried slots: highest when the declarer moves, lowest when the
// defender moves; kNotTried before any slot is tried.
int currentBest(const std::array<Pair, 10>& values, int moverRole) {
    int best = kNotTried;
    for (const Pair& p : values) {
        if (p.declarer == kNotTried) continue;
        if (best == kNotTried || (moverRole == 1 ? p.declarer > best : p.declarer < best))
            best = p.declarer;
    }
    return best;
}

// Returns the chosen 1-based slot, or 0 after a claim or memo hit, and writes the position's value
// to out. rootValues is non-null only at the root, where it receives each slot's margin from the
// mover's side.
int Search::searchPlay(Node n, Pair& out, std::array<int, 10>* rootValues) {
    ++nodes;
    const bool leads = n.positionInTrick == 1;
    const CardCode ledCard = n.table[0];
    const Suit led = ledCard.suit();

    // 1. Values and allowed-card flags.
    std::array<Pair, 10> values{};
    std::array<bool, 10> leadAllowed{};
    std::array<bool, 10> answerAllowed{};
    leadAllowed.fill(true);
    answerAllowed.fill(true);
    // Each onlyAnswer or onlyLead call replaces every earlier restriction, so the last rule that
    // fires wins; onlyLeadInSuit resets only that suit's slots.
    const auto onlyAnswer = [&](std::vector<int> slots) {
        answerAllowed.fill(false);
        for (int slot : slots) answerAllowed[slot - 1] = true;
    };
    const auto onlyLead = [&](std::vector<int> slots) {
        leadAllowed.fill(false);
        for (int slot : slots) leadAllowed[slot - 1] = true;
    };
    const auto onlyLeadInSuit = [&](Suit suit, std::vector<int> slots) {
        for (int slot = 1; slot <= 10; ++slot)
            if (isSuit(n.mover[slot - 1], suit)) leadAllowed[slot - 1] = false;
        for (int slot : slots) leadAllowed[slot - 1] = true;
    };

    // 2. Answer restrictions.
    if (n.earlyA && !leads) {
        // Following suit with no card above the led one: in these patterns only the first card of
        // the suit is tried.
        if (holdsSuit(n.mover, led) && highestStrength(n.mover, led) < ledCard.rankValue() &&
            in(kCannotWin, pattern(n.mover, led)))
            onlyAnswer({firstSlotOfSuit(n.mover, led)});
        // Void in the led suit and in trumps: only one card per run of a suit is tried.
        if (!holdsSuit(n.mover, led) && !holdsSuit(n.mover, n.trump))
            onlyAnswer(runStarts(n.mover));
        // Checked last, so it overrides both rules above.
        if (ledCard.rank() == Rank::Ten && holds(n.mover, CardCode(Rank::Ace, led)))
            onlyAnswer({slotOf(n.mover, CardCode(Rank::Ace, led))});
    }

    // 3. Claim shortcut.
    if (n.earlyA && leads && n.depth != 1 &&
        (n.trump == Suit::None || suitCount(n.mover, n.trump) >= suitCount(n.other, n.trump))) {
        // The claim holds when, in every suit both sides hold, the mover's m-th strongest card, m
        // being the smaller count, is not below the other's best. The root never claims.
        bool claim = true;
        for (Suit suit : kSuits) {
            const int m = std::min(suitCount(n.mover, suit), suitCount(n.other, suit));
            if (m != 0 && strengthsDown(n.mover, suit)[m - 1] < highestStrength(n.other, suit))
                claim = false;
        }
        if (claim) {
            // A claim credits the mover with every remaining card point and each marriage it
            // holds, then scores the deal as finished.
            int total = n.moverPoints + pointsLeft(n.mover) + pointsLeft(n.other);
            for (Suit suit : kSuits)
                if (holdsMarriage(n.mover, suit)) total += marriageValue(suit);
            out = leafEvaluation(n.moverRole, total, n.otherPoints, n.contract);
            return 0;
        }
    }

    // 4. Lead restrictions.
    if (n.earlyA && leads && cardCount(n.mover) <= 7) {
        // Only the first qualifying suit in kSuits order picks the lead.
        bool decided = false;
        for (Suit suit : kSuits) {
            // Qualifies when the other's best strength in the marriage suit is 2 or less, 0 for a
            // void.
            if (!decided && holdsMarriage(n.mover, suit) && highestStrength(n.other, suit) <= 2) {
                onlyLead({slotOf(n.mover, CardCode(Rank::Queen, suit))});
                decided = true;
            }
        }
        // True when, in every suit, the other's best card is at least as strong as the mover's.
        bool otherAtLeastAsStrong = true;
        for (Suit suit : kSuits)
            if (highestStrength(n.other, suit) < highestStrength(n.mover, suit))
                otherAtLeastAsStrong = false;
        if (otherAtLeastAsStrong) {
            for (Suit suit : kSuits) {
                if (!decided && holdsMarriage(n.mover, suit)) {
                    onlyLead({slotOf(n.mover, CardCode(Rank::Queen, suit))});
                    decided = true;
                }
            }
            // Without a marriage to lead, the declarer tries one card per run.
            if (!decided && n.moverRole == 1) {
                onlyLead(runStarts(n.mover));
                decided = true;
            }
        }
        // Otherwise each suit's pattern may narrow the leads within that suit only; a later rule
        // for the same suit replaces an earlier one.
        if (!decided) {
            for (Suit suit : kSuits) {
                const int p = pattern(n.mover, suit);
                if (in(kAceKingQueen, p))
                    onlyLeadInSuit(suit, {slotOf(n.mover, CardCode(Rank::Ace, suit)),
                                          slotOf(n.mover, CardCode(Rank::Queen, suit))});
                if (in(kKingQueenWithoutAce, p))
                    onlyLeadInSuit(suit, {slotOf(n.mover, CardCode(Rank::Queen, suit))});
                if (in(kLowestLead, p)) onlyLeadInSuit(suit, {firstSlotOfSuit(n.mover, suit)});
                // These two rules apply only in no-trump or to the trump suit; the second also
                // needs the other to lack the ace.
                if (n.trump == Suit::None || suit == n.trump) {
                    if (in(kAceTenFromTop, p))
                        onlyLeadInSuit(suit, {highestSlotOfSuit(n.mover, suit)});
                    else if (!holds(n.other, CardCode(Rank::Ace, suit)) && in(kTenLed, p))
                        onlyLeadInSuit(suit, {highestSlotOfSuit(n.mover, suit)});
                }
            }
        }
    }

    // 5. Forced answer.
    if (n.depth == 1 && !leads && suitCount(n.mover, led) == 1) {
        // At the root, a lone card of the led suit must be played, so it is returned at once with
        // {0, 0} and no search; the root values mark only that slot, with 0.
        const int slot = firstSlotOfSuit(n.mover, led);
        if (rootValues) {
            rootValues->fill(kNotTried);
            (*rootValues)[slot - 1] = 0;
        }
        out = {0, 0};
        return slot;
    }

    // 6. Memo probe.
    const int cards = cardCount(n.mover);
    // Only leading positions below the root with 3 to 9 cards use the memo, bucket cards-3. Uncut
    // results are stored at the end, while the bucket holds at most 48000, so it stops at 48001.
    const bool memoNode = n.earlyB && leads && n.depth != 1 && cards >= 3 && cards <= 9;
    std::vector<MemoEntry>* bucket = memoNode ? &memo.buckets[cards - 3] : nullptr;
    const std::uint64_t moverKey = memoKey(n.mover);
    const std::uint64_t otherKey = memoKey(n.other);
    if (memoNode) {
        // Entries are scanned in order, so the first one stored for a key is the one found.
        for (const MemoEntry& e : *bucket) {
            if (e.moverKey == moverKey && e.otherKey == otherKey && e.moverRole == n.moverRole &&
                e.moverPoints == n.moverPoints && e.otherPoints == n.otherPoints) {
                out = e.pair;
                return 0;
            }
        }
    }

    // 7. Try the cards.
    const bool hasLedSuit = holdsSuit(n.mover, led);
    // Legal answers are the led suit if held, else a trump if held, else any card; answerAllowed
    // narrows these further.
    const bool hasTrump = n.trump != Suit::None && holdsSuit(n.mover, n.trump);
    bool cut = false;
    // Slots are tried from 10 down, so after a cut only the higher slots have values.
    for (int slot = 10; slot >= 1; --slot) {
        const CardCode card = n.mover[slot - 1];
        if (card.isEmpty()) continue;
        bool tried;
        if (leads) {
            tried = leadAllowed[slot - 1];
        } else {
            tried = answerAllowed[slot - 1] &&
                    (card.suit() == led ||
                     (n.trump != Suit::None && card.suit() == n.trump && !hasLedSuit) ||
                     (!hasLedSuit && !hasTrump));
        }
        if (!tried) continue;

        // 7.1
        Node next = n;
        next.mover[slot - 1] = CardCode::empty();
        // The played card goes to table[0] on a lead and to table[1] on an answer.
        next.table[n.positionInTrick - 1] = card;
        // 7.2
        if (leads && (n.moverPoints != 0 || n.otherPoints != 0) && card.rank() == Rank::Queen &&
            holds(next.mover, CardCode(Rank::King, card.suit()))) {
            // A queen led while its king stays in hand scores the marriage and makes that suit
            // trump, but only once either side has taken points.
            next.moverPoints += marriageValue(card.suit());
            next.trump = card.suit();
        }
        // Best result before this card, handed to the child as its bound.
        const int bound = currentBest(values, n.moverRole);
        if (leads) {
            // 7.3
            Node child = next;
            // After a lead the other side answers, so the hands, role and points swap.
            child.mover = next.other;
            child.other = next.mover;
            child.positionInTrick = 2;
            child.moverRole = 3 - n.moverRole;
            child.moverPoints = next.otherPoints;
            child.otherPoints = next.moverPoints;
            child.depth = n.depth + 1;
            child.bound = bound;
            child.parentIsDeclarer = n.moverRole == 1;
            searchPlay(child, values[slot - 1], nullptr);
        } else {
            // 7.4
            const bool moverWins = trickWinner(next.table[0], next.table[1], next.trump) == 2;
            const int trick = next.table[0].points() + next.table[1].points();
            if (moverWins)
                next.moverPoints += trick;
            else
                next.otherPoints += trick;
            if (cardCount(next.mover) > 0) {
                Node child = next;
                child.table = {};
                child.positionInTrick = 1;
                // The trick's winner leads next: a losing mover swaps sides with the other, while
                // a winning mover leads again with its role and points unchanged.
                if (!moverWins) {
                    child.mover = next.other;
                    child.other = next.mover;
                    child.moverRole = 3 - n.moverRole;
                    child.moverPoints = next.otherPoints;
                    child.otherPoints = next.moverPoints;
                }
                child.depth = n.depth + 1;
                child.bound = bound;
                child.parentIsDeclarer = n.moverRole == 1;
                searchPlay(child, values[slot - 1], nullptr);
            } else {
                // No cards remain, so the finished deal is scored directly.
                values[slot - 1] =
                    leafEvaluation(n.moverRole, next.moverPoints, next.otherPoints, n.contract);
            }
        }
        // 7.5
        const int best = currentBest(values, n.moverRole);
        if (best != kNotTried && n.bound != kNotTried) {
            // A defender under a declarer parent cuts once its best falls below the parent's
            // bound, and a declarer under a defender parent once its best rises above it. Two
            // moves in a row by the same side never cut.
            if (n.parentIsDeclarer && n.moverRole == 2 && best < n.bound) cut = true;
            if (!n.parentIsDeclarer && n.moverRole == 1 && best > n.bound) cut = true;
        }
        if (cut) break;
    }

    // 8. Choose.
    int chosen = 0;
    // Picks the slot with the lowest value for the opponent: the defender's margin when the
    // declarer moves and the declarer's when the defender moves. The strict < keeps the lowest
    // slot on ties.
    int lowest = 997;
    for (int slot = 1; slot <= 10; ++slot) {
        const int v = n.moverRole == 1 ? values[slot - 1].defender : values[slot - 1].declarer;
        if (v != kNotTried && v < lowest) {
            lowest = v;
            chosen = slot;
        }
    }
    assert(chosen != 0);
    out = values[chosen - 1];

    // 9. The root's values.
    if (n.depth == 1 && rootValues) {
        // Root values are from the mover's side: declarer margins for role 1, defender margins for
        // role 2, and kNotTried for untried slots.
        for (int slot = 1; slot <= 10; ++slot)
            (*rootValues)[slot - 1] =
                n.moverRole == 1 ? values[slot - 1].declarer : values[slot - 1].defender;
    }

    // 10. Memo store.
    if (memoNode && !cut && bucket->size() <= 48000)
        bucket->push_back({moverKey, otherKey, n.moverPoints, n.otherPoints, n.moverRole, out});
    return chosen;
}

}  // namespace

// A non-empty led card makes the root answer it at positionInTrick 2. A fresh Search starts each
// call with an empty memo and a node count of zero.
SearchResult referenceSearch(const SearchPosition& position) {
    Node root;
    root.mover = position.mover;
    root.other = position.other;
    root.table = {position.led, CardCode::empty()};
    root.positionInTrick = position.led.isEmpty() ? 1 : 2;
    root.moverRole = position.moverRole;
    root.moverPoints = position.moverPoints;
    root.otherPoints = position.otherPoints;
    root.contract = position.contract;
    root.trump = position.trump;
    root.bound = position.bound;
    root.parentIsDeclarer = position.parentIsDeclarer;
    root.earlyA = position.earlyA;
    root.earlyB = position.earlyB;

    Search search;
    SearchResult result;
    Pair pair;
    result.slot = search.searchPlay(root, pair, &result.slotValues);
    result.declarerMargin = pair.declarer;
    result.defenderMargin = pair.defender;
    result.nodes = search.nodes;
    return result;
}

}  // namespace kirra::test
