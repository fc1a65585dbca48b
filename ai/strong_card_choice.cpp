#include "strong_card_choice.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

#include "deal_stakes.h"
#include "layout_weight.h"
#include "spread_work.h"
#include "strong_search.h"

namespace kirra {

namespace {

struct Layout {
    std::vector<CardCode> opponent;
    int weight = kFullLayoutWeight;
};

bool contains(const std::vector<CardCode>& cards, CardCode card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// What the chooser knows of the deal, and what a layout leaves hidden.
class Situation {
public:
    Situation(const GameState& state, int seat, const Rules& rules, const KnownOutList& known,
              const std::vector<CardCode>& opponentPlayed)
        : state_(state), seat_(seat), rules_(rules), weigher_(state, otherSeat(seat), opponentPlayed, rules.roundTo5) {
        for (int number = 1; number <= Deck::kSize; ++number)
            if (!known.contains(cardForNumber(number))) pool.push_back(cardForNumber(number));
        for (int slot = 1; slot <= 10; ++slot)
            if (!state.hands[seat][slot].isEmpty()) seen_.push_back(state.hands[seat][slot]);
        seen_.insert(seen_.end(), state.playedCards.begin(), state.playedCards.end());
        if (state.cardInTrick == 2) seen_.push_back(state.trickCards[0]);
    }

    std::vector<CardCode> hidden(const std::vector<CardCode>& opponent) const {
        std::vector<CardCode> cards;
        for (int number = 1; number <= Deck::kSize; ++number) {
            const CardCode card = cardForNumber(number);
            if (!contains(seen_, card) && !contains(opponent, card)) cards.push_back(card);
        }
        return cards;
    }

    int weight(const std::vector<CardCode>& opponent) { return weigher_.weight(opponent, hidden(opponent)); }

    StrongPosition position(const Layout& layout) const {
        StrongPosition p;
        for (int slot = 1; slot <= 10; ++slot) p.mover[slot - 1] = state_.hands[seat_][slot];
        for (std::size_t i = 0; i < layout.opponent.size(); ++i) p.other[i] = layout.opponent[i];
        p.led = state_.cardInTrick == 2 ? state_.trickCards[0] : CardCode::empty();
        p.moverIsDeclarer = state_.declarer == seat_;
        int credit = 0;  // the laid-away cards and the second talon count for the declarer
        for (CardCode card : hidden(layout.opponent)) credit += card.points();
        p.moverPoints = state_.dealPoints[seat_] + (p.moverIsDeclarer ? credit : 0);
        p.otherPoints = state_.dealPoints[otherSeat(seat_)] + (p.moverIsDeclarer ? 0 : credit);
        p.trump = state_.trump;
        p.stakes = dealStakes(state_, rules_);
        return p;
    }

    std::vector<CardCode> pool;  // the cards the opponent may hold (at most 14)

private:
    const GameState& state_;
    int seat_;
    const Rules& rules_;
    LayoutWeigher weigher_;
    std::vector<CardCode> seen_;  // the own hand, the played cards and the one on the table
};

// Every way the opponent may hold its cards, with its weight.
std::vector<Layout> everyLayout(Situation& situation, int k) {
    const int n = static_cast<int>(situation.pool.size());
    std::vector<Layout> layouts;
    for (std::uint32_t taken = 0; taken < (std::uint32_t{1} << n); ++taken) {
        if (std::popcount(taken) != k) continue;
        Layout layout;
        for (int i = 0; i < n; ++i)
            if (taken & (std::uint32_t{1} << i)) layout.opponent.push_back(situation.pool[i]);
        layout.weight = situation.weight(layout.opponent);
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

// Draws layouts with chances by their weights; a layout drawn several times is searched once and
// counts as often as it was drawn.
std::vector<Layout> drawnLayouts(const std::vector<Layout>& every, int draws, Random& random) {
    std::vector<int> upTo;  // the running sum of the weights
    int total = 0;
    for (const Layout& layout : every) upTo.push_back(total += layout.weight);
    std::vector<int> times(every.size(), 0);
    for (int d = 0; d < draws; ++d) {
        const int at = random.below(total);
        ++times[std::upper_bound(upTo.begin(), upTo.end(), at) - upTo.begin()];
    }
    std::vector<Layout> drawn;
    for (std::size_t i = 0; i < every.size(); ++i)
        if (times[i] > 0) drawn.push_back({every[i].opponent, times[i]});
    return drawn;
}

}  // namespace

int strongSampleCount(int cardsHeld) {
    static constexpr int counts[] = {1, 1, 200, 200, 200, 200, 120, 60, 32, 12, 0};
    return counts[std::clamp(cardsHeld, 0, 10)];
}

CardChoice StrongCardChooser::choose(const GameState& state, int seat, const Rules& rules,
                                     const KnownOutList& known, const std::vector<CardCode>& opponentPlayed,
                                     Random& random, const Progress& progress) {
    const Hand& own = state.hands[seat];
    CardChoice choice;
    // In the first trick a layout costs as much as a whole choice later on; the faithful rule
    // plays it.
    if (const std::optional<int> slot = cardWithoutSearch(state, seat)) {
        choice.slot = *slot;
        return choice;
    }
    Situation situation(state, seat, rules, known, opponentPlayed);
    const int k = state.hands[otherSeat(seat)].count();
    const int wanted = strongSampleCount(own.count());
    const bool exact = static_cast<int>(situation.pool.size()) == k;
    std::vector<Layout> layouts = everyLayout(situation, k);
    // Counted as the faithful choice counts its samples: every draw, repeats included.
    choice.samples = std::min(static_cast<int>(layouts.size()), wanted);
    if (static_cast<int>(layouts.size()) > wanted) layouts = drawnLayouts(layouts, wanted, random);

    std::vector<StrongPosition> positions;
    for (const Layout& layout : layouts) positions.push_back(situation.position(layout));

    while (memos_.size() < workersFor(positions.size())) memos_.push_back(std::make_unique<StrongMemo>());
    for (const auto& memo : memos_) memo->clear();  // the stakes may have changed since
    std::vector<StrongResult> results(positions.size());
    std::atomic<std::size_t> done{0};
    spreadWork(positions.size(), [&](std::size_t i, std::size_t worker) {
        results[i] = strongSearch(positions[i], *memos_[worker]);
        const std::size_t finished = ++done;
        if (progress) progress(static_cast<int>(std::lround(finished * 100.0 / positions.size())));
    });

    // Weighted sums outgrow an int; their means do not.
    std::array<std::int64_t, 10> sums{};
    std::array<bool, 10> searched{};
    std::int64_t totalWeight = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        choice.nodes += results[i].nodes;
        totalWeight += layouts[i].weight;
        for (int s = 0; s < 10; ++s) {
            if (results[i].slotValues[s] == kStrongNotTried) continue;
            sums[s] += std::int64_t{layouts[i].weight} * results[i].slotValues[s];
            searched[s] = true;
        }
    }
    std::array<int, 10> means{};
    for (int s = 0; s < 10; ++s) means[s] = totalWeight > 0 ? static_cast<int>(sums[s] / totalWeight) : 0;
    choice.slot = pickSlot(means, searched, state.cardInTrick == 1, own, known);
    if (exact && !results.empty())
        if (const int margin = marginOfValue(results[0].slotValues[choice.slot - 1]); margin != 0)
            choice.predictedMargin = -margin;
    return choice;
}

}  // namespace kirra
