#include "search.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <initializer_list>

#include "engine/engine.h"
#include "search_memo.h"
#include "suit_holding.h"
#include "trick_table.h"

namespace kirra {

int trickWinner(CardCode led, CardCode answer, Suit trump) {
    return trickWinnerIndex({led, answer}, led.suit(), trump) + 1;
}

namespace {

// Suits are numbered 0..3 in the order of kSuits; 4 stands for no trump.
constexpr int kNoTrump = kNoTrumpSuit;
constexpr unsigned kAllSlots = 0x3FF;
constexpr int kJack = 2, kQueen = 3, kKing = 4, kTen = 5, kAce = 6;  // strengths
constexpr int kChoiceStart = 997;  // the choice only takes values below this

constexpr unsigned rankBit(int strength) { return 1u << (strength - 1); }
constexpr unsigned slotBit(int slotIndex) { return 1u << slotIndex; }
constexpr unsigned lowestSlot(unsigned slots) { return slots & (~slots + 1); }
// Cards in a set of slots or ranks; a table, since the baseline x86-64 has no popcount
// instruction and the library call would dominate the search.
struct BitCounts {
    std::array<std::uint8_t, 1024> of{};
    constexpr BitCounts() {
        for (unsigned bits = 1; bits < 1024; ++bits) of[bits] = of[bits >> 1] + (bits & 1);
    }
};
constexpr BitCounts kBitCounts;
int bitCount(unsigned bits) { return kBitCounts.of[bits]; }

// Strength of the best card of a suit's rank bits, 0 for a void.
int bestStrength(unsigned ranks) { return std::bit_width(ranks); }

int nthBestStrength(unsigned ranks, int n) {
    for (int strength = kAce; strength >= 1; --strength)
        if ((ranks & rankBit(strength)) && --n == 0) return strength;
    return 0;
}

struct Card {
    int suit = 0;
    int strength = 0;
    int points = 0;
    int index = 0;  // suit * 6 + strength - 1
};

Card cardOf(CardCode code) {
    return {searchSuit(code.suit()), code.rankValue(), code.points(), searchNumber(code)};
}


// The suit-pattern sets the card restrictions test, as flags by rank bits.
enum PatternSet : unsigned {
    kAceKingQueen = 1,
    kKingQueenWithoutAce = 2,
    kCannotWin = 4,
    kLowestLead = 8,
    kAceTenFromTop = 16,
    kTenLed = 32,
};

struct PatternSets {
    std::array<unsigned, 64> byRanks{};
    PatternSets() {
        const auto in = [](int pattern, std::initializer_list<int> set) {
            return std::find(set.begin(), set.end(), pattern) != set.end();
        };
        for (unsigned ranks = 0; ranks < 64; ++ranks) {
            const int p = patternOfMask(static_cast<int>(ranks));
            unsigned& flags = byRanks[ranks];
            if (in(p, {1, 3, 6, 7, 12, 18, 19, 27})) flags |= kAceKingQueen;
            if (in(p, {2, 8, 15, 16, 33, 39, 40, 52})) flags |= kKingQueenWithoutAce;
            if (in(p, {2, 8, 13, 14, 15, 16}) || (p >= 34 && p <= 42) || (p >= 48 && p <= 57))
                flags |= kCannotWin;
            if (in(p, {42, 55, 57})) flags |= kLowestLead;
            if (in(p, {4, 5, 6, 10, 11, 20, 21, 22, 23, 47})) flags |= kAceTenFromTop;
            if (in(p, {13, 14, 34, 35, 48})) flags |= kTenLed;
        }
    }
};

const PatternSets kPatternSets;

// One side's cards. Slots keep their cards for the whole search; playing a card only clears
// its bits, so a move is undone by setting them again.
struct Side {
    unsigned held = 0;                    // bit slot-1 for each slot still holding its card
    // By suit, and empty for kNoTrump, so that a trump test needs no test for no trump.
    std::array<unsigned, 5> suitSlots{};  // held slots
    std::array<unsigned, 5> ranks{};      // held strengths, bit strength-1
    std::array<Card, 10> cards{};
    std::array<std::array<int, 6>, 4> slotOf{};  // slot index of each suit and strength held
    int points = 0;
    int role = 1;

    Side(const std::array<CardCode, 10>& hand, int points, int role) : points(points), role(role) {
        for (int i = 0; i < 10; ++i) {
            if (hand[i].isEmpty()) continue;
            cards[i] = cardOf(hand[i]);
            slotOf[cards[i].suit][cards[i].strength - 1] = i;
            toggle(i);
        }
    }

