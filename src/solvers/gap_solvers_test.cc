#include "solvers/gap_solvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ballast {
namespace {

const Design kDesigns[] = {
    designOf(120, 1.2, 60, 4, 2, 1, 2000),
    designOf(174.7, 6.9, 50, 6.3, 5.5, 2.7, 3611),
    designOf(240, 0.4, 50, 1.5, 0.8, 0.12, 125),
};

TEST(GapSolvers, TheTrialAtTheSolvedGapGivesTheTargetBack) {
    for (const Design& d : kDesigns) {
        const Trial atNoGap = trialAt(d, 0);
        for (double factor : {1.0001, 1.5, 3.0, 10.0}) {
            SCOPED_TRACE(testing::Message() << d.V << " " << factor);
            const double turns = atNoGap.N * factor;
            const SolvedGap forTurns = gapForTurns(d, turns);
            ASSERT_TRUE(forTurns.reached);
            EXPECT_NEAR(turns, trialAt(d, forTurns.G).N, turns * 1e-12);

            const double flux = atNoGap.B / factor;
            const SolvedGap forFlux = gapForFlux(d, flux);
            ASSERT_TRUE(forFlux.reached);
            const double B = trialAt(d, forFlux.G).B;
            EXPECT_NEAR(flux, B, flux * 1e-12);
            EXPECT_LE(B, flux);  // never above the flux asked for
        }
    }
}

// The formula's own gap for 10000 gauss on the example core gives a flux a
// rounding above 10000; the solver moves it up to the least gap that does not.
TEST(GapSolvers, TheExampleAtTenThousandGaussStaysAtOrBelowIt) {
    const Design d = kDesigns[0];
    const double L = trialAt(d, 0).L;
    const double Nt = ((10000 * L) * (1.414 * d.I)) / (0.00064516 * (d.A * 10000.0));
    const double formula = ((Nt * Nt) * ((d.ur * d.A) * uo) / L - (PI * d.D)) / (d.ur - 1);
    ASSERT_GT(trialAt(d, formula).B, 10000.0);
    const SolvedGap solved = gapForFlux(d, 10000);
    EXPECT_LE(trialAt(d, solved.G).B, 10000.0);
    EXPECT_GT(trialAt(d, std::nextafter(solved.G, 0.0)).B, 10000.0);
    EXPECT_NEAR(0.0539, solved.G, 0.00005);
}

// Whatever the flux density asked for, the solved gap's flux is never above
// it: every whole gauss, and a spread of fractions of each design's flux with
// no gap.
TEST(GapSolvers, ASolvedFluxIsNeverAboveTheFluxAskedFor) {
    for (const Design& d : kDesigns) {
        const double atNoGap = trialAt(d, 0).B;
        std::vector<double> fluxes;
        for (double gauss = 1; gauss < atNoGap; gauss += 1) fluxes.push_back(gauss);
        for (int k = 1; k < 5000; ++k) fluxes.push_back(atNoGap * k / 5000);
        for (const double flux : fluxes) {
            const SolvedGap solved = gapForFlux(d, flux);
            ASSERT_TRUE(solved.reached) << flux;
            ASSERT_LE(trialAt(d, solved.G).B, flux) << d.V << " " << flux;
        }
    }
}

// Targets the design cannot reach are told by comparing turns or flux
// densities, so a target equal to the design's own with no gap is gap 0.
TEST(GapSolvers, TargetsBeyondNoGapAreNotReached) {
    for (const Design& d : kDesigns) {
        const Trial atNoGap = trialAt(d, 0);
        const SolvedGap fewer = gapForTurns(d, atNoGap.N * 0.9);
        EXPECT_FALSE(fewer.reached);
        EXPECT_EQ(0.0, fewer.G);
        EXPECT_EQ(atNoGap.N, fewer.atNoGap.N);
        const SolvedGap exact = gapForTurns(d, atNoGap.N);
        EXPECT_TRUE(exact.reached);
        EXPECT_EQ(0.0, exact.G);

        const SolvedGap higher = gapForFlux(d, atNoGap.B * 1.1);
        EXPECT_FALSE(higher.reached);
        EXPECT_EQ(0.0, higher.G);
        const SolvedGap same = gapForFlux(d, atNoGap.B);
        EXPECT_TRUE(same.reached);
        EXPECT_EQ(0.0, same.G);
    }
}

// A design whose turns with no gap are exactly 150: the formula for the gap
// of 150 turns comes out a rounding below 0, yet 150 turns are gap 0.
TEST(GapSolvers, TheTurnsOfNoGapAreGapZeroWhateverTheRounding) {
    const Design d = designOf(100, 1.2, 60, 4, 2, 1.4504467846544009, 2000);
    ASSERT_EQ(150.0, trialAt(d, 0).N);
    const double n = 150;
    ASSERT_LT(((n * n) * ((d.ur * d.A) * uo) / trialAt(d, 0).L - PI * d.D) / (d.ur - 1), 0);
    const SolvedGap solved = gapForTurns(d, 150);
    EXPECT_TRUE(solved.reached);
    EXPECT_EQ(0.0, solved.G);
}

// A product too large for a double on the way to a gap that is not: the
// turns squared overflow, the gap does not. Scaling the turns by 2^-300 and
// the inductance by 2^-600 leaves the exact quotient alone and keeps the
// plain arithmetic in range, so it gives the expected double.
TEST(GapSolvers, AnOverflowOnTheWayDoesNotMakeTheGapInfinite) {
    const Design d = kDesigns[0];
    const double wound = 1e155;
    const double measured = 0.25;
    const double w = std::ldexp(wound, -300);
    const double m = std::ldexp(measured, -600);
    const double expected = ((w * w) * ((d.ur * d.A) * uo) / m - (PI * d.D)) / (d.ur - 1);
    ASSERT_TRUE(std::isinf((wound * wound) * ((d.ur * d.A) * uo) / measured));
    EXPECT_EQ(expected, trimFromMeasurement(d, wound, measured).effectiveGap);
    EXPECT_TRUE(std::isfinite(gapForTurns(d, wound).G));
}

// The trim's turns, wound * sqrt(L / measured): a quotient too large or too
// small for a double on the way to turns that are not. Scaling the
// measurement by a power of four scales the exact turns by its square root,
// a power of two, and leaves the rounding alone.
TEST(GapSolvers, TheTrimsTurnsSurviveAQuotientOutOfRange) {
    const Design d = kDesigns[0];
    const double L = trialAt(d, 0).L;
    struct Case {
        double wound, measured;
        int scale;  // measured = m * 4^scale with m in range
    };
    for (const Case c : {Case{1e-100, 1e-323, -536}, Case{1e-100, 4e-320, -530}, Case{1e200, 1e308, 500},
                         Case{3, 0.25, 0}}) {
        SCOPED_TRACE(testing::Message() << c.wound << " " << c.measured);
        const double m = std::ldexp(c.measured, -2 * c.scale);
        const double expected = std::ldexp(c.wound * std::sqrt(L / m), -c.scale);
        ASSERT_TRUE(std::isfinite(expected) && expected > 0);
        EXPECT_EQ(expected, trimFromMeasurement(d, c.wound, c.measured).turns);
    }
    ASSERT_TRUE(std::isinf(1e-100 * std::sqrt(L / 1e-323)));  // the plain formula's infinity
}

TEST(GapSolvers, AMeasuredTrialWindingGivesTheTurnsAndTheGapItWasWoundOn) {
    for (const Design& d : kDesigns) {
        const double gap = 0.03;
        const Trial trial = trialAt(d, gap);
        const Trial atNoGap = trialAt(d, 0);
        // What the model says `wound` turns on that gap measure: L grows with
        // the square of the turns.
        for (double wound : {trial.N * 0.8, trial.N * 1.25}) {
            const double measured = trial.L * (wound / trial.N) * (wound / trial.N);
            const Trim trim = trimFromMeasurement(d, wound, measured);
            EXPECT_NEAR(trial.N, trim.turns, trial.N * 1e-12);
            EXPECT_NEAR(gap, trim.effectiveGap, 1e-9);
        }
        // More than the turns give with no gap at all implies a gap below 0:
        // the core is more permeable than stated.
        const double gapless = trial.L * (trial.N / atNoGap.N) * (trial.N / atNoGap.N);
        EXPECT_NEAR(0, trimFromMeasurement(d, trial.N, gapless).effectiveGap, 1e-9);
        EXPECT_LT(trimFromMeasurement(d, trial.N, gapless * 1.2).effectiveGap, 0);
    }
}

// The turns equation turned round for the inductance: the README's example at
// gap 0.1 in needs 932.6260410817094 turns for L = 0.2652582384940738 H; those
// turns give back, worked apart in Python's doubles as
// ((N*N)*((2000*1)*uo)) / ((PI*3) + ((2000-1)*0.1)), a rounding above L.
TEST(GapSolvers, TheInductanceOfTurnsOnAGap) {
    const Design d = kDesigns[0];
    EXPECT_EQ(932.6260410817094, trialAt(d, 0.1).N);
    EXPECT_EQ(0.2652582384940739, inductanceForTurns(d, 0.1, 932.6260410817094));
    for (const Design& design : kDesigns) {
        const Trial trial = trialAt(design, 0.05);
        EXPECT_NEAR(trial.L, inductanceForTurns(design, 0.05, trial.N), trial.L * 1e-15);
        EXPECT_NEAR(trial.L * 4, inductanceForTurns(design, 0.05, trial.N * 2), trial.L * 1e-15);
    }
}

}  // namespace
}  // namespace ballast
