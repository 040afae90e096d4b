// The search of the whole catalogue, timed in process by Google Benchmark:
// the time of one search, the candidate windings in reach, those worked out
// and the share the search did not need to work out. Not part of the tests.
//
//   tools/install-deps libbenchmark-dev
//   cmake -S . -B build-bench -DBALLAST_BENCHMARKS=ON -DBUILD_TESTING=OFF
//   cmake --build build-bench -j2 --target ballast_search_bench
//   build-bench/ballast_search_bench
#include <benchmark/benchmark.h>

#include "trials/search.h"

namespace {

// 120 V, 60 Hz at `I` amperes, every other setting the default unless given.
ballast::SearchRequest searchRequest(double I, bool allowGap, double maxCurrentDensity, double maxFillPercent) {
    ballast::SearchRequest search;
    search.line = {120, I, 60};
    search.allowGap = allowGap;
    search.maxCurrentDensity = maxCurrentDensity;
    search.maxFillPercent = maxFillPercent;
    return search;
}

void searchTheCatalogue(benchmark::State& state, double I, bool allowGap,
                        double maxCurrentDensity = ballast::kDefaultMaxCurrentDensity,
                        double maxFillPercent = ballast::kDefaultMaxFillPercent) {
    const ballast::SearchRequest request = searchRequest(I, allowGap, maxCurrentDensity, maxFillPercent);
    ballast::SearchOutcome outcome;
    for (auto _ : state) {
        outcome = ballast::searchCatalogue(request);
        benchmark::DoNotOptimize(outcome.working.data());
    }
    state.counters["cores"] = static_cast<double>(outcome.coresSearched);
    state.counters["candidates"] = static_cast<double>(outcome.candidates);
    state.counters["examined"] = static_cast<double>(outcome.examined);
    state.counters["pruned_%"] =
        100.0 * (1.0 - static_cast<double>(outcome.examined) / static_cast<double>(outcome.candidates));
    state.counters["working"] = static_cast<double>(outcome.working.size());
}

}  // namespace

// 120 V, 1.2 A, 60 Hz over the whole catalogue with every gauge; with the
// powder cores gapped too; a smaller current, which more gauges carry; and
// the hardest a search can be asked: 10 mA with every gauge down to the
// thinnest allowed, and the whole hole to fill, each winding of
// hundreds of thousands of turns.
BENCHMARK_CAPTURE(searchTheCatalogue, whole_catalogue, 1.2, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchTheCatalogue, powder_gapped_too, 1.2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchTheCatalogue, a_quarter_amp, 0.25, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchTheCatalogue, ten_milliamps_every_gauge, 0.01, false, 1000.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchTheCatalogue, ten_milliamps_full_hole, 0.01, false, 1e9, 100.0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
