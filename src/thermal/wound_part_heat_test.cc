#include "thermal/wound_part_heat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace ballast {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A small wound part in 0 C air, so that an allowed rise equal to the
// temperature it settles at puts the limit exactly on it (0 + T is T). Round
// figures, no real core or material: 3 W in the core, 1 W of copper at 20 C,
// saturation 0.5 T at 25 C and 0.35 T at 100 C. It settles near 41 C, inside
// the span of the two saturation figures, well below them at 2000 gauss.
HeatInputs part() {
    HeatInputs in;
    in.ambientC = 0;
    in.maxRiseC = 100;
    in.coreLossW = 3;
    in.copperLoss20W = 1;
    in.outsideCm = 5;
    in.insideCm = 3;
    in.heightCm = 1.5;
    in.buildCm = 0.1;
    in.fluxGauss = 2000;
    in.bsatGivenGauss = kNaN;
    in.bsat25T = 0.5;
    in.bsat100T = 0.35;
    return in;
}

TEST(WoundPartHeat, TheVerdictAtItsEdges) {
    const Heat base = heatOf(part());
    ASSERT_TRUE(base.state.settled);
    ASSERT_GT(base.state.T, 25);
    ASSERT_LT(base.state.T, 100);
    const double T = base.state.T;
    const double hot = base.bsatHotGauss;
    EXPECT_EQ(10000 * (0.5 + (0.35 - 0.5) * (T - 25) / 75), hot);
    const struct {
        const char* edge;
        std::function<void(HeatInputs&)> change;
        bool known, settled, runaway, runsCool;
        SaturationBasis basis = SaturationBasis::Interpolated;
    } cases[] = {
        {"well within", [](HeatInputs&) {}, true, true, false, true},
        {"winding exactly at ambient + the allowed rise", [&](HeatInputs& in) { in.maxRiseC = T; }, true, true,
         false, true},
        {"winding just above it", [&](HeatInputs& in) { in.maxRiseC = std::nextafter(T, 0.0); }, true, true, false,
         false},
        {"flux exactly at the hot Bsat", [&](HeatInputs& in) { in.fluxGauss = hot; }, true, true, false, true},
        {"flux just above the hot Bsat", [&](HeatInputs& in) { in.fluxGauss = std::nextafter(hot, kInfinity); },
         true, true, false, false},
        {"flux exactly at a Bsat given by hand",
         [](HeatInputs& in) {
             in.bsatGivenGauss = 3000;
             in.fluxGauss = 3000;
         },
         true, true, false, true, SaturationBasis::None},
        {"flux just above a Bsat given by hand",
         [](HeatInputs& in) {
             in.bsatGivenGauss = 3000;
             in.fluxGauss = std::nextafter(3000.0, kInfinity);
         },
         true, true, false, false, SaturationBasis::None},
        {"no saturation figure known", [](HeatInputs& in) {
             in.bsat25T = kNaN;
             in.bsat100T = kNaN;
             in.fluxGauss = 1e9;
         },
         true, true, false, true, SaturationBasis::None},
        // The line through 0.5 T and 0.35 T reaches 0 at 275 C: at about
        // 190 C it is 0.17 T, and at about 340 C it has gone.
        {"carried beyond the figures", [](HeatInputs& in) {
             in.ambientC = 150;
             in.fluxGauss = 1000;
         },
         true, true, false, true, SaturationBasis::CarriedBeyond},
        {"beyond the figures, however low the flux", [](HeatInputs& in) {
             in.ambientC = 300;
             in.fluxGauss = 1;
         },
         true, true, false, false, SaturationBasis::BeyondFigures},
        {"core loss not known", [](HeatInputs& in) { in.coreLossW = kNaN; }, false, false, false, false,
         SaturationBasis::None},
        {"runs away", [](HeatInputs& in) { in.copperLoss20W = 1e70; }, true, false, true, false, SaturationBasis::None},
    };
    for (const auto& c : cases) {
        HeatInputs in = part();
        c.change(in);
        const Heat heat = heatOf(in);
        EXPECT_EQ(c.known, heat.known) << c.edge;
        EXPECT_EQ(c.settled, heat.state.settled) << c.edge;
        EXPECT_EQ(c.runaway, heat.state.runaway) << c.edge;
        EXPECT_EQ(c.runsCool, heat.runsCool) << c.edge;
        EXPECT_EQ(c.basis, heat.bsatBasis) << c.edge;
        EXPECT_EQ(heat.state.settled && !c.runsCool && heat.state.T <= in.ambientC + in.maxRiseC, heat.saturates)
            << c.edge;
        EXPECT_FALSE(heat.bsatHotGauss <= 0) << c.edge << " " << heat.bsatHotGauss;
        if (c.basis == SaturationBasis::BeyondFigures) {
            EXPECT_TRUE(std::isnan(heat.bsatHotGauss)) << c.edge;
        }
        // The surface is worked out whatever else is known.
        EXPECT_EQ(base.surface.At, heat.surface.At) << c.edge;
        if (!heat.state.settled) {
            EXPECT_TRUE(std::isnan(heat.state.T)) << c.edge;
            EXPECT_TRUE(std::isnan(heat.bsatHotGauss)) << c.edge;
        }
    }
}

}  // namespace
}  // namespace ballast
