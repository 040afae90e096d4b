// The gaps a request tries: each kind's count and points, the solved gaps,
// and the refusals, the first in the order of the gaps winning.
#include "trials/gaps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cores/core_catalogue.h"
#include "units/units.h"
#include "winding/winding.h"

namespace ballast {
namespace {

// The example design: 120 V, 1.2 A, 60 Hz on a core 4 in, 2 in, 1 in2 of
// permeability 2000, 1 in high by its area. With no gap it needs
// sqrt(PI D L / (ur A uo)) = 197.89407061776464 turns and its flux is
// 35253.26305500098 gauss (python3, design.h's equations in their order).
constexpr double kNoGapTurns = 197.89407061776464;
constexpr double kNoGapFlux = 35253.26305500098;

WoundDesign example() {
    WoundDesign w = typedCoreDesign({120, 1.2, 60}, 4, 2, 1, 2000, 0, nullptr);
    w.height = heightFromArea(w.design);
    return w;
}

// The example wound with AWG 21 and a core loss of 10 mW/cm3 given: a least
// loss to be found.
WoundDesign woundExample() {
    WoundDesign w = example();
    w.winding = WindingSpec{*awgWire(21, Insulation::Heavy), 40};
    w.givenLossDensity = 10000;
    return w;
}

// A stock core whose hole AWG 14 cannot wind at any gap.
WoundDesign noWindingFits() {
    const CatalogueCore* core = findCore("0077083A7");
    WoundDesign w = stockCoreDesign({120, 1.2, 60}, *core, core->coreMaterial->initialPermeability);
    judgeSaturationBy(w, std::nullopt);
    w.winding = WindingSpec{*awgWire(14, Insulation::Heavy), 40};
    return w;
}

GapSpec given(double inches, double millimetres) { return {GapKind::Given, inches, millimetres, {}}; }
GapSpec solved(GapKind kind, double value) { return {kind, value, 0, {}}; }

// 1 mm to 3 mm by 0.5 mm: 10, 15, ... 30 tenths of a millimetre.
GapSpec millimetreSweep() {
    GapSpec gap;
    gap.kind = GapKind::Sweep;
    gap.sweep = GapSweep{10, 5, -1, 5, findUnit(UnitKind::Length, "mm")};
    return gap;
}

TEST(Gaps, EachKindsCountAndPoints) {
    const WoundDesign wound = woundExample();
    const LeastLossGap least = leastLossGap(wound);
    ASSERT_TRUE(least.found);
    const double forFlux = gapForFlux(wound.design, 30000).G;
    const double forTurns = gapForTurns(wound.design, 700).G;
    ASSERT_GT(forFlux, 0);
    ASSERT_GT(forTurns, 0);
    const struct {
        const char* name;
        GapSpec asked;
        std::uint64_t count;
        std::uint64_t k;       // the point looked at
        double G, millimetres;  // its gap
    } cases[] = {
        // Given: its inches and its millimetres as written, not worked from them.
        {"given", given(0.05, 1.27), 1, 0, 0.05, 1.27},
        {"given as typed", given(0.1 / 2.54, 1), 1, 0, 0.1 / 2.54, 1},
        // A sweep: its k-th gap, 2.5 mm, divided once into inches.
        {"sweep", millimetreSweep(), 5, 3, 2.5 / 25.4, 2.5},
        {"sweep's first", millimetreSweep(), 5, 0, 1 / 25.4, 1},
        // Solved: the solver's gap, its millimetres 25.4 G.
        {"flux", solved(GapKind::Flux, 30000), 1, 0, forFlux, 25.4 * forFlux},
        {"turns", solved(GapKind::Turns, 700), 1, 0, forTurns, 25.4 * forTurns},
        {"least loss", solved(GapKind::LeastLoss, 0), 1, 0, least.G, 25.4 * least.G},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrialRequest request;
        request.design = wound;
        request.gaps = {given(0.2, 5.08), c.asked};
        const GapPlan plan = planGaps(request);
        EXPECT_FALSE(plan.refusal);
        EXPECT_TRUE(plan.unreached.empty());
        EXPECT_EQ(1u, gapCount(request, 0));
        EXPECT_EQ(c.count, gapCount(request, 1));
        const GapPoint point = gapPoint(request, plan, 1, c.k);
        EXPECT_EQ(c.G, point.G);
        EXPECT_EQ(c.millimetres, point.millimetres);
        EXPECT_EQ(1u, point.source);
        EXPECT_EQ(c.asked.kind, point.kind);
    }
}

TEST(Gaps, TheNoGapFiguresOfTheExample) {
    const Trial t = trialAt(example().design, 0);
    EXPECT_EQ(kNoGapTurns, t.N);
    EXPECT_EQ(kNoGapFlux, t.B);
}

// A flux density that even no gap reaches is the gap 0, and the plan says so
// with the flux of no gap; one that it does not is solved.
TEST(Gaps, AFluxNoGapReachesIsGapZeroAndSaidSo) {
    TrialRequest request;
    request.design = example();
    request.gaps = {solved(GapKind::Flux, 30000), solved(GapKind::Flux, 40000), solved(GapKind::Flux, kNoGapFlux)};
    const GapPlan plan = planGaps(request);
    EXPECT_FALSE(plan.refusal);
    ASSERT_EQ(1u, plan.unreached.size());
    EXPECT_EQ(1u, plan.unreached[0].source);
    EXPECT_EQ(kNoGapFlux, plan.unreached[0].noGapFlux);
    EXPECT_TRUE(plan.solved[0].reached);
    EXPECT_LT(0, gapPoint(request, plan, 0, 0).G);
    EXPECT_EQ(0.0, gapPoint(request, plan, 1, 0).G);
    // Exactly the flux of no gap is reached, at gap 0.
    EXPECT_TRUE(plan.solved[2].reached);
    EXPECT_EQ(0.0, gapPoint(request, plan, 2, 0).G);
}

// What refuses the rows, each alone and then two together: the first in the
// order of the gaps wins, whatever its kind.
TEST(Gaps, RefusalsAndTheFirstWins) {
    WoundDesign unfinite = example();
    unfinite.design = designOf(1e308, 1e-300, 60, 4, 2, 1, 2000);  // an inductance past a double
    const GapSpec tooFew = solved(GapKind::Turns, 1);
    const GapSpec noLeast = solved(GapKind::LeastLoss, 0);
    const struct {
        const char* name;
        WoundDesign design;
        std::vector<GapSpec> gaps;
        std::optional<GapRefusal::Reason> reason;
        std::size_t source;
    } cases[] = {
        {"turns of no gap", example(), {solved(GapKind::Turns, kNoGapTurns)}, std::nullopt, 0},
        {"too few turns", example(), {given(0.1, 2.54), tooFew}, GapRefusal::Reason::TooFewTurns, 1},
        {"no least loss", noWindingFits(), {given(0.1, 2.54), noLeast}, GapRefusal::Reason::NoLeastLoss, 1},
        {"not finite", unfinite, {given(0.1, 2.54), solved(GapKind::Flux, 3000)}, GapRefusal::Reason::NotFinite, 1},
        {"given gaps only, not finite", unfinite, {given(0.1, 2.54), millimetreSweep()}, std::nullopt, 0},
        {"too few turns first", noWindingFits(), {tooFew, noLeast}, GapRefusal::Reason::TooFewTurns, 0},
        {"no least loss first", noWindingFits(), {noLeast, tooFew}, GapRefusal::Reason::NoLeastLoss, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrialRequest request;
        request.design = c.design;
        request.gaps = c.gaps;
        const GapPlan plan = planGaps(request);
        ASSERT_EQ(c.reason.has_value(), plan.refusal.has_value());
        if (!c.reason) continue;
        EXPECT_EQ(*c.reason, plan.refusal->reason);
        EXPECT_EQ(c.source, plan.refusal->source);
    }
}

// Each refusal carries what its words need: the turns of no gap, why no least
// loss, what of the trial with no gap is not finite.
TEST(Gaps, WhatEachRefusalCarries) {
    TrialRequest request;
    request.design = example();
    request.gaps = {solved(GapKind::Turns, 24)};
    GapPlan plan = planGaps(request);
    ASSERT_TRUE(plan.refusal);
    EXPECT_EQ(kNoGapTurns, plan.refusal->leastTurns);

    request.design = noWindingFits();
    request.gaps = {solved(GapKind::LeastLoss, 0)};
    plan = planGaps(request);
    ASSERT_TRUE(plan.refusal);
    EXPECT_EQ(LeastLossFailure::NoneFits, plan.refusal->leastLoss);

    // 1e308 V over 1e-300 A is an infinite reactance: the inductance, the
    // turns and the flux are infinite, and the volts per turn 0.
    request.design = example();
    request.design.design = designOf(1e308, 1e-300, 60, 4, 2, 1, 2000);
    request.gaps = {solved(GapKind::Turns, 100)};
    plan = planGaps(request);
    ASSERT_TRUE(plan.refusal);
    EXPECT_EQ(GapRefusal::Reason::NotFinite, plan.refusal->reason);
    EXPECT_EQ((std::vector<Figure>{Figure::Inductance, Figure::Turns, Figure::PeakFlux}), plan.refusal->unfinite);
}

}  // namespace
}  // namespace ballast
