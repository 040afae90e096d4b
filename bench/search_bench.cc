// The search of the whole catalogue, timed in process by Google Benchmark:
// the time of one search, the candidate windings in reach, those worked out
// and the share the search did not need to work out. Not part of the tests.
//
//   tools/install-deps libbenchmark-dev
//   cmake -S . -B build-bench -DBALLAST_BENCHMARKS=ON -DBUILD_TESTING=OFF
//   cmake --build build-bench -j2 --target ballast_search_bench
//   build-bench/ballast_search_bench
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "arguments/arguments.h"
#include "command_line/search.h"

namespace {

ballast::Request searchRequest(std::vector<std::string> args) {
    std::vector<std::string> words = {"ballast", "--search", "-V", "120", "-I", "1.2", "-f", "60"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return ballast::readArguments(static_cast<int>(words.size()), argv.data()).request;
}

void searchTheCatalogue(benchmark::State& state, std::vector<std::string> args) {
    const ballast::Request request = searchRequest(args);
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
// powder cores gapped too; and a smaller current, which more gauges carry.
BENCHMARK_CAPTURE(searchTheCatalogue, whole_catalogue, std::vector<std::string>{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchTheCatalogue, powder_gapped_too, std::vector<std::string>{"--allow-gap"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchTheCatalogue, a_quarter_amp, std::vector<std::string>{"-I", "0.25"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
