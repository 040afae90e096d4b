/*
 * Checks the trial computation against the model's equations written out with literal constants,
 * bit for bit, both through computeTrial on a record and through trialAt on designOf. It then
 * checks the example design's values to a tolerance, the vanishing gap term, how a zero current's
 * infinities and NaN reach the printed lines, and the layout of the result lines.
 */
#include "design/design.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "design/result_lines.h"
#include "example_run.h"

namespace ballast {
namespace {

using ballast::testing::exampleDesign;

// The model worked out here from its literal constants, in its stated order:
// any other pi, peak factor or grouping gives other doubles.
// Every quantity of a run by its symbol, as the literals give it.
struct Literal {
    // D, G and the results L, N, VT and B follow the seven inputs; byTheLiterals fills them.
    double V, I, freq, Dout, Din, A, ur, D, G, L, N, VT, B;
};

// Recomputes every step with literal numbers in the model's grouping, so any change of a constant
// or of the order of operations in design.cc changes some bit and fails.
Literal byTheLiterals(double V, double I, double freq, double Dout, double Din, double A, double ur, double G) {
    Literal d{V, I, freq, Dout, Din, A, ur, 0, 0, 0, 0, 0, 0};
    d.D = (Din + Dout) / 2.0;
    d.G = G;
    // For 120 V, 1.2 A and 60 Hz: 100 ohms over 376.99 rad/s is about 0.26526 H.
    d.L = (V / I) / (6.283185307 * freq);
    d.N = std::sqrt(((3.1415926535 * d.D) + ((ur - 1) * G)) * d.L / ((ur * A) * 3.1918645196850396e-08));
    d.VT = V / d.N;
    d.B = ((10000 * d.L) * (1.414 * I)) / (0.00064516 * (A * d.N));
    return d;
}

TEST(ComputeTrial, GivesTheModelsDoublesBitForBit) {
    const Literal expected[] = {
        byTheLiterals(120, 1.2, 60, 4, 2, 1, 2000, 0.05),
        byTheLiterals(120, 1.2, 60, 4, 2, 1, 2000, 0.1),
        // A design whose L and B change in their last bits with any regrouping.
        byTheLiterals(174.7, 6.9, 50, 6.3, 5.5, 2.7, 3611, 0.115),
    };
    for (const Literal& e : expected) {
        BallastDesign r;
        // D is left 0 here and filled by computeMeanDiameter, so D is compared too.
        r.design = Design{e.V, e.I, e.freq, e.Dout, e.Din, e.A, e.ur, 0, 0};
        r.design.D = computeMeanDiameter(r.design.Din, r.design.Dout);
        r.trial.G = e.G;
        computeTrial(r);
        SCOPED_TRACE(e.V);
        // Comparing the bits of the doubles allows no difference at all, unlike EXPECT_DOUBLE_EQ's
        // tolerance of a few ulps.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(e.D), std::bit_cast<std::uint64_t>(r.design.D));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(e.L), std::bit_cast<std::uint64_t>(r.trial.L));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(e.N), std::bit_cast<std::uint64_t>(r.trial.N));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(e.VT), std::bit_cast<std::uint64_t>(r.trial.VT));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(e.B), std::bit_cast<std::uint64_t>(r.trial.B));
        // The command line's path: the pure trial of the design's fixed quantities.
        const Trial t = trialAt(designOf(e.V, e.I, e.freq, e.Dout, e.Din, e.A, e.ur), e.G);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(e.G), std::bit_cast<std::uint64_t>(t.G));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(e.L), std::bit_cast<std::uint64_t>(t.L));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(e.N), std::bit_cast<std::uint64_t>(t.N));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(e.VT), std::bit_cast<std::uint64_t>(t.VT));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(e.B), std::bit_cast<std::uint64_t>(t.B));
    }
}

