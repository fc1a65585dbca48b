// Times the card-play searches on fixed sets of seeded positions, one set per trick; an iteration
// searches the whole set, each position with a fresh memo.

#include <benchmark/benchmark.h>

#include <map>

#include "ai/reference_search.h"
#include "ai/search.h"
#include "ai/search_memo.h"
#include "ai/strong_memo.h"
#include "ai/strong_search.h"
#include "tools/sample_positions.h"

namespace kirra {
namespace {

// With the first seed fixed, every run times the same positions.
constexpr std::uint64_t kFirstSeed = 1;
constexpr int kPositionsPerSet = 40;

// Builds each trick's set on first use and keeps it, so every benchmark that names a trick
// searches the same positions. The build happens before the timed loop.
const std::vector<SearchPosition>& positionsOfTrick(int trick) {
    static std::map<int, std::vector<SearchPosition>> sets;
    auto [it, added] = sets.try_emplace(trick);
    if (added) it->second = samplePositions(kFirstSeed, trick, kPositionsPerSet);
    return it->second;
}

template <class Search>
void searchSet(benchmark::State& state, Search search) {
    const std::vector<SearchPosition>& positions =
        positionsOfTrick(static_cast<int>(state.range(0)));
    std::int64_t nodes = 0;
    // Only this loop is timed.
    for (auto _ : state) {
        for (const SearchPosition& position : positions) {
            const auto result = search(position);
            benchmark::DoNotOptimize(result);
            // Each search result must carry a node count.
            nodes += result.nodes;
        }
    }
    // The total number of searches run, used to scale the counters.
    const auto searches = static_cast<double>(state.iterations() * positions.size());
    // A rate counter that is inverted reports seconds per search.
    state.counters["time/search"] =
        benchmark::Counter(searches, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["nodes/search"] = static_cast<double>(nodes) / searches;
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void fastSearch(benchmark::State& state) {
    SearchMemo memo;
    searchSet(state, [&memo](const SearchPosition& position) {
        // The memo is cleared per position, so each search starts cold.
        memo.clear();
        return searchPlay(position, memo);
    });
}

void referenceSearch(benchmark::State& state) { searchSet(state, test::referenceSearch); }

void strongSearchSet(benchmark::State& state) {
    StrongMemo memo;
    searchSet(state, [&memo](const SearchPosition& position) {
        memo.clear();
        return strongSearch(strongPositionOf(position), memo);
    });
}

// The argument is the trick number passed to positionsOfTrick.
BENCHMARK(fastSearch)->ArgName("trick")->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(referenceSearch)->ArgName("trick")->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(strongSearchSet)->ArgName("trick")->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kirra

BENCHMARK_MAIN();
