/*
 * Checks copperAt against hand-worked points on the line R20 * (1 + 0.00393 * (T - 20)): at 20
 * degrees C, above it and below it. Each must be within 1e-12, and a failure is tagged with its
 * temperature.
 */
#include "thermal/copper_temperature.h"

#include <gtest/gtest.h>

namespace ballast {
namespace {

TEST(CopperTemperature, ResistanceFollowsTheLineThrough20C) {
    const struct {
        double atTwentyC, celsius, expected;
    } cases[] = {
        {2, 20, 2},            // 2 * (1 + 0.00393 * 0)
        {2, 70, 2.393},        // 2 * (1 + 0.00393 * 50) = 2 * 1.1965
        {1, -5, 0.90175},      // 1 * (1 - 0.00393 * 25) = 1 - 0.09825
        {0.5, 120, 0.6965},    // 0.5 * (1 + 0.393) = 0.5 * 1.393
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.expected, copperAt(c.atTwentyC, c.celsius), 1e-12) << c.celsius;
    }
}

}  // namespace
}  // namespace ballast
