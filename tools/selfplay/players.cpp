#include "players.h"

#include <chrono>

#include "ai/random_player.h"
#include "ai/search.h"
#include "ai/search_memo.h"

namespace kirra::selfplay {

namespace {

// The program's computer player at a level, with the cost of each card choice written down.
class TimedComputer : public Computer {
public:
    TimedComputer(int seat, Random& random, const EngineOptions& options, ComputerLevel level,
                  std::vector<MoveCost>& costs)
        : Computer(seat, random, options), costs_(costs) {
        setLevel(level);
    }

    int chooseCard(const GameState& state, int) override {
        const auto start = std::chrono::steady_clock::now();
        const CardChoice choice = chooseCardWithDetails(state);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        const PlayerKind kind = level() == ComputerLevel::Strong ? PlayerKind::Strong : PlayerKind::Computer;
        costs_.push_back({kind, spent.count(), choice.samples, choice.nodes});
        return choice.slot;
    }

private:
    std::vector<MoveCost>& costs_;
};

// Bids and lays away like the computer but sees every card: each card is the search's best on
// the true layout. What sampling could reach at most.
class Oracle : public Computer {
public:
    Oracle(int seat, Random& random, const EngineOptions& options)
        : Computer(seat, random, options) {}

    int chooseCard(const GameState& s, int seat) override {
        // The search would take a queen led in the first trick for a marriage once any points
        // are credited, which the rules do not allow; the first trick keeps the computer's rule.
        if (s.hands[seat].count() == 10) return firstTrickCard(s, seat);
        const int opponent = otherSeat(seat);
        SearchPosition p = searchRoot(s, seat);
        for (int slot = 1; slot <= 10; ++slot) p.other[slot - 1] = s.hands[opponent][slot];
        int hidden = 0;
        for (CardCode c : {s.discards[0], s.discards[1], s.secondTalon[0], s.secondTalon[1]})
            hidden += c.points();
        p.moverPoints = s.dealPoints[seat] + (s.declarer == seat ? hidden : 0);
        p.otherPoints = s.dealPoints[opponent] + (s.declarer == opponent ? hidden : 0);
        memo_.clear();
        return searchPlay(p, memo_).slot;
    }

private:
    SearchMemo memo_;
};

}  // namespace

std::optional<PlayerKind> parsePlayerKind(std::string_view name) {
    if (name == "computer") return PlayerKind::Computer;
    if (name == "strong") return PlayerKind::Strong;
    if (name == "random") return PlayerKind::Random;
    if (name == "oracle") return PlayerKind::Oracle;
    return std::nullopt;
}

const char* playerKindName(PlayerKind kind) {
    switch (kind) {
    case PlayerKind::Computer: return "computer";
    case PlayerKind::Strong: return "strong";
    case PlayerKind::Random: return "random";
    case PlayerKind::Oracle: return "oracle";
    }
    return "?";
}

std::unique_ptr<ComputerPlayer> makePlayer(PlayerKind kind, int seat, Random& random,
                                           const EngineOptions& options,
                                           std::vector<MoveCost>& costs) {
    switch (kind) {
    case PlayerKind::Computer:
        return std::make_unique<TimedComputer>(seat, random, options, ComputerLevel::Faithful, costs);
    case PlayerKind::Strong:
        return std::make_unique<TimedComputer>(seat, random, options, ComputerLevel::Strong, costs);
    case PlayerKind::Random: return std::make_unique<RandomPlayer>(random);
    case PlayerKind::Oracle: return std::make_unique<Oracle>(seat, random, options);
    }
    return nullptr;
}

}  // namespace kirra::selfplay