TEST(ComputeTrial, ExampleCoreAtTwoGaps) {
    struct Case {
        double gap, N, VT, B;
    };
    // A wider gap needs more turns, which lowers both the volts per turn and the flux density.
    const Case cases[] = {
        {0.05, 674.1488692, 0.1780022, 10348.4735},
        {0.1, 932.6260, 0.1286689, 7480.3955},
    };
    for (const Case& c : cases) {
        const BallastDesign d = exampleDesign(c.gap);
        // (2 + 4) / 2 is exactly 3.0 in doubles.
        EXPECT_EQ(3.0, d.design.D);
        EXPECT_NEAR(0.265258238494074, d.trial.L, 1e-15);
        EXPECT_NEAR(c.N, d.trial.N, 1e-4);
        EXPECT_NEAR(c.VT, d.trial.VT, 1e-7);
        EXPECT_NEAR(c.B, d.trial.B, 1e-4);
    }
}

TEST(ComputeTrial, NoGapTermWhenPermeabilityIsOneOrGapIsZero) {
    BallastDesign noGap = exampleDesign(0);
    BallastDesign unitPermeability = exampleDesign(0.05);
    // ur is changed after exampleDesign has computed its trial, so computeTrial must run again to
    // refresh N.
    unitPermeability.design.ur = 1;
    computeTrial(unitPermeability);
    // With G = 0 or ur = 1, (ur - 1) * G vanishes and N = sqrt(PI * D * L / (ur * A * uo)), here
    // with D 3, A 1 and ur 2000 or 1.
    EXPECT_DOUBLE_EQ(std::sqrt(PI * 3 * noGap.trial.L / (2000 * 1 * uo)), noGap.trial.N);
    EXPECT_DOUBLE_EQ(std::sqrt(PI * 3 * unitPermeability.trial.L / (1 * 1 * uo)), unitPermeability.trial.N);
}

TEST(ComputeTrial, ZeroCurrentGivesInfinitiesAndNaNWithoutStopping) {
    BallastDesign d = exampleDesign(0.05);
    d.design.I = 0;
    // V / 0 makes L infinite, so N is infinite, VT = V / inf = 0, and B = (10000 * inf) * (1.414 *
    // 0) = inf * 0, a NaN.
    computeTrial(d);
    EXPECT_TRUE(std::isinf(d.trial.L) && d.trial.L > 0);
    EXPECT_TRUE(std::isinf(d.trial.N) && d.trial.N > 0);
    EXPECT_EQ(0.0, d.trial.VT);
    EXPECT_TRUE(std::isnan(d.trial.B));
    std::string lines;
    // false: no leading empty line, as in the report.
    writeResultLines(lines, d, false);
    // The sign of a NaN made by 0 * inf is the processor's; printf shows it.
    EXPECT_EQ(std::string("Required Inductance      =   inf mh\n"
                          "Required Number of Turns =   inf\n"
                          "Volts per Turn           =   0.0 volts\n"
                          "Peak Flux Density        = ") +
                  (std::signbit(d.trial.B) ? " -nan" : "  nan") + " gauss\n",
              lines);
}

TEST(WriteResultLines, ScreenFormHasALeadingEmptyLineAndWideValuesWiden) {
    BallastDesign d = exampleDesign(0.05);
    std::string screen;
    writeResultLines(screen, d, true);
    EXPECT_EQ(
        "\nRequired Inductance      = 265.3 mh\n"
        "Required Number of Turns =   674\n"
        "Volts per Turn           =   0.2 volts\n"
        "Peak Flux Density        = 10348 gauss\n",
        screen);
    // 123456.5 needs six characters, so the width of 5 widens; 0.02 mH prints as 0.0 with one
    // decimal.
    d.trial.B = 123456.5;
    d.trial.L = 0.00002;
    std::string wide;
    writeResultLines(wide, d, false);
    EXPECT_EQ(
        "Required Inductance      =   0.0 mh\n"
        "Required Number of Turns =   674\n"
        "Volts per Turn           =   0.2 volts\n"
        "Peak Flux Density        = 123457 gauss\n",
        wide);
}

}  // namespace
}  // namespace ballast
