#include "winding/winding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "winding/wire.h"

namespace ballast {
namespace {

// Each wire against its row in data/magnet_wire.csv.
TEST(Wire, StandardWiresFromTheirRows) {
    // AWG 21 heavy: bare 0.724 mm, overall 0.787 mm nominal, no maximum on record.
    const Wire awg21 = *awgWire(21, Insulation::Heavy);
    EXPECT_EQ(WireKind::Awg, awg21.kind);
    EXPECT_EQ(0.724 / 25.4, awg21.bare);
    EXPECT_EQ(0.787 / 25.4, awg21.insulated);
    EXPECT_EQ(DiameterBasis::Nominal, awg21.basis);
    // AWG 24 heavy: bare 0.511 mm, overall 0.577 mm maximum.
    const Wire awg24 = *awgWire(24, Insulation::Heavy);
    EXPECT_EQ(0.511 / 25.4, awg24.bare);
    EXPECT_EQ(0.577 / 25.4, awg24.insulated);
    EXPECT_EQ(DiameterBasis::Maximum, awg24.basis);
    // IEC 0.5 mm: 0.5 mm of copper, at most 0.544 mm over grade 1 and 0.566 mm
    // over grade 2, the grade of heavy build.
    const std::pair<Insulation, double> grades[] = {{Insulation::Single, 0.544}, {Insulation::Heavy, 0.566}};
    for (const auto& [insulation, overallMm] : grades) {
        const Wire iec = *iecWire(0.5, insulation);
        EXPECT_EQ(WireKind::Iec, iec.kind);
        EXPECT_EQ(0.5 / 25.4, iec.bare);
        EXPECT_EQ(overallMm / 25.4, iec.insulated);
        EXPECT_EQ(DiameterBasis::Maximum, iec.basis);
    }
    EXPECT_FALSE(awgWire(3, Insulation::Heavy));   // thicker than the table
    EXPECT_FALSE(awgWire(20.25, Insulation::Heavy));
    EXPECT_FALSE(iecWire(0.5, Insulation::Quad));  // IEC has no fourth grade
}

// A bare diameter typed without its enamel takes the enamel of the nearest
// gauge of the build, and that gauge's basis.
TEST(Wire, ABareWireTakesTheEnamelOfTheNearestGauge) {
    const Wire awg21 = *awgWire(21, Insulation::Heavy);
    const Wire wire = *bareWireWithNearestEnamel(0.0285, Insulation::Heavy);
    EXPECT_EQ(WireKind::Bare, wire.kind);
    EXPECT_EQ(0.0285, wire.bare);
    EXPECT_EQ(0.0285 + (awg21.insulated - awg21.bare), wire.insulated);
    EXPECT_EQ(DiameterBasis::Nominal, wire.basis);
    const Wire given = bareWire(0.0285, 0.002);
    EXPECT_EQ(0.0305, given.insulated);
    EXPECT_EQ(DiameterBasis::Given, given.basis);
}

// The nearest gauge is looked for among the half sizes too, in the builds
// that have them; of two as near, the thicker. Bare diameters from the
// table, mm: heavy 10.5 2.443, 11 2.304, 11.5 2.174, 12 2.052; 21 0.723,
// 21.5 0.683; triple and quad have no 11.5.
TEST(Wire, TheNearestGaugeIncludesTheHalfSizes) {
    const double midway = (2.304 / 25.4 + 2.174 / 25.4) / 2;  // between 11 and 11.5
    ASSERT_EQ(midway - 2.174 / 25.4, 2.304 / 25.4 - midway);  // as near, in double
    const struct {
        double bare;  // in
        Insulation insulation;
        double awg;   // the gauge whose enamel it takes
    } cases[] = {
        {2.2 / 25.4, Insulation::Heavy, 11.5},   // 0.026 mm from 11.5, 0.104 from 11
        {2.2 / 25.4, Insulation::Single, 11.5},
        {2.2 / 25.4, Insulation::Triple, 11},    // no 11.5 in triple
        {2.2 / 25.4, Insulation::Quad, 11},
        {0.7 / 25.4, Insulation::Heavy, 21.5},   // 0.017 mm from 21.5, 0.023 from 21
        {2.1 / 25.4, Insulation::Heavy, 12},
        {midway, Insulation::Heavy, 11},         // a tie: the thicker
    };
    for (const auto& c : cases) {
        const Wire gauge = *awgWire(c.awg, c.insulation);
        const Wire wire = *bareWireWithNearestEnamel(c.bare, c.insulation);
        EXPECT_EQ(c.bare + (gauge.insulated - gauge.bare), wire.insulated) << c.bare * 25.4 << " mm";
        EXPECT_EQ(gauge.basis, wire.basis) << c.bare * 25.4 << " mm";
    }
    // The enamels told apart: 11.5 heavy adds 0.087 mm, 11 heavy 0.089 mm.
    EXPECT_NE(awgWire(11.5, Insulation::Heavy)->insulated - awgWire(11.5, Insulation::Heavy)->bare,
              awgWire(11, Insulation::Heavy)->insulated - awgWire(11, Insulation::Heavy)->bare);
}

TEST(Wire, TheThinnestGaugeThatCarriesTheCurrent) {
    // 1.2 A at 3 A/mm2 needs 0.4 mm2: AWG 21 (0.724 mm) has 0.412, AWG 22 (0.643 mm) 0.325.
    EXPECT_EQ(21, thinnestAwgFor(1.2, 3, Insulation::Heavy)->size);
    // At 6 A/mm2, 0.2 mm2: AWG 24 (0.511 mm) has 0.205, AWG 25 (0.455 mm) 0.163.
    EXPECT_EQ(24, thinnestAwgFor(1.2, 6, Insulation::Heavy)->size);
    EXPECT_FALSE(thinnestAwgFor(1000, 3, Insulation::Heavy));
    // Whole gauges only, though the table has half sizes.
    for (double size : wholeAwgSizes(Insulation::Heavy)) EXPECT_EQ(std::floor(size), size);
}

// A small winding worked by hand: a hole of 1 in, a wire of 0.1 in over its
// enamel (0.09 in of copper). The layers hold floor(PI * (1 - (2k - 1) 0.1) /
// 0.1) turns: 28, 21, 15, 9, 3, then none. The core is 1 in high
// (2 * 0.5 / (2 - 1)), so a turn in layer k is 3 + 0.2 PI (k - 1/2) long.
struct SmallCore {
    Design design = designOf(0, 2, 0, 2, 1, 0.5, 1);
    Wire wire = bareWire(0.09, 0.01);
    Winding wind(double N, double maxFill) const {
        Trial trial;
        trial.N = N;
        return computeWinding(design, heightFromArea(design), trial, wire, maxFill);
    }
};

TEST(ComputeWinding, LayersLengthAndFillOfASmallWinding) {
    const SmallCore core;
    EXPECT_EQ(1.0, heightFromArea(core.design));
    const Winding three = core.wind(59.5, 70);  // wound as 60: 28 + 21 + 11
    EXPECT_EQ(60, three.turnsWound);
    EXPECT_EQ(3, three.layers);
    const double inches = 28 * (3 + 0.1 * PI) + 21 * (3 + 0.3 * PI) + 11 * (3 + 0.5 * PI);
    EXPECT_NEAR(inches / 12, three.lengthFeet, 1e-12);
    // 1.7241e-8 ohm m * 225.866 in * 0.0254 m/in over PI/4 (0.09 in)^2 * 0.00064516 m2/in2.
    EXPECT_NEAR(0.0240994485, three.resistance, 1e-9);
    EXPECT_NEAR(4 * three.resistance, three.copperLoss, 1e-15);
    EXPECT_NEAR(2 * three.resistance, three.voltageDrop, 1e-15);
    EXPECT_NEAR(60.0, three.fillPercent, 1e-9);
    EXPECT_NEAR(48.6, three.copperFillPercent, 1e-9);  // 60 * 0.09^2 / 1^2
    // 2 A over PI/4 (2.286 mm)^2 = 4.10433 mm2.
    EXPECT_NEAR(0.487290, three.currentDensity, 1e-6);
    EXPECT_TRUE(three.fits);
    EXPECT_FALSE(core.wind(59.5, 40).fits);  // the layers hold them, the fill is too high
}

TEST(ComputeWinding, EveryLayerFullAndOneTurnMore) {
    const SmallCore core;
    EXPECT_EQ(5, core.wind(76, 100).layers);  // 28 + 21 + 15 + 9 + 3
    const Winding tooMany = core.wind(77, 100);
    EXPECT_EQ(0, tooMany.layers);
    EXPECT_FALSE(tooMany.fits);
    EXPECT_TRUE(std::isnan(tooMany.lengthFeet));
    EXPECT_TRUE(std::isnan(tooMany.copperLoss));
}

// The turns are N rounded half away from zero, and a fill exactly at the
// limit fits. A wire of 1/8 in in the 1 in hole fills 100 / 64 % a turn, so
// 16 turns fill exactly 25 % (every figure a binary fraction), in one layer
// of floor(8 PI 0.875) = 21.
TEST(ComputeWinding, TurnsRoundHalfUpAndAFillAtTheLimitFits) {
    SmallCore core;
    EXPECT_EQ(21, core.wind(20.5, 100).turnsWound);
    EXPECT_EQ(20, core.wind(20.49, 100).turnsWound);
    core.wire = bareWire(0.0625, 0.0625);
    struct Case {
        double N, maxFill, fill;
        bool fits;
    };
    for (const Case& c : {Case{16, 25, 25, true}, Case{15.5, 25, 25, true}, Case{16, 24.999999, 25, false},
                          Case{17, 26.5625, 26.5625, true}, Case{17, 26.5, 26.5625, false}}) {
        const Winding w = core.wind(c.N, c.maxFill);
        EXPECT_EQ(1, w.layers) << c.N << " " << c.maxFill;
        EXPECT_EQ(c.fill, w.fillPercent) << c.N << " " << c.maxFill;
        EXPECT_EQ(c.fits, w.fits) << c.N << " " << c.maxFill;
    }
}

// A wire far too thin for the hole, with turns beyond what its layers or the
// hole's area hold: decided at once, never a loop as long as the numbers.
TEST(ComputeWinding, AbsurdlyThinWireOrCountlessTurnsAreDecidedAtOnce) {
    SmallCore core;
    core.wire = bareWire(1e-12, 0);
    for (double N : {1e20, 1e150, 1e300}) {
        const Winding w = core.wind(N, 100);
        EXPECT_EQ(0, w.layers) << N;
        EXPECT_FALSE(w.fits) << N;
    }
    // Fewer turns of it do go through: a layer holds about 3.1e12 of them.
    EXPECT_EQ(1, core.wind(700, 100).layers);
    EXPECT_EQ(1, core.wind(1e9, 100).layers);
    const Winding many = core.wind(1e15, 100);
    EXPECT_GT(many.layers, 300);
    EXPECT_LT(many.layers, 330);
}

}  // namespace
}  // namespace ballast
