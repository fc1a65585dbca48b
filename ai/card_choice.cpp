/*
 * Picks a computer seat's card at the faithful level. The first trick and the last card follow
 * fixed rules. Otherwise the cards not in the seat's KnownOutList form a pool, and random hands
 * for the opponent are drawn from it. Each layout becomes a search position, with the points of
 * cards outside both hands credited to the declarer. The distinct layouts are searched in
 * parallel. The per-slot values are summed over all samples, and pickSlot takes the best sum,
 * preferring certain leads among equals. When the pool is exactly the opponent's hand, one exact
 * search is made, and its margin is reported.
 */
#include "card_choice.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <vector>

#include "search.h"
#include "search_memo.h"
#include "spread_work.h"
#include "suit_holding.h"

namespace kirra {

namespace {

// Leads tried in this order of suit patterns, the lowest card of the first suit found.
constexpr std::array<int, 32> kLowLeadPatterns{63, 62, 61, 60, 57, 56, 55, 54, 53, 42, 32,
                                               31, 30, 29, 28, 26, 24, 20, 17, 14, 13, 11,
                                               10, 9,  2,  3,  4,  5,  6,  7,  22, 21};

// Returns the slot of the first rank held, walking kRanks in its listed order; the reverse walk
// gives highestOfSuit. It returns 0 when the suit is absent, which is why slotOf's result serves
// as the condition.
int lowestOfSuit(const Hand& hand, Suit suit) {
    for (Rank rank : kRanks)
        if (int slot = hand.slotOf(CardCode(rank, suit), 10)) return slot;
    return 0;
}

int highestOfSuit(const Hand& hand, Suit suit) {
    for (auto rank = kRanks.rbegin(); rank != kRanks.rend(); ++rank)
        if (int slot = hand.slotOf(CardCode(*rank, suit), 10)) return slot;
    return 0;
}

// Pattern order decides first, and suits are tried in kSuits order within a pattern. Failing every
// pattern, it takes the first slot holding the lowest rankValue from 1 to 6. Failing that, it
// takes slot 1.
int lowLead(const Hand& hand) {
    for (int pattern : kLowLeadPatterns)
        for (Suit suit : kSuits)
            if (suitPatternIndex(hand, suit) == pattern) return lowestOfSuit(hand, suit);
    for (int value = 1; value <= 6; ++value)
        for (int slot = 1; slot <= 10; ++slot)
            if (!hand[slot].isEmpty() && hand[slot].rankValue() == value) return slot;
    return 1;
}

// Among equally valued leads, a card is preferred once every card listed before its rank here
// (of its suit) was dealt to this seat: an ace always, a king when the ace is gone, and so on.
constexpr std::array<Rank, 6> kLeadPreferenceOrder{Rank::Ace,  Rank::King, Rank::Queen,
                                                   Rank::Jack, Rank::Ten,  Rank::Nine};

// The walk stops false at the first higher rank of the suit not dealt to this seat. For example, a
// king of hearts is preferred only if this seat was dealt the ace of hearts, and a queen only if
// it was dealt both. A rank outside the list is never preferred.
bool preferredLead(CardCode card, const KnownOutList& known) {
    if (card.isEmpty()) return false;
    for (Rank rank : kLeadPreferenceOrder) {
        if (rank == card.rank()) return true;
        if (!known.wasDealtOwn(CardCode(rank, card.suit()))) return false;
    }
    return false;
}

// These are the cards in deck-number order that might still be in the opponent's hand. Draws index
// into this order.
std::vector<CardCode> unseenPool(const KnownOutList& known) {
    std::vector<CardCode> pool;
    for (int number = 1; number <= Deck::kSize; ++number)
        if (!known.contains(cardForNumber(number))) pool.push_back(cardForNumber(number));
    return pool;
}

// Draws k distinct pool positions by rejection, so it needs k ≤ pool size and k ≤ 10. The chosen
// cards keep pool order and are sorted, and any slots past k stay empty.
std::array<CardCode, 10> drawLayout(const std::vector<CardCode>& pool, int k, Random& random) {
    const int n = static_cast<int>(pool.size());
    std::vector<bool> taken(n, false);
    for (int i = 0; i < k; ++i) {
        int position;
        do {
            position = random.below(n);
        } while (taken[position]);
        taken[position] = true;
    }
    Hand hand;
    int slot = 0;
    for (int i = 0; i < n; ++i)
        if (taken[i]) hand[++slot] = pool[i];
    hand.sort(Suit::None);
    std::array<CardCode, 10> layout{};
    for (int s = 1; s <= 10; ++s) layout[s - 1] = hand[s];
    return layout;
}

// Points of the cards outside both hands and the completed tricks: for the declarer.
int creditedPoints(const Hand& own, const std::array<CardCode, 10>& opponent,
                   const std::vector<CardCode>& played) {
    // A card counts when it is not in the first ten slots of the own hand, not in the drawn
    // layout, and not among the played cards. What is left are the laid-away and other hidden
    // cards.
    int points = 0;
    for (int number = 1; number <= Deck::kSize; ++number) {
        const CardCode card = cardForNumber(number);
        bool seen = own.holds(card, 10);
        for (CardCode c : opponent) seen |= c == card;
        for (CardCode c : played) seen |= c == card;
        if (!seen) points += card.points();
    }
    return points;
}

// Searches every layout, each with its own memo, on as many threads as the machine has cores.
// A layout drawn again is not searched again: its search would give the same result.
std::vector<SearchResult> searchAll(const std::vector<SearchPosition>& layouts, const Progress& progress) {
    // Layouts are deduplicated by comparing whole opponent hands against each distinct one so far.
    // drawn[first] ends as the number of samples sharing that layout.
    std::vector<std::size_t> distinct;                // the first sample of each layout
    std::vector<std::size_t> sameAs(layouts.size());  // the sample whose search a sample takes
    std::vector<std::size_t> drawn(layouts.size());   // how often the first sample's layout came
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const auto same = std::find_if(distinct.begin(), distinct.end(), [&](std::size_t d) {
            return layouts[d].other == layouts[i].other;
        });
        const std::size_t first = same == distinct.end() ? i : *same;
        if (first == i) distinct.push_back(i);
        sameAs[i] = first;
        ++drawn[first];
    }