    bool isDeclarer() const { return role == 1; }
    int count() const { return bitCount(held); }
    unsigned slotOfCard(int suit, int strength) const {
        return slotBit(slotOf[suit][strength - 1]);
    }
    unsigned bestSlot(int suit) const { return slotOfCard(suit, bestStrength(ranks[suit])); }
    bool holdsMarriage(int suit) const {
        return (ranks[suit] & (rankBit(kKing) | rankBit(kQueen))) ==
               (rankBit(kKing) | rankBit(kQueen));
    }

    // Plays the card of a slot, or takes it back.
    void toggle(int i) {
        held ^= slotBit(i);
        suitSlots[cards[i].suit] ^= slotBit(i);
        ranks[cards[i].suit] ^= rankBit(cards[i].strength);
    }
    int pointsHeld() const {
        int sum = 0;
        for (unsigned rest = held; rest != 0; rest &= rest - 1) sum += cards[std::countr_zero(rest)].points;
        return sum;
    }

    // The first card of each run of same-suit cards in slot order.
    unsigned runStarts() const {
        unsigned starts = 0;
        int previousSuit = -1;
        for (unsigned rest = held; rest != 0; rest &= rest - 1) {
            const int i = std::countr_zero(rest);
            if (cards[i].suit != previousSuit) starts |= slotBit(i);
            previousSuit = cards[i].suit;
        }
        return starts;
    }
};

// The choice among the cards a node tries, and the cut: values are declarer's margins, sign
// turns them into the mover's own. Written so it compiles to selects, as which card wins is for
// no predictor to guess.
class Choice {
public:
    // Only a bound from a parent whose mover is the other side cuts: once the mover's best is
    // better for it than what the parent already has, the parent will not come here.
    Choice(bool declarer, int bound, bool parentIsDeclarer)
        : sign_(declarer ? 1 : -1),
          cuts_(bound != kNotTried && parentIsDeclarer != declarer),
          ownBound_(sign_ * bound) {}

    // The mover's best declarer's margin so far (kNotTried before the first card): the bound of
    // the next card's node.
    int best() const { return best_; }
    // The mover's own margin of a value.
    int own(int value) const { return sign_ * value; }
    // Takes the value of the card in slot index i; true when the node stops trying cards.
    bool take(int i, int value) {
        const int own = sign_ * value;
        chosenSlot_ = -own <= chosen_ ? i + 1 : chosenSlot_;  // the lower slot on ties
        chosen_ = std::min(chosen_, -own);
        ownBest_ = std::max(ownBest_, own);
        best_ = sign_ * ownBest_;
        return cuts_ && ownBest_ > ownBound_;
    }
    int slot() const { return chosenSlot_; }
    // The node's value: the chosen card's declarer's margin.
    int value() const {
        assert(chosenSlot_ != 0);
        return -sign_ * chosen_;
    }

private:
    int sign_;
    bool cuts_;
    int ownBound_;
    int best_ = kNotTried;
    int ownBest_ = INT_MIN;
    int chosenSlot_ = 0;
    int chosen_ = kChoiceStart - 1;  // the chosen card's margin of the other side, minimised
};

// The early-trick flags are fixed for a whole search, so each combination gets its own copy of
// the node code without their tests.
template <bool EarlyA, bool EarlyB>
class Search {
public:
    Search(const SearchPosition& position, SearchMemo& memo)
        : position_(position),
          sides_{Side(position.mover, position.moverPoints, position.moverRole),
                 Side(position.other, position.otherPoints, 3 - position.moverRole)},
          declarer_(position.moverRole == 1 ? 0 : 1),
          trump_(searchSuit(position.trump)),
          contract_(position.contract),
          memo_(memo) {}

    SearchResult run();

private:
    struct Outcome {
        int declarerMargin = 0;
        int slot = 0;
    };

