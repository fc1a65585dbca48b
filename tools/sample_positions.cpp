/*
 * Builds random card-play search positions that are replayed deterministically from a seed.
 * dealAndTakeTalon deals the cards and gives the declarer the talon. playTrick and playRandomCard
 * then advance the game with random legal cards, marriages included, up to the requested trick.
 * samplePosition packs the mover's and the other hand, the points and the trump into a
 * SearchPosition, and strongPositionOf copies it for the strong search. Each position uses one
 * Random seeded by its own seed, so the order of draws decides which position a seed gives.
 */
#include "sample_positions.h"

#include <vector>

#include "engine/deck.h"
#include "engine/engine.h"
#include "engine/game_state.h"
#include "engine/random.h"

namespace kirra {

namespace {

// Deck slots are 1-based: 1..10 go to seat 1, 11..20 to seat 2, and 21 and 22 fill the declarer's
// slots 11 and 12. Cards 23 and 24 are never dealt; only their points are credited.
void dealAndTakeTalon(GameState& s, Random& random, int& declarerCredit) {
    const Deck deck = shuffleDeck(random);
    for (int slot = 1; slot <= 10; ++slot) {
        s.hands[1][slot] = deck[slot];
        s.hands[2][slot] = deck[10 + slot];
    }
    s.declarer = random.below(2) + 1;
    Hand& hand = s.hands[s.declarer];
    hand[11] = deck[21];
    hand[12] = deck[22];
    // Two distinct slots out of 12: second is drawn from 11 values and moved up past first. For
    // example, first 5 turns a drawn 5 into 6, while a drawn 4 stays 4.
    const int first = random.below(12) + 1;
    int second = random.below(11) + 1;
    if (second >= first) ++second;
    // The declarer is credited with the points of both laid-away cards and of cards 23 and 24.
    declarerCredit =
        deck[23].points() + deck[24].points() + hand[first].points() + hand[second].points();
    hand[first] = CardCode::empty();
    hand[second] = CardCode::empty();
    // Sorting pushes the emptied slots out of the first ten.
    s.hands[1].sort(s.trump);
    s.hands[2].sort(s.trump);
}

void playRandomCard(GameState& s, int seat, Random& random) {
    Hand& hand = s.hands[seat];
    std::vector<int> legal;
    // Only the filled slots up to count() are offered, and isIllegalCard removes any card the
    // rules forbid.
    for (int slot = 1; slot <= hand.count(); ++slot)
        if (!isIllegalCard(s, seat, slot)) legal.push_back(slot);
    const int slot = legal[random.below(static_cast<int>(legal.size()))];
    const CardCode card = hand[slot];
    s.trickCards[s.cardInTrick - 1] = card;
    if (s.cardInTrick == 1) {
        s.leadSuit = card.suit();
        // A marriage: a queen led after the first trick while the same suit's king is among the
        // first ten slots. It scores and makes that suit trump.
        if (card.rank() == Rank::Queen && s.trickNumber != 1 &&
            hand.holds(CardCode(Rank::King, card.suit()), 10)) {
            s.dealPoints[seat] += marriageValue(card.suit());
            s.trump = card.suit();
        }
    }
    hand[slot] = CardCode::empty();
    // Re-sorted because the card was removed and the trump may have changed.
    hand.sort(s.trump);
    ++s.cardInTrick;
}

void playTrick(GameState& s, Random& random) {
    playRandomCard(s, s.leader, random);
    playRandomCard(s, otherSeat(s.leader), random);
    // The winner's seat is found from the trick index. They score both cards and lead next.
    const int winner = s.trickCardSeat(trickWinnerIndex(s.trickCards, s.leadSuit, s.trump));
    s.dealPoints[winner] += s.trickCards[0].points() + s.trickCards[1].points();
    s.leader = winner;
    s.trickLeader = winner;
    s.trickCards = {};
    s.leadSuit = Suit::None;
    s.cardInTrick = 1;
    ++s.trickNumber;
}

// The hand is taken by value, so the sort does not touch the game state.
std::array<CardCode, 10> firstTenSlots(Hand hand, Suit sortTrump) {
    hand.sort(sortTrump);
    std::array<CardCode, 10> slots{};
    for (int slot = 1; slot <= 10; ++slot) slots[slot - 1] = hand[slot];
    return slots;
}

}  // namespace

SearchPosition samplePosition(std::uint64_t seed, int trick) {
    Random random(seed);
    GameState s;
    int declarerCredit = 0;
    dealAndTakeTalon(s, random, declarerCredit);
    // below(61) gives 0..60, so the contract is 100..160.
    const int contract = 100 + random.below(61);
    s.leader = s.trickLeader = s.declarer;
    while (s.trickNumber < trick) playTrick(s, random);

    const bool answers = random.below(2) == 1;
    if (answers) {
        playRandomCard(s, s.leader, random);
        // The led card's points go into declarerCredit, which is added only to the declarer's side
        // below.
        declarerCredit += s.trickCards[0].points();
    }
    const int mover = answers ? otherSeat(s.leader) : s.leader;
    const int other = otherSeat(mover);

    SearchPosition p;
    p.mover = firstTenSlots(s.hands[mover], s.trump);
    // The other hand is sorted without a trump.
    p.other = firstTenSlots(s.hands[other], Suit::None);
    p.led = answers ? s.trickCards[0] : CardCode::empty();
    p.moverRole = mover == s.declarer ? 1 : 2;
    p.moverPoints = s.dealPoints[mover] + (mover == s.declarer ? declarerCredit : 0);
    p.otherPoints = s.dealPoints[other] + (other == s.declarer ? declarerCredit : 0);
    p.contract = contract;
    p.trump = s.trump;
    // Early flags by trick number: earlyA for tricks 1..3, earlyB for tricks 1..5.
    p.earlyA = trick < 4;
    p.earlyB = trick < 6;
    return p;
}

std::vector<SearchPosition> samplePositions(std::uint64_t firstSeed, int trick, int count) {
    std::vector<SearchPosition> positions;
    // Consecutive seeds give count independent positions.
    for (int i = 0; i < count; ++i) positions.push_back(samplePosition(firstSeed + i, trick));
    return positions;
}

StrongPosition strongPositionOf(const SearchPosition& p) {
    return {.mover = p.mover,
            .other = p.other,
            .led = p.led,
            .moverIsDeclarer = p.moverRole == 1,
            .moverPoints = p.moverPoints,
            .otherPoints = p.otherPoints,
            .trump = p.trump,
            .stakes = {.contract = p.contract}};
}

}  // namespace kirra
