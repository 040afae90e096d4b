#include "thermal/steady_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ballast {
namespace {

TEST(SteadyState, SettlesWhereTheRiseAtItsOwnLossBringsItBack) {
    const struct {
        double ambient, coreLoss, copperLoss20, At;
        double T, copperLoss, dTOther;
    } cases[] = {
        // 2 W core, 2 W copper at 20 C, 100 cm^2, 20 C air. Check at 53.204 C:
        // copper 2 * (1 + 0.00393 * 33.204) = 2.260983, total 4.260983 W,
        // psi = 0.04260983, ln psi = -3.155670, * 0.826 = -2.606584,
        // e^that = 0.0737862, * 450 = 33.2038: 20 + 33.2038 = 53.2038, within
        // 0.001 of 53.204. The other form: 42.60983^0.833 = 22.771.
        {20, 2, 2, 100, 53.2038, 2.260982, 22.771},
        // Core loss alone, 10 W on 10 cm^2: 450 * 1^0.826 = 450, so 25 + 450;
        // the other form 1000^0.833 = 10^2.499 = 315.500.
        {25, 10, 0, 10, 475, 0, 315.500},
        // 5 W copper alone on 10 cm^2, near the ceiling. Check at 879.48 C:
        // 5 * (1 + 0.00393 * 859.48) = 21.888782 W, psi = 2.1888782,
        // ln psi = 0.7833892, * 0.826 = 0.6470795, e^that = 1.9099546,
        // * 450 = 859.4796: 20 + 859.4796 = 879.4796. The other form:
        // 2188.8758^0.833 = e^(0.833 * 7.691143) = 605.905.
        {20, 0, 5, 10, 879.4788, 21.888758, 605.905},
        // Past the first bracket's top, 1000 C: found by carrying the
        // bracket upward. The figures from an independent solution of the
        // same equations (bisection to the last bit): at 1005.0291 C the
        // copper loses 25.817171 W, 450 * 2.5817171^0.826 = 985.0291.
        {20, 0, 5.3, 10, 1005.0291, 25.817171, 695.216},
        {20, 0, 10, 10, 7862.4898, 318.209847, 5633.268},
        {20, 100, 1, 1, 49353.1060, 194.879107, 35992.619},
    };
    for (const auto& c : cases) {
        const SteadyState s = steadyState(c.ambient, c.coreLoss, c.copperLoss20, c.At);
        ASSERT_TRUE(s.settled) << c.T;
        EXPECT_FALSE(s.runaway) << c.T;
        EXPECT_NEAR(c.T, s.T, 0.001) << c.T;
        EXPECT_NEAR(c.copperLoss, s.copperLoss, 1e-4) << c.T;
        EXPECT_NEAR(c.coreLoss + c.copperLoss, s.totalLoss, 1e-4) << c.T;
        // The temperature found satisfies its equation to 0.01 C.
        EXPECT_NEAR(s.T, c.ambient + s.dT, 0.01) << c.T;
        EXPECT_NEAR(c.dTOther, s.dTOther, 0.001) << c.T;
    }
}

// Every temperature below the first bracket's top is found to the last bit
// as it was when the search stopped there: the halvings are the same.
TEST(SteadyState, BelowTheFirstBracketsTopTheSameBitsAsEver) {
    const struct {
        double ambient, coreLoss, copperLoss20, At, T;
    } cases[] = {
        {20, 2, 2, 100, 53.204030990600586},
        {25, 10, 0, 10, 475.00032186508179},
        {20, 0, 5, 10, 879.47901725769043},
        {40, 0.02, 108.17, 311, 482.66342163085938},
        {990, 0, 1, 1000, 995.50079345703125},
        {-40, 0.5, 3, 20, 85.840797424316406},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.T, steadyState(c.ambient, c.coreLoss, c.copperLoss20, c.At).T) << c.T;
    }
}

// A loading past every catalogue's, 1e50 W/cm^2 of copper: the powder
// cores' form is the larger there, and the crossing is near the top of what
// a double holds, 2.3229608100259766e252 C by an independent solution.
TEST(SteadyState, SettlesFarUpWhereTheCrossingIsStillADouble) {
    const SteadyState s = steadyState(20, 0, 1e50, 1);
    ASSERT_TRUE(s.settled);
    EXPECT_FALSE(s.runaway);
    EXPECT_NEAR(2.3229608100259766e252, s.T, 1e-9 * s.T);
}

TEST(SteadyState, RunsAwayOnlyWhenNoDoubleHoldsTheSteadyState) {
    const struct {
        double ambient, coreLoss, copperLoss20, At;
    } cases[] = {
        // 1e70 W/cm^2 of copper: the rise would catch up with the
        // temperature only near 1e336 C; the loss overflows long before.
        {20, 0, 1e70, 1},
        {20, 1e300, 0, 1e-300},  // the loading overflows at ambient
    };
    for (const auto& c : cases) {
        const SteadyState s = steadyState(c.ambient, c.coreLoss, c.copperLoss20, c.At);
        EXPECT_FALSE(s.settled) << c.copperLoss20;
        EXPECT_TRUE(s.runaway) << c.copperLoss20;
        EXPECT_TRUE(std::isnan(s.T)) << c.copperLoss20;
    }
}

TEST(SteadyState, NoLossStaysAtAmbient) {
    const SteadyState s = steadyState(31.5, 0, 0, 50);
    EXPECT_TRUE(s.settled);
    EXPECT_EQ(31.5, s.T);
    EXPECT_EQ(0.0, s.dT);
    EXPECT_EQ(0.0, s.totalLoss);
}

TEST(SteadyState, NoCaseToSolve) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double ambient, coreLoss, copperLoss20, At;
    } cases[] = {
        {20, -1, 1, 10}, {20, 1, -1, 10}, {20, 1, 1, 0}, {20, 1, 1, -10},
        {nan, 1, 1, 10}, {20, inf, 1, 10}, {20, 1, 1, inf}, {1000, 1, 1, 10},
        {-300, 0, 1, 10},  // the copper's line gives a loss below 0
    };
    for (const auto& c : cases) {
        const SteadyState s = steadyState(c.ambient, c.coreLoss, c.copperLoss20, c.At);
        EXPECT_FALSE(s.settled) << c.ambient << " " << c.coreLoss << " " << c.copperLoss20 << " " << c.At;
        EXPECT_FALSE(s.runaway) << c.ambient << " " << c.coreLoss << " " << c.copperLoss20 << " " << c.At;
        EXPECT_TRUE(std::isnan(s.T));
    }
}

}  // namespace
}  // namespace ballast
