/*
 * Weighs a sampled opponent hand by whether the same bidding rules, applied to it, would have
 * produced the auction seen. When the opponent declared, it also checks the laid-away pair and the
 * contract. Hands are handled as 32-bit masks of deck numbers. The verdicts are memoized per mask,
 * since the bidding functions are costly and the same card sets recur across layouts.
 */
#include "layout_weight.h"

#include <bit>

#include "bidding.h"

namespace kirra {

namespace {

// Bit number-1 stands for the card with deck number `number`; a card matching no number gives 0.
// This needs Deck::kSize ≤ 32.
std::uint32_t maskOf(CardCode card) {
    for (int number = 1; number <= Deck::kSize; ++number)
        if (cardForNumber(number) == card) return std::uint32_t{1} << (number - 1);
    return 0;
}

std::uint32_t maskOf(const std::vector<CardCode>& cards) {
    std::uint32_t mask = 0;
    for (CardCode card : cards) mask |= maskOf(card);
    return mask;
}

Hand handOf(std::uint32_t cards) {
    Hand hand;
    int slot = 0;
    for (int number = 1; number <= Deck::kSize; ++number)
        if (cards & (std::uint32_t{1} << (number - 1))) hand[++slot] = cardForNumber(number);
    hand.sort(Suit::None);
    return hand;
}

// Each disagreement divides the full weight once, by integer division.
int weightOf(int disagreements) {
    int weight = kFullLayoutWeight;
    for (int i = 0; i < disagreements; ++i) weight /= kDisagreementDivisor;
    return weight;
}

}  // namespace

// For example, with a final bid of 120, a declarer last raised from 115, so a bid limit of 115 or
// less contradicts its raising. A passer last raised from 110 and must also have a limit of at
// most 120, or it would not have passed. The first hand's opening raise from no bid counts as
// forced and proves nothing.
bool auctionAgrees(const GameState& state, int seat, int bidLimit) {
    const int finalBid = state.bid;
    // The seat's last raise was from the bid 5 below its own last bid; a declarer's last bid is
    // the final one, a passer's the one before the declarer's.
    const int lastRaiseFrom = seat == state.declarer ? finalBid - 5 : finalBid - 10;
    const bool forcedOpening = lastRaiseFrom == kNoBid && seat == state.firstHand;
    if (lastRaiseFrom >= kNoBid && !forcedOpening && bidLimit <= lastRaiseFrom) return false;
    return seat == state.declarer || bidLimit <= finalBid;
}

LayoutWeigher::LayoutWeigher(const GameState& state, int opponent,
                             const std::vector<CardCode>& opponentPlayed, bool roundTo5)
    : state_(state), opponent_(opponent), played_(maskOf(opponentPlayed)), roundTo5_(roundTo5) {
    // A talon is tracked only when the opponent declared; otherwise talon_ stays 0, and the
    // auction check alone decides.
    if (state.declarer == opponent) talon_ = maskOf(state.talon[0]) | maskOf(state.talon[1]);
}

// The auction check uses the cards minus the talon, since the bid limit belongs to the ten dealt
// cards. The discard replay uses all twelve.
const LayoutWeigher::Verdict& LayoutWeigher::verdict(std::uint32_t cards) {
    auto [it, added] = verdicts_.try_emplace(cards);
    Verdict& v = it->second;
    if (!added) return v;
    v.auctionAgrees = auctionAgrees(state_, opponent_, computeBidLimit(handOf(cards & ~talon_)));
    if (talon_ != 0) {
        const Hand twelve = handOf(cards);
        const DiscardChoice choice = chooseDiscardAndContract(twelve, state_.bid, roundTo5_);
        v.laidAway = maskOf(twelve[choice.slots[0]]) | maskOf(twelve[choice.slots[1]]);
        v.contract = choice.contract;
    }
    return v;
}

int LayoutWeigher::weight(const std::vector<CardCode>& opponentHand, const std::vector<CardCode>& hidden) {
    // The opponent's current hand plus its played cards, which make up every card it held from the
    // start other than a laid-away pair.
    const std::uint32_t held = maskOf(opponentHand) | played_;
    if (talon_ == 0) return weightOf(verdict(held).auctionAgrees ? 0 : 1);

    // The twelve cards the declarer held: those seen of it and two hidden ones, among which must be
    // every talon card not seen since.
    int total = 0, ways = 0;
    // Every pair of hidden cards is tried as the laid-away pair, skipping any that would leave a
    // known talon card out. The weight is the average over the pairs that fit, or two
    // disagreements' weight when none fits.
    for (std::size_t i = 0; i < hidden.size(); ++i)
        for (std::size_t j = i + 1; j < hidden.size(); ++j) {
            const std::uint32_t laidAway = maskOf(hidden[i]) | maskOf(hidden[j]);
            const std::uint32_t twelve = held | laidAway;
            if ((twelve & talon_) != talon_) continue;
            const Verdict& v = verdict(twelve);
            const bool talonAgrees = v.laidAway == laidAway && v.contract == state_.contract;
            total += weightOf(!v.auctionAgrees + !talonAgrees);
            ++ways;
        }
    return ways == 0 ? weightOf(2) : total / ways;
}

}  // namespace kirra