    // A node where the mover leads or answers: the declarer's margin it returns and its chosen
    // slot. Only the root fills rootValues.
    template <bool Root>
    Outcome leadNode(int mover, int bound, bool parentIsDeclarer, std::array<int, 10>* rootValues);
    template <bool Root>
    Outcome answerNode(int mover, const Card& led, int bound, bool parentIsDeclarer,
                       std::array<int, 10>* rootValues);
    // Tries the allowed cards from the highest slot down and chooses among them.
    template <bool Root, bool Answers>
    Outcome tryCards(int mover, unsigned slots, const Card* led, int bound, bool parentIsDeclarer,
                     std::array<int, 10>* rootValues, bool& cut);
    int lead(int mover, int i, int bound);
    // Ends: the answer may be the deal's last card.
    template <bool Ends = true>
    int answer(int mover, int i, const Card& led, int bound);
    int lastTrick(int leader);
    // A queen led while its king stays in hand declares the marriage once either side has
    // points: its value for the mover, and its suit becomes trump.
    void declareMarriage(Side& me, const Side& other, const Card& led) {
        if ((me.points != 0 || other.points != 0) && led.strength == kQueen &&
            (me.ranks[led.suit] & rankBit(kKing))) {
            me.points += marriageValue(kSuits[led.suit]);
            trump_ = led.suit;
        }
    }
    // A lead node of two cards each: the same nodes as the general ones, in one loop.
    int lastTwoTricks(int mover, unsigned allowed, int bound, bool parentIsDeclarer);

    unsigned answerRestriction(const Side& me, const Card& led) const;
    unsigned leadRestriction(const Side& me, const Side& other) const;
    unsigned legalAnswers(const Side& me, const Card& led) const;
    bool claims(const Side& me, const Side& other) const;
    int claimMargin(const Side& me, const Side& other) const;
    bool holdsTrump(const Side& side) const {
        return side.ranks[trump_] != 0;
    }

    int margin(int declarerPoints, int defenderPoints) const {
        return (declarerPoints >= contract_ ? contract_ : -contract_) - defenderPoints;
    }
    int leafMargin() const {
        return margin(sides_[declarer_].points, sides_[1 - declarer_].points);
    }

