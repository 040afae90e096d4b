#include "cores/effective_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ballast {
namespace {

// TDK B64290L0022X830, worked by hand: OD 41.8, ID 26.2, height 12.5 mm, so
// r1 = 13.1 and r2 = 20.9 mm. r2/r1 = 1.595419847328244, ln(r2/r1) =
// 0.4671369287636595, 1/r1 - 1/r2 = 0.07633587786259542 - 0.04784688995215311
// = 0.02848898791044231 /mm. Then
//   le = 2 pi ln(r2/r1) / (1/r1 - 1/r2) = 103.0260498012635 mm
//   Ae = h ln^2(r2/r1) / (1/r1 - 1/r2)  = 95.74616642258787 mm^2
//   Ve = le Ae                          = 9864.349310133598 mm^3
//   window = pi 26.2^2 / 4              = 539.1287152825444 mm^2
TEST(EffectiveParameters, ARingCoreWorkedByHand) {
    const EffectiveParameters p = effectiveParameters(41.8, 26.2, 12.5);
    EXPECT_NEAR(103.0260498012635, p.leMm, 1e-12 * 103);
    EXPECT_NEAR(95.74616642258787, p.AeMm2, 1e-12 * 96);
    EXPECT_NEAR(9864.349310133598, p.VeMm3, 1e-12 * 9864);
    EXPECT_NEAR(539.1287152825444, p.windowMm2, 1e-12 * 539);
}

TEST(EffectiveParameters, AgreeWithTheClosedFormsAndTheThinRing) {
    struct Ring {
        double outside, inside, height;
    };
    for (const Ring ring : {Ring{40.77, 23.3, 15.4}, Ring{5.84, 3.05, 3}, Ring{140, 106, 25}, Ring{10, 1, 100}}) {
        const double r1 = ring.inside / 2, r2 = ring.outside / 2, log = std::log(r2 / r1);
        const double le = 2 * std::numbers::pi * log / (1 / r1 - 1 / r2);
        const double ae = ring.height * log * log / (1 / r1 - 1 / r2);
        const EffectiveParameters p = effectiveParameters(ring.outside, ring.inside, ring.height);
        EXPECT_NEAR(le, p.leMm, le * 1e-14) << ring.outside;
        EXPECT_NEAR(ae, p.AeMm2, ae * 1e-14) << ring.outside;
        EXPECT_NEAR(le * ae, p.VeMm3, le * ae * 1e-14) << ring.outside;
    }
    // A thin ring: the path is the mean circumference, the area the section.
    const EffectiveParameters thin = effectiveParameters(100.002, 100, 10);
    EXPECT_NEAR(std::numbers::pi * 100.001, thin.leMm, 1e-8 * 314);
    EXPECT_NEAR(10 * 0.001, thin.AeMm2, 1e-8 * 0.01);
}

TEST(EffectiveParameters, NoRingNoParameters) {
    struct Ring {
        double outside, inside, height;
    };
    for (const Ring ring : {Ring{20, 20, 5}, Ring{20, 30, 5}, Ring{20, 0, 5}, Ring{20, -10, 5}, Ring{20, 10, 0},
                            Ring{20, 10, -5}, Ring{NAN, 10, 5}, Ring{20, 10, INFINITY}}) {
        const EffectiveParameters p = effectiveParameters(ring.outside, ring.inside, ring.height);
        EXPECT_TRUE(std::isnan(p.AeMm2) && std::isnan(p.leMm) && std::isnan(p.VeMm3) && std::isnan(p.windowMm2))
            << ring.outside << " " << ring.inside << " " << ring.height;
    }
}

}  // namespace
}  // namespace ballast
