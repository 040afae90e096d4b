// The least-loss gap found by branch and bound, against every candidate
// worked out, on designs built from the engine's own record.
#include "trials/least_loss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "cores/core_catalogue.h"
#include "solvers/gap_solvers.h"
#include "winding/winding.h"

namespace ballast {
namespace {

// A stock core on `line` at its material's permeability, judged by its
// material's saturation, wound with `wire` to 40 %.
WoundDesign stockPart(const Line& line, const char* part, const Wire& wire, HeatSpec heat = {}) {
    const CatalogueCore* core = findCore(part);
    EXPECT_NE(nullptr, core) << part;
    WoundDesign w = stockCoreDesign(line, *core, core->coreMaterial->initialPermeability);
    judgeSaturationBy(w, std::nullopt);
    w.winding = WindingSpec{wire, kDefaultMaxFillPercent};
    w.heat = heat;
    return w;
}

// A core typed by hand, as high as its area makes it, of `material` at its own
// permeability, or of `ur` with no material.
WoundDesign typedPart(const Line& line, double Dout, double Din, double A, const char* material, double ur,
                      const Wire& wire) {
    const CoreMaterial* m = material != nullptr ? findMaterial(material) : nullptr;
    WoundDesign w = typedCoreDesign(line, Dout, Din, A, m != nullptr ? m->initialPermeability : ur, 0, m);
    w.height = heightFromArea(w.design);
    judgeSaturationBy(w, std::nullopt);
    w.winding = WindingSpec{wire, kDefaultMaxFillPercent};
    return w;
}

Wire awg(double size) { return *awgWire(size, Insulation::Heavy); }

// Iron powder -26 at 1 kHz on a typed core: its least loss lies within the
// turns, where the core's loss falling and the copper's growing balance.
WoundDesign interiorMix26() { return typedPart({230, 0.4, 1000}, 4, 2.25, 0.9, "-26", 0, awg(24)); }
// A stock High Flux 125 toroid at 10 kHz, likewise.
WoundDesign interiorHighFlux() { return stockPart({120, 1.2, 10000}, "0058740A2", awg(21)); }
// Wire 0.1 in overall in a hole 1 in across: 40 turns fill it 100 * 40 * 0.1^2 / 1^2
// = 40 %, exactly the limit, in two layers (28 and 21 turns). The core's loss
// falls faster than the copper's grows, so the more turns the better.
WoundDesign atTheFillLimit() { return typedPart({10, 5, 1000}, 2, 1, 0.5, "-26", 0, bareWire(0.1, 0)); }

// Every candidate worked out: gap 0 and each whole number of turns from the
// least above those of no gap up to well past the most that fit.
struct Scan {
    double G = 0;
    double loss = std::numeric_limits<double>::infinity();
};

Scan scanAll(const WoundDesign& design) {
    Scan best;
    GapPoint noGap;
    best.loss = candidateLoss(evaluateRow(design, noGap));
    const double least = std::floor(trialAt(design.design, 0).N) + 1;
    for (double n = least; n < least + 20000; ++n) {
        GapPoint point;
        point.G = gapForTurns(design.design, n).G;
        const Row row = evaluateRow(design, point);
        const double loss = candidateLoss(row);
        if (loss < best.loss) {
            best.loss = loss;
            best.G = point.G;
        }
        if (!row.winding.fits && row.winding.layers == 0) break;  // past the hole: none further fits
    }
    return best;
}

Row rowAt(const WoundDesign& design, double G) {
    GapPoint point;
    point.G = G;
    return evaluateRow(design, point);
}

TEST(LeastLoss, TheBranchAndBoundFindsWhatAScanOfEveryTurnFinds) {
    WoundDesign givenLoss = typedPart({120, 1.2, 60}, 4, 2, 1, nullptr, 2000, awg(22));
    givenLoss.givenLossDensity = 2000;  // 2 mW/cm3
    const struct {
        const char* name;
        WoundDesign design;
    } cases[] = {
        // A ferrite whose copper dominates: the least gap that does not saturate when hot.
        {"3C94 AWG 21", stockPart({120, 1.2, 60}, "T107/65/25-3C94", awg(21))},
        {"3C94 AWG 22 at 60 C", stockPart({120, 1.2, 60}, "T107/65/25-3C94", awg(22), HeatSpec{60, kDefaultMaxRiseC})},
        // A typed core of iron powder -26 at 50 Hz: its loss falls steeply with the flux.
        {"-26 at 50 Hz", typedPart({230, 0.4, 50}, 4, 2.25, 0.9, "-26", 0, awg(24))},
        // A loss density given by hand is the same at every gap: the least copper wins.
        {"loss given", givenLoss},
        // The least within a range of turns (see TheLeastCanLieWithinTheTurns).
        {"-26 at 1 kHz", interiorMix26()},
        {"High Flux 125", interiorHighFlux()},
        // The least at the most turns that fit, a fill of exactly the limit.
        {"at the fill limit", atTheFillLimit()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LeastLossGap found = leastLossGap(c.design);
        const Scan scan = scanAll(c.design);
        ASSERT_TRUE(found.found);
        EXPECT_EQ(scan.G, found.G);
        EXPECT_EQ(scan.loss, candidateLoss(rowAt(c.design, found.G)));
        const LeastLossGap scanned = leastLossGapByScan(c.design);
        ASSERT_TRUE(scanned.found);
        EXPECT_EQ(scanned.G, found.G);
        EXPECT_EQ(scanned.mostTurnsFitting, found.mostTurnsFitting);
    }
}

// The two designs above have their least loss strictly within the turns that
// fit, away from a new layer (whose added surface cools the part): the whole
// turns on either side fit, do not saturate, have as many layers, and lose
// more.
TEST(LeastLoss, TheLeastCanLieWithinTheTurns) {
    for (const WoundDesign& design : {interiorMix26(), interiorHighFlux()}) {
        SCOPED_TRACE(design.material->name);
        const LeastLossGap found = leastLossGap(design);
        ASSERT_TRUE(found.found);
        ASSERT_GT(found.G, 0);
        const Row best = rowAt(design, found.G);
        const double n = best.winding.turnsWound;
        EXPECT_GT(n - 1, trialAt(design.design, 0).N);
        for (const double beside : {n - 1, n + 1}) {
            const Row row = rowAt(design, gapForTurns(design.design, beside).G);
            EXPECT_EQ(best.winding.layers, row.winding.layers) << beside;
            EXPECT_GT(candidateLoss(row), candidateLoss(best)) << beside;
            EXPECT_LT(candidateLoss(row), std::numeric_limits<double>::infinity()) << beside;
        }
    }
}

// The most turns that fit are found whatever the rounding of the fill limit:
// 40 turns at exactly 40 % fit, and win.
TEST(LeastLoss, TheMostTurnsThatFitAreCandidates) {
    const WoundDesign design = atTheFillLimit();
    const LeastLossGap found = leastLossGap(design);
    ASSERT_TRUE(found.found);
    EXPECT_EQ(40.0, found.mostTurnsFitting);
    const Row best = rowAt(design, found.G);
    EXPECT_EQ(40.0, best.winding.turnsWound);
    EXPECT_EQ(40.0, best.winding.fillPercent);
    EXPECT_TRUE(best.winding.fits);
    EXPECT_FALSE(rowAt(design, gapForTurns(design.design, 41).G).winding.fits);
}

// The whole turns sought among start at the least strictly above those of no
// gap, and end one past the most the fill allows. On the design at the fill
// limit (10 V, 5 A, 1 kHz, 2 in, 1 in, 0.5 in2, -26's permeability 75) no gap
// needs N = 35.400367539637244 turns, so the first is 36; the fill allows
// 40 / 100 * 1^2 / 0.1^2 = 39.99999999999999 turns in double (python3), 39
// whole, so the last is 40. Turns of no gap that are whole are no candidate:
// 100 gives 101 first.
TEST(LeastLoss, TheCandidatesStartAtTheLeastWholeTurnsAboveThoseOfNoGap) {
    const WoundDesign design = atTheFillLimit();
    EXPECT_EQ(35.400367539637244, trialAt(design.design, 0).N);
    const TurnsRange turns = leastLossTurns(design, trialAt(design.design, 0).N);
    EXPECT_EQ(36.0, turns.least);
    EXPECT_EQ(40.0, turns.most);
    EXPECT_EQ(101.0, leastLossTurns(design, 100.0).least);
    EXPECT_EQ(1.0, leastLossTurns(design, 0.25).least);
    // The scan works out gap 0 and each of 36 to 40.
    EXPECT_EQ(6u, leastLossGapByScan(design).examined);
}

// The bound drops most of the range: far fewer designs are worked out than
// the scan's every turn.
TEST(LeastLoss, ItNeedsFewDesigns) {
    const WoundDesign design = stockPart({120, 1.2, 60}, "T107/65/25-3C94", awg(21));
    EXPECT_LT(leastLossGap(design).examined, 500u);  // of some 2200 whole turns that fit
    EXPECT_LT(2000u, leastLossGapByScan(design).examined);
}

// When nothing works, the branch and bound and the scan say the same: not
// found, with the same most turns that fit, for the same reason. The last
// case's windings settle so hot that 3C94's line is past its zero: they all
// saturate, as the scan finds each one. (A range of turns is dropped for
// saturating only when none of its designs can run away instead, else the
// reason could read "saturates or runs away" where every design runs away.)
TEST(LeastLoss, WhenNoGapWorksTheScanSaysWhyAlike) {
    WoundDesign runaway = typedPart({1e36, 1e34, 60}, 4, 2, 1, nullptr, 2000, awg(21));
    runaway.givenLossDensity = 1e9;  // 1e6 mW/cm3 at every gap
    using enum LeastLossFailure;
    const struct {
        const char* name;
        WoundDesign design;
        LeastLossFailure failure, byScan;
    } cases[] = {
        {"AWG 14 on 0077083A7", stockPart({120, 1.2, 60}, "0077083A7", awg(14)), NoneFits, NoneFits},
        {"a loss no surface sheds", runaway, AllRunAway, AllRunAway},
        {"3C94 at 5 A", stockPart({120, 5, 60}, "TX140/106/25-3C94", awg(15)), AllSaturate, AllSaturate},
        {"3C94 at 2 A, AWG 30", stockPart({120, 2, 60}, "TX20/10/7-3C94", awg(30)), AllSaturate, AllSaturate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LeastLossGap found = leastLossGap(c.design);
        const LeastLossGap scanned = leastLossGapByScan(c.design);
        EXPECT_FALSE(found.found);
        EXPECT_FALSE(scanned.found);
        EXPECT_EQ(c.failure, found.failure);
        EXPECT_EQ(c.byScan, scanned.failure);
        EXPECT_EQ(scanned.mostTurnsFitting, found.mostTurnsFitting);
    }
}

}  // namespace
}  // namespace ballast
