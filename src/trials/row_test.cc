// The row of one gap worked out by the engine from its own record: the
// winding, the core's loss by each of its sources, the heat and the verdict,
// against figures worked by hand.
#include "trials/row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "cores/core_materials.h"
#include "trials/gaps.h"
#include "winding/winding.h"

namespace ballast {
namespace {

const Line kLine{120, 1.2, 60};

// The example core (4 in, 2 in, 1 in2, so 1 in high by its area, or `height`)
// of permeability 2000 with `material`, wound with AWG 21 heavy build (0.724
// mm of copper, 0.787 mm overall, data/magnet_wire.csv) to a fill of 40 %.
WoundDesign examplePart(const CoreMaterial* material = nullptr, std::optional<double> height = std::nullopt) {
    WoundDesign w = typedCoreDesign(kLine, 4, 2, 1, 2000, 0, material);
    w.height = height ? *height : heightFromArea(w.design);
    judgeSaturationBy(w, std::nullopt);
    w.winding = WindingSpec{*awgWire(21, Insulation::Heavy), 40};
    return w;
}

Row rowAt(const WoundDesign& w, double G) {
    GapPoint point;
    point.G = G;
    return evaluateRow(w, point);
}

// One wound part worked by hand, in double in the order the headers state
// (python3, whose floats are doubles and whose pow is the C library's): the
// example core at 0.05 in with a core loss of 10 mW/cm3 given.
//   N = sqrt((PI D + (ur - 1) G) L / (ur A uo)) = 674.1488692007913: 674 turns
//   wound, 4 layers of floor(PI (Din - (2k - 1) d) / d) turns, 243.956... ft
//   whose I^2 R at 20 C is 4.484197525993864 W;
//   core volume PI D A * 2.54^3 = 154.44443962450296 cm3, its loss
//   10000 W/m3 * 154.44... / 1e6 m3 = 1.5444443962450296 W;
//   build b = 4 * 0.787 mm: At = pi/2 (ODw^2 - IDw^2) + pi Hw (ODw + IDw) =
//   303.507406440459 cm2;
//   the steady state by bisection of 40 + dT(P(T)) - T over [40, 1000] to
//   0.001 K, P(T) = 1.544... + 4.484... * (1 + 0.00393 (T - 20)) and dT the
//   larger of 450 (P/At)^0.826 and (1000 P/At)^0.833: T = 59.340057373046875.
TEST(RowHeat, AWoundPartWorkedByHand) {
    WoundDesign w = examplePart();
    w.givenLossDensity = 10000;  // 10 mW/cm3 in W/m3
    Row row = rowAt(w, 0.05);
    EXPECT_EQ(674.1488692007913, row.trial.N);
    EXPECT_EQ(674.0, row.winding.turnsWound);
    EXPECT_EQ(4, row.winding.layers);
    EXPECT_TRUE(row.winding.fits);
    EXPECT_EQ(243.95618985803185, row.winding.lengthFeet);
    EXPECT_EQ(4.484197525993864, row.winding.copperLoss);
    EXPECT_EQ(154.44443962450296, w.coreVolumeCm3);
    EXPECT_EQ(1.5444443962450296, row.coreLossW);
    EXPECT_EQ(CoreLossBasis::Given, row.coreLossBasis);
    ASSERT_TRUE(row.heated);
    EXPECT_EQ(303.507406440459, row.heat.surface.At);
    ASSERT_TRUE(row.heat.known);
    ASSERT_TRUE(row.heat.state.settled);
    EXPECT_FALSE(row.heat.state.runaway);
    EXPECT_EQ(59.340057373046875, row.heat.state.T);
    EXPECT_EQ(19.3397379500274, row.heat.state.dT);        // the handbook's, the larger
    EXPECT_EQ(13.202474677846693, row.heat.state.dTOther);  // the powder-core makers'
    EXPECT_EQ(5.17748327661643, row.heat.state.copperLoss);
    EXPECT_EQ(6.72192767286146, row.heat.state.totalLoss);
    EXPECT_TRUE(std::isnan(row.heat.bsatHotGauss));  // no saturation on record
    EXPECT_TRUE(row.heat.runsCool);                  // 19.3 C above 40 C, within 50
    EXPECT_FALSE(row.saturates);
    // At an ambient of 80 C and 15 C allowed, the same part settles at
    // 101.07160568237305 C (worked the same way): too hot, but settled.
    w.heat = HeatSpec{80, 15};
    row = rowAt(w, 0.05);
    ASSERT_TRUE(row.heat.state.settled);
    EXPECT_EQ(101.07160568237305, row.heat.state.T);
    EXPECT_FALSE(row.heat.state.runaway);
    EXPECT_FALSE(row.heat.runsCool);
}

// A height typed by hand is the height wound round and cooled. On the part
// above, 2 in instead of the 1 in the area gives, worked the same way: each of
// the 674 turns passes both sides, 2 in longer, 1348 in more in all
// (356.2895231913651 ft); Hw grows by 2.54 cm, and At to 425.1172014238585
// cm2, by pi * 2.54 * 15.24 (the build cancels: ODw + IDw = OD + ID).
TEST(RowHeat, AHeightTypedIsTheHeightWoundAndCooled) {
    WoundDesign w = examplePart(nullptr, 2.0);
    w.givenLossDensity = 10000;
    const Row row = rowAt(w, 0.05);
    EXPECT_EQ(356.2895231913651, row.winding.lengthFeet);
    EXPECT_EQ(425.1172014238585, row.heat.surface.At);
    EXPECT_EQ(6.549014392141491, row.winding.copperLoss);
    EXPECT_EQ(58.788909912109375, row.heat.state.T);
    EXPECT_EQ(9.091793266417165, row.heat.state.totalLoss);
}

// A loss that no temperature a double holds sheds (1e36 V, 1e34 A): the row
// says thermal runaway, has no temperature, and does not run cool.
TEST(RowHeat, ARunawayHasNoTemperatureAndTheVerdictNo) {
    WoundDesign w = typedCoreDesign({1e36, 1e34, 60}, 4, 2, 1, 2000, 0, nullptr);
    w.height = heightFromArea(w.design);
    w.winding = WindingSpec{*awgWire(21, Insulation::Heavy), 40};
    w.givenLossDensity = 1e9;  // 1e6 mW/cm3
    const Row row = rowAt(w, 0.05);
    ASSERT_TRUE(row.heat.known);
    EXPECT_TRUE(row.heat.state.runaway);
    EXPECT_FALSE(row.heat.state.settled);
    EXPECT_TRUE(std::isnan(row.heat.state.T));
    EXPECT_TRUE(std::isnan(row.heat.state.totalLoss));
    EXPECT_FALSE(row.heat.runsCool);
}

// Once the winding's temperature is known, saturation is judged at it: N87
// has 0.49 T at 25 C and 0.39 T at 100 C (data/core_materials.csv), a line
// between them. Before any heat, the design is judged by the 100 C figure.
// The part above with N87 (and its loss given) settles at the same
// 59.340057373046875 C, where the line gives 10000 (0.49 - 0.1 (T - 25) / 75)
// = 4442.132568359375 gauss; the flux with no winding's heat, 10348.473530458616
// gauss, is 232.96183468654664 % of it.
TEST(RowHeat, SaturationIsJudgedAtTheWindingsTemperature) {
    WoundDesign w = examplePart(findMaterial("N87"));
    w.givenLossDensity = 10000;
    ASSERT_TRUE(w.Bsat);
    EXPECT_EQ(3900.0, *w.Bsat);
    EXPECT_EQ(BsatBasis::At100C, w.bsatBasis);
    const Row row = rowAt(w, 0.05);
    EXPECT_EQ(59.340057373046875, row.heat.state.T);
    EXPECT_EQ(10348.473530458616, row.trial.B);
    EXPECT_EQ(4442.132568359375, row.heat.bsatHotGauss);
    EXPECT_EQ(232.96183468654664, row.fluxPercentOfBsat);
    EXPECT_TRUE(row.saturates);
    EXPECT_FALSE(row.heat.runsCool);
    // With no winding the row is judged by the design's 3900 gauss:
    // 100 * 10348.473530458616 / 3900 = 265.3454751399645 % (python3).
    w.winding.reset();
    const Row bare = rowAt(w, 0.05);
    EXPECT_FALSE(bare.heated);
    EXPECT_EQ(265.3454751399645, bare.fluxPercentOfBsat);
    EXPECT_TRUE(bare.saturates);
}

// A material's fit gives the loss: Micrometals -26 at 60 Hz, by its four
// coefficients a = 1e9, b = 1.1e8, c = 1.9e6, d = 1.9e-13
// (data/core_materials.csv), P[mW/cm3] = f / (a/B^3 + b/B^2.3 + c/B^1.65) +
// d f^2 B^2, B in gauss, over the core's volume; no range is stated for it.
// At the example's 0.05 in, B = 10348.473530458616 gauss: 116.33387940474869
// mW/cm3, times 1000 W/m3 per mW/cm3, times 154.44443962450296e-6 m3 =
// 17.967120814010915 W (python3).
TEST(RowHeat, AMaterialsFitGivesTheCoreLoss) {
    const Row row = rowAt(examplePart(findMaterial("-26")), 0.05);
    EXPECT_EQ(10348.473530458616, row.trial.B);
    EXPECT_EQ(17.967120814010915, row.coreLossW);
    EXPECT_EQ(CoreLossBasis::FitNoRange, row.coreLossBasis);
    EXPECT_TRUE(row.heat.known);
}

// A silicon-steel grade has one figure, M270-50A's 2.7 W/kg at 1.5 T and 50
// Hz, and no exponents: a row at exactly that flux and frequency has its core
// loss, 2.7 W/kg * 7600 kg/m3 over the core's PI D A = 154.44443962450296 cm3,
// 3.1691999010948004 W (python3); a row at any other flux has none, and no
// verdict, though its copper is there.
TEST(RowHeat, AGradesFigureHoldsAtItsOwnFluxAndFrequencyOnly) {
    const CoreMaterial* grade = findMaterial("M270-50A");
    ASSERT_NE(nullptr, grade);
    TrialRequest request;
    request.design = typedCoreDesign(Line{120, 1.2, 50}, 4, 2, 1, grade->initialPermeability, 0, grade);
    request.design.height = heightFromArea(request.design.design);
    judgeSaturationBy(request.design, std::nullopt);
    request.design.winding = WindingSpec{*awgWire(20, Insulation::Heavy), 40};
    EXPECT_EQ(CoreLossSource::GradeFigureOnly, coreLossSource(request.design));
    request.gaps = {GapSpec{GapKind::Flux, 15000, 0, {}}, GapSpec{GapKind::Given, 0.1, 2.54, {}}};
    const GapPlan plan = planGaps(request);
    ASSERT_FALSE(plan.refusal);
    ASSERT_TRUE(plan.unreached.empty());
    const Row atGrade = evaluateRow(request.design, gapPoint(request, plan, 0, 0));
    EXPECT_EQ(15000.0, atGrade.trial.B);
    EXPECT_EQ(3.1691999010948004, atGrade.coreLossW);
    EXPECT_EQ(CoreLossBasis::Fit, atGrade.coreLossBasis);
    EXPECT_TRUE(atGrade.heat.known);
    const Row elsewhere = evaluateRow(request.design, gapPoint(request, plan, 1, 0));
    EXPECT_NE(15000.0, elsewhere.trial.B);
    EXPECT_TRUE(std::isnan(elsewhere.coreLossW));
    EXPECT_FALSE(elsewhere.heat.known);
    EXPECT_FALSE(elsewhere.heat.runsCool);
    EXPECT_TRUE(std::isfinite(elsewhere.winding.copperLoss));
}

}  // namespace
}  // namespace ballast
