/*
 * Checks temperatureRise against loadings worked by hand, and checks that largerRise and
 * smallerRise pick the right form whichever field holds the larger value.
 */
#include "thermal/temperature_rise.h"

#include <gtest/gtest.h>

namespace ballast {
namespace {

TEST(TemperatureRise, BothFormsAtHandWorkedLoadings) {
    const struct {
        double P, At, handbook, powderCore;
    } cases[] = {
        // 1 W on 10 cm^2: 450 * 0.1^0.826 = 450 * 10^-0.826 = 450 * 0.14927944
        // = 67.17575; (1000 mW / 10)^0.833 = 10^1.666 = 46.34469.
        {1, 10, 67.17575, 46.34469},
        // 10 W on 10 cm^2: 450 * 1^0.826 = 450; 1000^0.833 = 10^2.499 = 315.50046.
        {10, 10, 450, 315.50046},
        {0, 10, 0, 0},
    };
    // The 0 W case checks that 0 raised to a positive power gives 0 in both forms, not NaN.
    for (const auto& c : cases) {
        const TemperatureRise rise = temperatureRise(c.P, c.At);
        EXPECT_NEAR(c.handbook, rise.handbook, 1e-5) << c.P;
        EXPECT_NEAR(c.powderCore, rise.powderCore, 1e-5) << c.P;
    }
}

// Each pair comes in both orders, so swapping max and min, or swapping the fields, fails one case.
TEST(TemperatureRise, AVerdictUsesTheLarger) {
    const struct {
        TemperatureRise rise;
        double larger, smaller;
    } cases[] = {
        {{67, 46}, 67, 46},
        {{46, 67}, 67, 46},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.larger, largerRise(c.rise));
        EXPECT_EQ(c.smaller, smallerRise(c.rise));
    }
}

}  // namespace
}  // namespace ballast
