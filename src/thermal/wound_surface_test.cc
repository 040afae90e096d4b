#include "thermal/wound_surface.h"

#include <gtest/gtest.h>

#include <numbers>

namespace ballast {
namespace {

TEST(WoundSurface, TheWindingGrowsEveryFace) {
    constexpr double pi = std::numbers::pi;
    const struct {
        double OD, ID, height, b;
        double ODw, IDw, Hw, At;
    } cases[] = {
        // Bare: (pi/2)(16 - 4) + pi * 1 * (4 + 2) = 6 pi + 6 pi.
        {4, 2, 1, 0, 4, 2, 1, 12 * pi},
        // b = 0.5: 5, 1, 2; (pi/2)(25 - 1) + pi * 2 * (5 + 1) = 12 pi + 12 pi.
        {4, 2, 1, 0.5, 5, 1, 2, 24 * pi},
        // b = 1.5 fills the hole (2 - 3 < 0): 7, 0, 4;
        // (pi/2)(49 - 0) + pi * 4 * (7 + 0) = 24.5 pi + 28 pi.
        {4, 2, 1, 1.5, 7, 0, 4, 52.5 * pi},
    };
    for (const auto& c : cases) {
        const WoundSurface s = woundSurface(c.OD, c.ID, c.height, c.b);
        EXPECT_EQ(c.ODw, s.ODw) << c.b;
        EXPECT_EQ(c.IDw, s.IDw) << c.b;
        EXPECT_EQ(c.Hw, s.Hw) << c.b;
        EXPECT_NEAR(c.At, s.At, c.At * 1e-14) << c.b;
    }
}

}  // namespace
}  // namespace ballast