    std::vector<SearchResult> results(layouts.size());
    // There is one memo per worker, cleared before each layout, so no memo entry carries over from
    // one layout to another.
    std::vector<SearchMemo> memos(workersFor(distinct.size()));
    std::atomic<std::size_t> done{0};
    spreadWork(distinct.size(), [&](std::size_t n, std::size_t worker) {
        const std::size_t i = distinct[n];
        memos[worker].clear();
        results[i] = searchPlay(layouts[i], memos[worker]);
        // Progress advances by every sample a search covers. For example, with 70 samples, a
        // layout drawn 3 times moves it from 10 to 13 finished, which is 19%. Once all are done it
        // reads 100.
        const std::size_t finished = done += drawn[i];
        if (progress) progress(static_cast<int>(std::lround(finished * 100.0 / layouts.size())));
    });
    // Copying the result back to each duplicate makes the sums weight a layout by how often it was
    // drawn.
    for (std::size_t i = 0; i < layouts.size(); ++i)
        if (sameAs[i] != i) {
            results[i] = results[sameAs[i]];
            results[i].nodes = 0;  // nothing was visited for it
        }
    return results;
}

}  // namespace

// Returns a 1-based slot, or 0 when no slot was searched. The first strictly greatest sum wins.
int pickSlot(const std::array<int, 10>& sums, const std::array<bool, 10>& searched, bool leading,
             const Hand& own, const KnownOutList& known) {
    int best = INT_MIN, slot = 0;
    for (int i = 0; i < 10; ++i)
        if (searched[i] && sums[i] > best) {
            best = sums[i];
            slot = i + 1;
        }
    if (!leading) return slot;
    // When leading, the first slot whose sum equals the best and whose card passes preferredLead
    // takes precedence over the plain first-best slot.
    for (int i = 0; i < 10; ++i)
        if (sums[i] == best && preferredLead(own[i + 1], known)) return i + 1;
    return slot;
}

// Only the first ten slots are copied. A led card is set only when the seat answers as the second
// card of the trick.
SearchPosition searchRoot(const GameState& state, int seat) {
    SearchPosition position;
    for (int slot = 1; slot <= 10; ++slot) position.mover[slot - 1] = state.hands[seat][slot];
    position.led = state.cardInTrick == 2 ? state.trickCards[0] : CardCode::empty();
    position.moverRole = state.declarer == seat ? 1 : 2;
    position.contract = state.contract;
    position.trump = state.trump;
    position.earlyA = state.trickNumber < 4;
    position.earlyB = state.trickNumber < 6;
    return position;
}

