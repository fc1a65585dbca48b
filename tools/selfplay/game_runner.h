#pragma once

#include <functional>
#include <vector>

#include "data/deal_record.h"
#include "players.h"

namespace kirra::selfplay {

// Decks given in advance (a replay), then shuffled ones; every deck dealt is kept.
class DealtDecks : public DeckSource {
public:
    DealtDecks(std::vector<Deck> queued, Random& fallback)
        : queued_(std::move(queued)), fallback_(fallback) {}

    Deck nextDeck() override {
        Deck deck = next_ < queued_.size() ? queued_[next_++] : shuffleDeck(fallback_);
        dealt.push_back(deck);
        return deck;
    }

    std::vector<Deck> dealt;

private:
    std::vector<Deck> queued_;
    std::size_t next_ = 0;
    Random& fallback_;
};

struct SeatPlayer {
    PlayerKind kind;
    std::uint64_t seed;
};

struct SeatOutcome {
    std::vector<double> dealPoints;  // one entry per deal
    int contractsMade = 0;
    int contractsFailed = 0;
};

struct GameOutcome {
    PerSeat<SeatOutcome> seats;
    int result = 0;  // seat 2's margin
    int deals = 0;
};

// Plays one whole game through the engine and the flow controller, as the program does.
GameOutcome playGame(int recordNumber, int gameNumber, const Rules& rules, DeckSource& decks,
                     const PerSeat<SeatPlayer>& players, std::vector<MoveCost>& costs,
                     const std::function<void(const DealRecord&)>& onDeal);

}  // namespace kirra::selfplay
