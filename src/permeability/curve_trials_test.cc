#include "permeability/curve_trials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "permeability/curve_permeability.h"

namespace ballast {
namespace {

const PowderCurve& curveOf(const char* material) {
    const PowderCurve* curve = findCurve(material);
    if (curve == nullptr) throw std::logic_error(material);
    return *curve;
}

// 120 V, 1.2 A, 60 Hz (L = 0.2652582384940738 H) on a typed core: the README's 4 x 2 in ring of 1 in2
// in mix -26 (µi 75), and an 8 x 4 in ring of 2 in2 in Kool Mµ 60 (µi 60). The ur typed is not used.
const Design kIronPowder = designOf(120, 1.2, 60, 4, 2, 1, 1);
const Design kAlloyPowder = designOf(120, 1.2, 60, 8, 4, 2, 1);

// The expected doubles were worked apart from this code, in Python's IEEE doubles with the model's
// equations in their order: over the curve's variable x (B on the AC curve, H on the DC curve with
// B = µ(H) * H), the least double x, by halving the doubles between 0 and the end of the curve (the
// greatest double, or the fold field), whose trial at ur = µ(x) has its flux B_trial <= B(x).
TEST(CurveTrials, AtAGapNAndMuAndBTogetherOnEachKindOfCurve) {
    const struct {
        const Design* design;
        const char* material;
        double mui, G;
        double mu, N, B;
    } cases[] = {
        {&kIronPowder, "-26", 75, 0, 157.07652049824262, 706.1421630132504, 9879.61361596544},
        {&kIronPowder, "-26", 75, 0.05, 211.51380341449394, 885.358995118056, 7879.754728851818},
        {&kAlloyPowder, "Kool M\u00B5 60", 60, 0, 41.65028000043741, 1371.3200221861591, 2543.684776581617},
        {&kAlloyPowder, "Kool M\u00B5 60", 60, 0.05, 43.32749135294811, 1417.987873627719, 2459.9687551152483},
    };
    for (const auto& c : cases) {
        const CurveTrial t = curveTrialAt(*c.design, curveOf(c.material), c.mui, c.G);
        EXPECT_TRUE(t.reached) << c.material << " " << c.G;
        EXPECT_EQ(c.mu, t.mu) << c.material << " " << c.G;
        EXPECT_EQ(c.N, t.trial.N) << c.material << " " << c.G;
        EXPECT_EQ(c.B, t.trial.B) << c.material << " " << c.G;
        EXPECT_EQ(c.G, t.trial.G);
        EXPECT_EQ(0.2652582384940738, t.trial.L);
    }
}

TEST(CurveTrials, AFluxAboveWhatTheCurveCarriesIsNotReached) {
    // Kool Mµ 60 on the 4 x 2 in ring: at its fold (2858.69 G) the turns still give more than L, at
    // any gap.
    for (double G : {0.0, 0.05, 0.2}) {
        const CurveTrial t = curveTrialAt(kIronPowder, curveOf("Kool M\u00B5 60"), 60, G);
        EXPECT_FALSE(t.reached) << G;
        EXPECT_GT(t.trial.B, 2858.69) << G;
    }
}

TEST(CurveTrials, TurnsGivenFixTheFluxThenMuThenTheGap) {
    const struct {
        const Design* design;
        const char* material;
        double mui, turns;
        double B, mu, G;
    } cases[] = {
        // B = 10000 L 1.414 I / (0.00064516 A N); µ on the curve at B; G = ((N^2 ur A uo)/L - PI D)/(ur - 1).
        {&kIronPowder, "-26", 75, 800, 8720.514660641244, 191.59660441178355, 0.027966723639169376},
        {&kAlloyPowder, "Kool M\u00B5 60", 60, 1500, 2325.470576170999, 45.62964630614653, 0.1312649222317381},
    };
    for (const auto& c : cases) {
        const CurveGap g = curveGapForTurns(*c.design, curveOf(c.material), c.mui, c.turns);
        EXPECT_TRUE(g.reached) << c.material;
        EXPECT_EQ(c.B, g.B) << c.material;
        EXPECT_EQ(c.mu, g.mu) << c.material;
        EXPECT_EQ(c.G, g.gap.G) << c.material;
    }
    // Fewer turns than the curve's µ needs with no gap, and turns too few for the flux the curve carries.
    EXPECT_FALSE(curveGapForTurns(kIronPowder, curveOf("-26"), 75, 600).reached);
    const CurveGap over = curveGapForTurns(kAlloyPowder, curveOf("Kool M\u00B5 60"), 60, 1000);
    EXPECT_FALSE(over.reached);
    EXPECT_TRUE(std::isnan(over.mu));
}

TEST(CurveTrials, FluxGivenFixesMuThenTheGap) {
    const struct {
        const Design* design;
        const char* material;
        double mui, B, mu;
    } cases[] = {
        {&kIronPowder, "-26", 75, 8000, 209.02937252445187},
        {&kAlloyPowder, "Kool M\u00B5 60", 60, 2000, 49.94403967107598},
    };
    for (const auto& c : cases) {
        const CurveGap g = curveGapForFlux(*c.design, curveOf(c.material), c.mui, c.B);
        EXPECT_TRUE(g.reached) << c.material;
        EXPECT_EQ(c.mu, g.mu) << c.material;
        // The trial at that gap with that µ has the flux asked for, never above it.
        Design atMu = *c.design;
        atMu.ur = c.mu;
        const Trial t = trialAt(atMu, g.gap.G);
        EXPECT_LE(t.B, c.B) << c.material;
        EXPECT_NEAR(c.B, t.B, 1e-9 * c.B) << c.material;
    }
    EXPECT_FALSE(curveGapForFlux(kAlloyPowder, curveOf("Kool M\u00B5 60"), 60, 3000).reached);
}

TEST(CurveTrials, AWoundPartOverTheCurrentRange) {
    const struct {
        const Design* design;
        const char* material;
        double mui, I;
        double mu, L, B;
    } cases[] = {
        // The part of the gap case above, 0.05 in, at its own current: the trial back, bit for bit.
        {&kIronPowder, "-26", 75, 1.2, 211.51380341449394, 0.2652582384940738, 7879.754728851818},
        // A tenth of it: the -26 curve lower at the lower flux, so less inductance.
        {&kIronPowder, "-26", 75, 0.12, 133.631190381567, 0.20823062688127963, 618.5693896539236},
        // Twice: past the curve's peak.
        {&kIronPowder, "-26", 75, 2.4, 114.29586642004047, 0.1895120722237386, 11259.281941683208},
        {&kAlloyPowder, "Kool M\u00B5 60", 60, 1.2, 43.32749135294811, 0.2652582384940738, 2459.9687551152483},
        // A tenth: nearly µi, so more inductance than asked.
        {&kAlloyPowder, "Kool M\u00B5 60", 60, 0.12, 59.70141065468933, 0.35176607601076887, 326.223065118982},
        {&kAlloyPowder, "Kool M\u00B5 60", 60, 1.5, 37.56362199917258, 0.23317604540932668, 2703.0535856527836},
    };
    for (const auto& c : cases) {
        const PowderCurve& curve = curveOf(c.material);
        const double N = curveTrialAt(*c.design, curve, c.mui, 0.05).trial.N;
        const CurveWound w = curveWoundAt(*c.design, curve, c.mui, N, 0.05, c.I);
        EXPECT_TRUE(w.reached) << c.material << " " << c.I;
        EXPECT_EQ(c.mu, w.mu) << c.material << " " << c.I;
        EXPECT_EQ(c.L, w.L) << c.material << " " << c.I;
        EXPECT_EQ(c.B, w.B) << c.material << " " << c.I;
    }
    // 3 A drives the Kool Mµ part past the fold.
    const PowderCurve& powder = curveOf("Kool M\u00B5 60");
    const double N = curveTrialAt(kAlloyPowder, powder, 60, 0.05).trial.N;
    EXPECT_FALSE(curveWoundAt(kAlloyPowder, powder, 60, N, 0.05, 3.0).reached);
}

}  // namespace
}  // namespace ballast