// Fewer cards held means more samples: 9 cards give 5, 5 give 40, 2 give 70. Any count outside
// 2..9 gives 1.
int sampleCount(int cardsHeld) {
    static constexpr int counts[] = {0, 0, 70, 60, 50, 40, 30, 20, 10, 5};
    return cardsHeld >= 2 && cardsHeld <= 9 ? counts[cardsHeld] : 1;
}

// When leading, it plays the first ace in slot order, or else lowLead.
int firstTrickCard(const GameState& state, int seat) {
    const Hand& hand = state.hands[seat];
    if (state.cardInTrick == 1) {
        for (int slot = 1; slot <= 10; ++slot)
            if (hand[slot].rank() == Rank::Ace) return slot;
        return lowLead(hand);
    }
    // When answering without the led suit, it plays lowLead. Against a led ace it plays the ten of
    // that suit for pattern 33 when it holds an ace, and otherwise its lowest card of the suit.
    // Against any other lead it plays its highest card of the suit if that outranks the led card,
    // else its lowest.
    const CardCode led = state.trickCards[0];
    const Suit suit = led.suit();
    if (!hand.holdsSuit(suit, 10)) return lowLead(hand);
    if (led.rank() == Rank::Ace) {
        bool anyAce = false;
        for (Suit s : kSuits) anyAce |= hand.holds(CardCode(Rank::Ace, s), 10);
        if (suitPatternIndex(hand, suit) == 33 && anyAce) return hand.slotOf(CardCode(Rank::Ten, suit), 10);
        return lowestOfSuit(hand, suit);
    }
    const int highest = highestOfSuit(hand, suit);
    return hand[highest].rankValue() > led.rankValue() ? highest : lowestOfSuit(hand, suit);
}

// Ten cards held means the first trick; one card held means slot 1 is played.
std::optional<int> cardWithoutSearch(const GameState& state, int seat) {
    const int held = state.hands[seat].count();
    if (held == 10) return firstTrickCard(state, seat);
    if (held == 1) return 1;
    return std::nullopt;
}

CardChoice chooseComputerCard(const GameState& state, int seat, const KnownOutList& known,
                              Random& random, const Progress& progress) {
    const Hand& own = state.hands[seat];
    const int opponent = otherSeat(seat);
    CardChoice choice;
    if (const std::optional<int> slot = cardWithoutSearch(state, seat)) {
        choice.slot = *slot;
        return choice;
    }

    const std::vector<CardCode> pool = unseenPool(known);
    const int k = state.hands[opponent].count();
    // When the unseen pool has exactly as many cards as the opponent holds, the opponent's hand is
    // certain. One sample then suffices, and the margin below can be reported.
    const bool exact = static_cast<int>(pool.size()) == k;
    const int samples = exact ? 1 : sampleCount(own.count());
    const bool answering = state.cardInTrick == 2;

    const SearchPosition position = searchRoot(state, seat);

    // The layouts are drawn in order first, so the choice does not depend on how the searches
    // are spread over the processor's cores.
    std::vector<SearchPosition> layouts(samples, position);
    for (SearchPosition& p : layouts) {
        p.other = drawLayout(pool, k, random);
        const int d = creditedPoints(own, p.other, state.playedCards);
        // The credited points go to whichever seat declared, so both sides start each search with
        // their deal points plus, for the declarer, the hidden cards.
        p.moverPoints = state.dealPoints[seat] + (state.declarer == seat ? d : 0);
        p.otherPoints = state.dealPoints[opponent] + (state.declarer == opponent ? d : 0);
    }
    const std::vector<SearchResult> results = searchAll(layouts, progress);

    // Slots a search did not try (kNotTried) add nothing and stay unsearched unless another layout
    // tried them.
    std::array<int, 10> sums{};
    std::array<bool, 10> searched{};
    for (const SearchResult& result : results) {
        choice.nodes += result.nodes;
        for (int i = 0; i < 10; ++i) {
            if (result.slotValues[i] == kNotTried) continue;
            sums[i] += result.slotValues[i];
            searched[i] = true;
        }
    }
    choice.samples = samples;

    choice.slot = pickSlot(sums, searched, !answering, own, known);
    // Only for an exact layout with a non-zero sum. The chosen slot's sum is negated to give the
    // margin from the opponent's side.
    if (exact && sums[choice.slot - 1] != 0) choice.predictedMargin = -sums[choice.slot - 1];
    return choice;
}

}  // namespace kirra
