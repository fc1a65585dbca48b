// Times the strong search on fixed sets of seeded positions, one set per trick; an iteration
// searches the whole set, each position with a fresh memo.

#include <benchmark/benchmark.h>

#include <map>

#include "ai/strong_memo.h"
#include "ai/strong_search.h"
#include "tools/sample_positions.h"

namespace kirra {
namespace {

// The fixed seed makes every run time the same positions.
constexpr std::uint64_t kFirstSeed = 1;
constexpr int kPositionsPerSet = 20;

// A trick's set is built on first use and cached in the function-local map, so building it stays
// outside the timed loop.
const std::vector<StrongPosition>& positionsOfTrick(int trick) {
    static std::map<int, std::vector<StrongPosition>> sets;
    auto [it, added] = sets.try_emplace(trick);
    if (added)
        for (const SearchPosition& p : samplePositions(kFirstSeed, trick, kPositionsPerSet))
            it->second.push_back(strongPositionOf(p));
    return it->second;
}

void strongSearchSet(benchmark::State& state) {
    const std::vector<StrongPosition>& positions = positionsOfTrick(static_cast<int>(state.range(0)));
    StrongMemo memo;
    std::int64_t nodes = 0;
    for (auto _ : state) {
        for (const StrongPosition& position : positions) {
            // Clearing the memo before each position keeps one search's results from speeding up
            // the next.
            memo.clear();
            const StrongResult result = strongSearch(position, memo);
            benchmark::DoNotOptimize(result);
            nodes += result.nodes;
        }
    }
    // With kIsRate and kInvert the counter is reported as time per single search, total time
    // divided by iterations times positions.
    const auto searches = static_cast<double>(state.iterations() * positions.size());
    state.counters["time/search"] =
        benchmark::Counter(searches, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // nodes accumulates over all iterations, so dividing by the same total gives nodes per search.
    state.counters["nodes/search"] = static_cast<double>(nodes) / searches;
}

BENCHMARK(strongSearchSet)->ArgName("trick")->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kirra

BENCHMARK_MAIN();
