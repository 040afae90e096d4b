// A trial at a given gap on a powder core's curve, timed per call by Google
// Benchmark: N, µ and B solved together by halving the doubles (see
// src/permeability/curve_trials.h), on an AC-flux curve and on a DC-bias
// curve, with no gap and with one; and the trial at a constant permeability
// beside them for scale. Not part of the tests.
//
//   tools/install-deps libbenchmark-dev
//   cmake -S . -B build-bench -DBALLAST_BENCHMARKS=ON -DBUILD_TESTING=OFF
//   cmake --build build-bench -j2 --target ballast_permeability_bench
//   build-bench/ballast_permeability_bench
#include <benchmark/benchmark.h>

#include "design/design.h"
#include "permeability/curve_trials.h"
#include "permeability/powder_curve.h"

namespace {

// 120 V, 1.2 A, 60 Hz on the README's 4 x 2 in ring of 1 in2 in mix -26, and
// on an 8 x 4 in ring of 2 in2 in Kool Mµ 60 (the 4 x 2 ring cannot carry
// that inductance's flux on that curve).
const ballast::Design kIronPowder = ballast::designOf(120, 1.2, 60, 4, 2, 1, 75);
const ballast::Design kAlloyPowder = ballast::designOf(120, 1.2, 60, 8, 4, 2, 60);

void trialOnACurve(benchmark::State& state, const ballast::Design& design, const char* material, double G) {
    const ballast::PowderCurve& curve = *ballast::findCurve(material);
    const double mui = ballast::initialPermeabilityOf(curve);
    double gap = G;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gap);
        const ballast::CurveTrial trial = ballast::curveTrialAt(design, curve, mui, gap);
        benchmark::DoNotOptimize(trial);
    }
}

void trialAtAConstant(benchmark::State& state, const ballast::Design& design, double G) {
    double gap = G;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gap);
        const ballast::Trial trial = ballast::trialAt(design, gap);
        benchmark::DoNotOptimize(trial);
    }
}

}  // namespace

BENCHMARK_CAPTURE(trialOnACurve, ac_flux_mix_26_no_gap, kIronPowder, "-26", 0.0);
BENCHMARK_CAPTURE(trialOnACurve, ac_flux_mix_26_gap_0_05_in, kIronPowder, "-26", 0.05);
BENCHMARK_CAPTURE(trialOnACurve, dc_bias_kool_mu_60_no_gap, kAlloyPowder, "Kool M\u00B5 60", 0.0);
BENCHMARK_CAPTURE(trialOnACurve, dc_bias_kool_mu_60_gap_0_05_in, kAlloyPowder, "Kool M\u00B5 60", 0.05);
BENCHMARK_CAPTURE(trialAtAConstant, constant_permeability_gap_0_05_in, kIronPowder, 0.05);

BENCHMARK_MAIN();
