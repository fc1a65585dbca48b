// kirra-selfplay: plays whole games between computer players headless and reports what happened.
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "game_runner.h"
#include "solve.h"
#include "statistics.h"

namespace {

using namespace kirra;
using namespace kirra::selfplay;

// Settings from the command line. Defaults: one game, seed 1, the computer in seat 1 against the
// random player in seat 2, no records file, no duplicate games and no solve file.
struct Options {
    int games = 1;
    std::uint64_t seed = 1;
    Rules rules;
    PlayerKind seat1 = PlayerKind::Computer;
    PlayerKind seat2 = PlayerKind::Random;
    std::string records;
    bool duplicate = false;
    std::string solve;
};

// Printed to standard error whenever parseArguments fails.
const char* kUsage =
    "usage: kirra-selfplay [--games N] [--seed S] [--rules start500=0,roundTo5=1,bolts=1,"
    "boltPenalty=1,barrel=1]\n"
    "                      [--seat1 KIND] [--seat2 KIND] [--records FILE] [--duplicate]\n"
    "       kirra-selfplay --solve FILE\n"
    "KIND is computer, strong, random or oracle.\n";

// Reads comma-separated name=value items into rules, changing only the named ones. An empty text
// is accepted and changes nothing, and a name given twice keeps its last value. An item without
// '=', an unknown name or a value outside its range rejects the whole text, though items read
// before it are already set.
bool parseRules(std::string_view text, Rules& rules) {
    std::istringstream in{std::string(text)};
    for (std::string item; std::getline(in, item, ',');) {
        const auto eq = item.find('=');
        if (eq == std::string::npos) return false;
        const std::string name = item.substr(0, eq), value = item.substr(eq + 1);
        if (name == "boltPenalty") {
            // boltPenalty takes one digit from 1 to 3, so "1" is accepted and "01" or "4" is not.
            if (value != "1" && value != "2" && value != "3") return false;
            rules.boltPenalty = value[0] - '0';
            continue;
        }
        // Every other rule is a switch and takes exactly "0" or "1".
        if (value != "0" && value != "1") return false;
        const bool on = value == "1";
        if (name == "start500") rules.start500 = on;
        else if (name == "roundTo5") rules.roundTo5 = on;
        else if (name == "bolts") rules.bolts = on;
        else if (name == "barrel") rules.barrel = on;
        else return false;
    }
    return true;
}

// Reads a whole decimal number with strtoull.
bool parseNumber(const char* text, std::uint64_t& out) {
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    // Rejects an empty text, any trailing characters ("12x") and a leading '-', which strtoull
    // would otherwise turn into a huge value.
    return end && *end == '\0' && text[0] != '\0' && text[0] != '-';
}

// Walks the arguments in order, and a flag given twice keeps its last value.
bool parseArguments(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        std::uint64_t n = 0;
        if (arg == "--duplicate") {
            o.duplicate = true;
        } else if (!hasValue) {
            return false;
        } else if (arg == "--games") {
            // Limits the count to 1..1000000 so the cast to int cannot overflow.
            if (!parseNumber(argv[++i], n) || n < 1 || n > 1000000) return false;
            o.games = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!parseNumber(argv[++i], o.seed)) return false;
        } else if (arg == "--rules") {
            if (!parseRules(argv[++i], o.rules)) return false;
        } else if (arg == "--seat1" || arg == "--seat2") {
            auto kind = parsePlayerKind(argv[++i]);
            if (!kind) return false;
            (arg == "--seat1" ? o.seat1 : o.seat2) = *kind;
        } else if (arg == "--records") {
            o.records = argv[++i];
        } else if (arg == "--solve") {
            o.solve = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

// Totals for one player across its games, whichever seat it sat in.
struct PlayerTally {
    PlayerKind kind;
    std::vector<double> dealPoints{};
    std::vector<double> results{};
    int won = 0, made = 0, failed = 0;

    void add(const GameOutcome& game, int seat) {
        const SeatOutcome& s = game.seats[seat];
        dealPoints.insert(dealPoints.end(), s.dealPoints.begin(), s.dealPoints.end());
        // game.result is seat 2's margin, so a player in seat 1 takes its negation: a result of 30
        // counts 30 for seat 2 and -30 for seat 1.
        const int result = seat == 2 ? game.result : -game.result;
        results.push_back(result);
        // A game counts as won only for a positive margin, so a drawn game is won by neither.
        won += result > 0;
        made += s.contractsMade;
        failed += s.contractsFailed;
    }
};

// Player 1's lead over player 2 in one pair of duplicate games (the same deals, seats swapped):
// the luck of the cards cancels out, so the intervals are narrower than those of each player.
struct PairMargins {
    std::vector<double> results{};
    std::vector<double> dealPoints{};  // per deal, both games of the pair together

    void add(const GameOutcome& a, const GameOutcome& b) {
        // Player 1 sits in seat 1 in game a and in seat 2 in game b, so its margins are -a.result
        // and b.result. For a.result -20 and b.result 10 this gives (20 + 10) / 2 = 15.
        results.push_back((-a.result + b.result) / 2.0);
        double lead = 0;
        for (std::size_t i = 0; i < a.seats[1].dealPoints.size(); ++i)
            lead += a.seats[1].dealPoints[i] - a.seats[2].dealPoints[i];
        for (std::size_t i = 0; i < b.seats[2].dealPoints.size(); ++i)
            lead += b.seats[2].dealPoints[i] - b.seats[1].dealPoints[i];
        // The lead summed over both games is divided by all their deals, so a lead of 60 over 6
        // deals gives 10 per deal.
        dealPoints.push_back(lead / static_cast<double>(a.deals + b.deals));
    }
};

void printPairs(const PairMargins& p) {
    const auto result = meanWithInterval(p.results);
    const auto points = meanWithInterval(p.dealPoints);
    std::cout << std::fixed << std::setprecision(2) << "Player 1 over player 2 per pair of games: game result "
              << result.mean << " ± " << result.halfWidth << "; deal points per deal " << points.mean << " ± "
              << points.halfWidth << "\n";
}

void printTally(const char* label, const PlayerTally& t) {
    const auto points = meanWithInterval(t.dealPoints);
    const auto result = meanWithInterval(t.results);
    std::cout << std::fixed << std::setprecision(2) << label << " (" << playerKindName(t.kind)
              << "): deal points " << points.mean << " ± " << points.halfWidth
              << " per deal; game result " << result.mean << " ± " << result.halfWidth
              << "; games won " << t.won << "; contracts made " << t.made << ", failed "
              << t.failed << "\n";
}

// Summarises the timed card choices of one player kind. Nothing is printed when that kind made no
// timed choice.
void printCosts(const std::vector<MoveCost>& all, PlayerKind kind) {
    std::vector<double> ms;
    double samples = 0, nodes = 0, totalMs = 0;
    for (const MoveCost& c : all) {
        if (c.kind != kind) continue;
        ms.push_back(c.milliseconds);
        samples += c.samples;
        nodes += static_cast<double>(c.nodes);
        totalMs += c.milliseconds;
    }
    if (ms.empty()) return;
    const double n = static_cast<double>(ms.size());
    std::cout << std::fixed << std::setprecision(3) << "Computer card choices (" << playerKindName(kind)
              << "): " << ms.size() << "; time ms median " << percentile(ms, 50) << ", p90 "
              << percentile(ms, 90) << ", p99 " << percentile(ms, 99) << ", max " << percentile(ms, 100)
              << "; samples per choice " << std::setprecision(1) << samples / n
              << "; search nodes per choice " << nodes / n << "; nodes per second "
              << std::setprecision(0) << (totalMs > 0 ? nodes / (totalMs / 1000.0) : 0) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    // Bad arguments print the usage and exit with 2, apart from the exit code 1 used for file
    // errors.
    if (!parseArguments(argc, argv, o)) {
        std::cerr << kUsage;
        return 2;
    }
    // --solve runs the position solver instead of games, so every other option is ignored. The
    // exit code is 1 if any input line could not be read.
    if (!o.solve.empty()) {
        std::ifstream in(o.solve);
        if (!in) {
            std::cerr << "cannot read " << o.solve << "\n";
            return 1;
        }
        return solvePositions(in, std::cout, std::cerr) == 0 ? 0 : 1;
    }

    std::ofstream records;
    if (!o.records.empty()) {
        // The records file is truncated at the start, so each run leaves only its own deals.
        records.open(o.records, std::ios::binary | std::ios::trunc);
        if (!records) {
            std::cerr << "cannot write " << o.records << "\n";
            return 1;
        }
    }
    // Writes one JSON line per deal, and only when a records file was opened.
    const auto writeRecord = [&](const DealRecord& r) {
        if (records.is_open()) records << toJsonLine(r) << "\n";
    };

    Random seeds(o.seed);
    // Joins two draws, each below 1 << 30, into one seed: the first is shifted up 30 bits and the
    // second fills the low bits.
    const auto drawSeed = [&] { return (std::uint64_t(seeds.below(1 << 30)) << 30) | seeds.below(1 << 30); };
    PlayerTally first{o.seat1}, second{o.seat2};
    PairMargins pairs;
    std::vector<MoveCost> costs;
    int deals = 0, recordNumber = 0;
    for (int game = 1; game <= o.games; ++game) {
        // Exactly three seeds are drawn per game, in this order, so game k gets the same deals and
        // player seeds whether or not --duplicate is set.
        const std::uint64_t dealSeed = drawSeed(), firstSeed = drawSeed(), secondSeed = drawSeed();
        Random dealing(dealSeed);
        // No queued decks, so every deck is shuffled from the dealing seed, and decks.dealt keeps
        // them for the replay.
        DealtDecks decks({}, dealing);
        const GameOutcome a = playGame(++recordNumber, game, o.rules, decks,
                                       {{{{o.seat1, firstSeed}, {o.seat2, secondSeed}}}}, costs, writeRecord);
        first.add(a, 1);
        second.add(a, 2);
        deals += a.deals;
        if (!o.duplicate) continue;
        // Used only if the replay needs more decks than game a dealt. It is seeded from the deal
        // seed so the replay stays repeatable.
        Random replayFallback(dealSeed ^ 0x9E3779B97F4A7C15ull);
        DealtDecks replay(decks.dealt, replayFallback);
        // The seats are swapped, and each player keeps its own kind and seed: seat 1 now gets seat
        // 2's kind with secondSeed.
        const GameOutcome b = playGame(++recordNumber, game, o.rules, replay,
                                       {{{{o.seat2, secondSeed}, {o.seat1, firstSeed}}}}, costs, writeRecord);
        // In the replay player 1 sits in seat 2 and player 2 in seat 1.
        first.add(b, 2);
        second.add(b, 1);
        pairs.add(a, b);
        deals += b.deals;
    }

    // recordNumber counts the games played, which is twice the --games count with --duplicate.
    std::cout << "Games: " << recordNumber << (o.duplicate ? " (each deal sequence played twice, seats swapped)" : "")
              << "; deals: " << deals << "\n";
    printTally(o.duplicate ? "Player 1" : "Seat 1", first);
    printTally(o.duplicate ? "Player 2" : "Seat 2", second);
    if (o.duplicate) printPairs(pairs);
    // Only these two kinds are timed by makePlayer, so other kinds would have no costs to print.
    for (PlayerKind kind : {PlayerKind::Computer, PlayerKind::Strong}) printCosts(costs, kind);
    std::cout << "Total: " << deals << " deals\n";
    // Exits with 1 if writing to an open records file failed at any point.
    return records.is_open() && !records ? 1 : 0;
}