    const SearchPosition& position_;
    std::array<Side, 2> sides_;
    int declarer_;  // which of sides_
    int trump_;
    int contract_;
    SearchMemo& memo_;
    std::int64_t nodes_ = 0;
};

template <bool EarlyA, bool EarlyB>
SearchResult Search<EarlyA, EarlyB>::run() {
    SearchResult result;
    result.slotValues.fill(kNotTried);
    const Side& me = sides_[0];
    Outcome outcome;
    if (position_.led.isEmpty()) {
        outcome = leadNode<true>(0, position_.bound, position_.parentIsDeclarer, &result.slotValues);
    } else {
        const Card led = cardOf(position_.led);
        if (bitCount(me.suitSlots[led.suit]) == 1) {
            // The only card of the led suit is played without a search.
            result.slot = std::countr_zero(me.suitSlots[led.suit]) + 1;
            result.slotValues[result.slot - 1] = 0;
            result.nodes = 1;
            return result;
        }
        outcome = answerNode<true>(0, led, position_.bound, position_.parentIsDeclarer,
                                   &result.slotValues);
    }
    result.slot = outcome.slot;
    result.declarerMargin = outcome.declarerMargin;
    result.defenderMargin = -outcome.declarerMargin;
    result.nodes = nodes_;
    return result;
}

template <bool EarlyA, bool EarlyB>
template <bool Root>
typename Search<EarlyA, EarlyB>::Outcome Search<EarlyA, EarlyB>::leadNode(
    int mover, int bound, bool parentIsDeclarer, std::array<int, 10>* rootValues) {
    ++nodes_;
    const Side& me = sides_[mover];
    const Side& other = sides_[1 - mover];
    const int cards = me.count();
    if constexpr (!Root) {
        if (EarlyA && claims(me, other)) return {claimMargin(me, other), 0};
        if (cards == 1) return {lastTrick(mover), 0};
        if (cards == 2) return {lastTwoTricks(mover, EarlyA ? leadRestriction(me, other) : kAllSlots, bound,
                                              parentIsDeclarer),
                                0};
    }
    unsigned allowed = me.held;
    if (EarlyA && cards <= 7) allowed &= leadRestriction(me, other);

    bool cut = false;
    if constexpr (EarlyB && !Root) {
        if (cards >= SearchMemo::kMinCards && cards <= SearchMemo::kMaxCards) {
            const SearchMemo::Probe probe = SearchMemo::probe(
                cards, {memoKey(~me.held & kAllSlots), memoKey(~other.held & kAllSlots), me.points,
                        other.points, me.role});
            if (const SearchMemo::Entry* hit = memo_.find(probe)) return {hit->declarerMargin, 0};
            const Outcome outcome =
                tryCards<Root, false>(mover, allowed, nullptr, bound, parentIsDeclarer, rootValues, cut);
            if (!cut) memo_.store(probe, outcome.declarerMargin);
            return outcome;
        }
    }
    return tryCards<Root, false>(mover, allowed, nullptr, bound, parentIsDeclarer, rootValues, cut);
}

template <bool EarlyA, bool EarlyB>
template <bool Root>
typename Search<EarlyA, EarlyB>::Outcome Search<EarlyA, EarlyB>::answerNode(
    int mover, const Card& led, int bound, bool parentIsDeclarer, std::array<int, 10>* rootValues) {
    ++nodes_;
    const Side& me = sides_[mover];
    unsigned allowed = legalAnswers(me, led);
    if constexpr (EarlyA) allowed &= answerRestriction(me, led);
    bool cut = false;
    return tryCards<Root, true>(mover, allowed, &led, bound, parentIsDeclarer, rootValues, cut);
}

template <bool EarlyA, bool EarlyB>
template <bool Root, bool Answers>
typename Search<EarlyA, EarlyB>::Outcome Search<EarlyA, EarlyB>::tryCards(
    int mover, unsigned slots, const Card* led, int bound, bool parentIsDeclarer,
    std::array<int, 10>* rootValues, bool& cut) {
    Choice choice(sides_[mover].isDeclarer(), bound, parentIsDeclarer);
    for (unsigned rest = slots; rest != 0;) {
        const int i = std::bit_width(rest) - 1;
        rest ^= slotBit(i);
        int value;
        if constexpr (Answers)
            value = answer(mover, i, *led, choice.best());
        else
            value = lead(mover, i, choice.best());
        if constexpr (Root) (*rootValues)[i] = choice.own(value);
        if (choice.take(i, value)) {
            cut = true;
            break;
        }
    }
    return {choice.value(), choice.slot()};
}

template <bool EarlyA, bool EarlyB>
int Search<EarlyA, EarlyB>::lead(int mover, int i, int bound) {
    Side& me = sides_[mover];
    const Side& other = sides_[1 - mover];
    const Card card = me.cards[i];
    me.toggle(i);
    const int pointsBefore = me.points;
    const int trumpBefore = trump_;
    declareMarriage(me, other, card);
    const int value = answerNode<false>(1 - mover, card, bound, me.isDeclarer(), nullptr).declarerMargin;
    trump_ = trumpBefore;
    me.points = pointsBefore;
    me.toggle(i);
    return value;
}

template <bool EarlyA, bool EarlyB>
template <bool Ends>
int Search<EarlyA, EarlyB>::answer(int mover, int i, const Card& led, int bound) {
    Side& me = sides_[mover];
    const Card card = me.cards[i];
    me.toggle(i);
    const bool moverWins = answerWins(led.index, card.index, trump_);
    Side& winner = moverWins ? me : sides_[1 - mover];
    const int trick = led.points + card.points;
    winner.points += trick;
    const int value = Ends && me.held == 0 ? leafMargin()
                                   : leadNode<false>(moverWins ? mover : 1 - mover, bound,
                                                     me.isDeclarer(), nullptr)
                                         .declarerMargin;
    winner.points -= trick;
    me.toggle(i);
    return value;
}

// The last trick without a visit for the answer: no restriction, cut or marriage can touch a
// lone card, so only the count of the answer's node remains. Written without branches on who
// wins, which no predictor guesses.
template <bool EarlyA, bool EarlyB>
int Search<EarlyA, EarlyB>::lastTrick(int leader) {
    ++nodes_;
    const Side& first = sides_[leader];
    const Side& second = sides_[1 - leader];
    const Card& led = first.cards[std::countr_zero(first.held)];
    const Card& answer = second.cards[std::countr_zero(second.held)];
    const int winner = leader ^ static_cast<int>(answerWins(led.index, answer.index, trump_));
    const int trick = led.points + answer.points;
    const int declarerTakes = winner == declarer_ ? trick : 0;
    return margin(sides_[declarer_].points + declarerTakes,
                  sides_[1 - declarer_].points + trick - declarerTakes);
}

template <bool EarlyA, bool EarlyB>
int Search<EarlyA, EarlyB>::lastTwoTricks(int mover, unsigned allowed, int bound,
                                          bool parentIsDeclarer) {
    Side& me = sides_[mover];
    Side& other = sides_[1 - mover];
    Choice leads(me.isDeclarer(), bound, parentIsDeclarer);
    for (unsigned rest = allowed & me.held; rest != 0;) {
        const int i = std::bit_width(rest) - 1;
        rest ^= slotBit(i);
        const Card card = me.cards[i];
        me.toggle(i);
        const int pointsBefore = me.points;
        const int trumpBefore = trump_;
        declareMarriage(me, other, card);

        ++nodes_;  // the answer's node
        unsigned answers = legalAnswers(other, card);
        if constexpr (EarlyA) answers &= answerRestriction(other, card);
        Choice replies(other.isDeclarer(), leads.best(), me.isDeclarer());
        for (unsigned left = answers; left != 0;) {
            const int j = std::bit_width(left) - 1;
            left ^= slotBit(j);
            if (replies.take(j, answer<false>(1 - mover, j, card, replies.best()))) break;
        }

        trump_ = trumpBefore;
        me.points = pointsBefore;
        me.toggle(i);
        if (leads.take(i, replies.value())) break;
    }
    return leads.value();
}

template <bool EarlyA, bool EarlyB>
unsigned Search<EarlyA, EarlyB>::legalAnswers(const Side& me, const Card& led) const {
    const unsigned follow = me.suitSlots[led.suit];
    const unsigned trumps = me.suitSlots[trump_];
    return follow != 0 ? follow : trumps != 0 ? trumps : me.held;
}

template <bool EarlyA, bool EarlyB>
unsigned Search<EarlyA, EarlyB>::answerRestriction(const Side& me, const Card& led) const {
    const unsigned ranks = me.ranks[led.suit];
    unsigned allowed = kAllSlots;
    if (ranks != 0 && bestStrength(ranks) < led.strength &&
        (kPatternSets.byRanks[ranks] & kCannotWin))
        allowed = lowestSlot(me.suitSlots[led.suit]);
    if (ranks == 0 && !holdsTrump(me)) allowed = me.runStarts();
    if (led.strength == kTen && (ranks & rankBit(kAce))) allowed = me.slotOfCard(led.suit, kAce);
    return allowed;
}

template <bool EarlyA, bool EarlyB>
unsigned Search<EarlyA, EarlyB>::leadRestriction(const Side& me, const Side& other) const {
    for (int s = 0; s < 4; ++s)
        if (me.holdsMarriage(s) && bestStrength(other.ranks[s]) <= kJack)
            return me.slotOfCard(s, kQueen);

    bool outranked = true;
    for (int s = 0; s < 4; ++s)
        outranked &= bestStrength(other.ranks[s]) >= bestStrength(me.ranks[s]);
    if (outranked) {
        for (int s = 0; s < 4; ++s)
            if (me.holdsMarriage(s)) return me.slotOfCard(s, kQueen);
        if (me.isDeclarer()) return me.runStarts();
    }

    unsigned allowed = kAllSlots;
    for (int s = 0; s < 4; ++s) {
        const unsigned flags = kPatternSets.byRanks[me.ranks[s]];
        unsigned only = 0;  // the suit's cards that stay allowed; 0 leaves the suit alone
        if (flags & kAceKingQueen) only = me.slotOfCard(s, kAce) | me.slotOfCard(s, kQueen);
        if (flags & kKingQueenWithoutAce) only = me.slotOfCard(s, kQueen);
        if (flags & kLowestLead) only = lowestSlot(me.suitSlots[s]);
        if (trump_ == kNoTrump || s == trump_) {
            if (flags & kAceTenFromTop)
                only = me.bestSlot(s);
            else if (!(other.ranks[s] & rankBit(kAce)) && (flags & kTenLed))
                only = me.bestSlot(s);
        }
        if (only != 0) allowed = (allowed & ~me.suitSlots[s]) | only;
    }
    return allowed;
}

template <bool EarlyA, bool EarlyB>
bool Search<EarlyA, EarlyB>::claims(const Side& me, const Side& other) const {
    if (bitCount(me.ranks[trump_]) < bitCount(other.ranks[trump_]))
        return false;
    for (int s = 0; s < 4; ++s) {
        const int m = std::min(bitCount(me.ranks[s]), bitCount(other.ranks[s]));
        if (m != 0 && nthBestStrength(me.ranks[s], m) < bestStrength(other.ranks[s])) return false;
    }
    return true;
}

template <bool EarlyA, bool EarlyB>
int Search<EarlyA, EarlyB>::claimMargin(const Side& me, const Side& other) const {
    int points = me.points + me.pointsHeld() + other.pointsHeld();
    for (int s = 0; s < 4; ++s)
        if (me.holdsMarriage(s)) points += marriageValue(kSuits[s]);
    return me.isDeclarer() ? margin(points, other.points) : margin(other.points, points);
}

}  // namespace

SearchResult searchPlay(const SearchPosition& position, SearchMemo& memo) {
    if (position.earlyA)
        return position.earlyB ? Search<true, true>(position, memo).run()
                               : Search<true, false>(position, memo).run();
    return position.earlyB ? Search<false, true>(position, memo).run()
                           : Search<false, false>(position, memo).run();
}

}  // namespace kirra
