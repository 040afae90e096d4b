/*
 * Checks saturationAt's choice between the line through both figures, a single figure, and none,
 * and the temperature from which beyondFiguresFrom says a winding saturates. Most rows use 0.5 T
 * at 25 C and 0.35 T at 100 C, a line that reaches 0 at 275 C, so the borders between
 * interpolated, carried beyond and beyond the figures fall at round temperatures.
 */
#include "thermal/hot_saturation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ballast {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A single figure has no slope, so it comes back unchanged at 75 C.
TEST(HotSaturation, TheLineThroughBothFiguresOrTheOneThereIs) {
    // Round figures, no real material: 0.5 T at 25 C, 0.35 T at 100 C.
    const struct {
        double B25, B100, T, Bsat;
        SaturationBasis basis;
    } cases[] = {
        {0.5, 0.35, 25, 0.5, SaturationBasis::Interpolated},
        {0.5, 0.35, 100, 0.35, SaturationBasis::Interpolated},
        {0.5, 0.35, 75, 0.4, SaturationBasis::Interpolated},   // 0.5 - 0.15 * 50/75 = 0.5 - 0.1
        {0.5, kNaN, 75, 0.5, SaturationBasis::At25C},
        {kNaN, 0.35, 75, 0.35, SaturationBasis::At100C},
    };
    for (const auto& c : cases) {
        const HotSaturation hot = saturationAt(c.B25, c.B100, c.T);
        // A tolerance of 1e-15, since 0.4 and the division by 75 are not exact in binary.
        EXPECT_NEAR(c.Bsat, hot.Bsat, 1e-15) << c.B25 << " " << c.B100 << " " << c.T;
        EXPECT_EQ(c.basis, hot.basis) << c.B25 << " " << c.B100 << " " << c.T;
    }
    // With neither figure there is no basis and no value.
    const HotSaturation none = saturationAt(kNaN, kNaN, 75);
    EXPECT_TRUE(std::isnan(none.Bsat));
    EXPECT_EQ(SaturationBasis::None, none.basis);
}

// Inside 25..100 C the line as it always was, to the last bit; outside, the
// same line while it is above 0, said to be carried beyond the figures, and
// no figure at all where it has reached 0 or gone below.
TEST(HotSaturation, PastTheFiguresTheLineIsCarriedOnlyWhileAbove0) {
    const struct {
        double B25, B100, T;
        SaturationBasis basis;
    } cases[] = {
        {0.5, 0.35, 25, SaturationBasis::Interpolated},
        {0.5, 0.35, 100, SaturationBasis::Interpolated},
        {0.5, 0.35, 61.3, SaturationBasis::Interpolated},
        {0.5, 0.35, std::nextafter(25.0, 0.0), SaturationBasis::CarriedBeyond},
        {0.5, 0.35, std::nextafter(100.0, 200.0), SaturationBasis::CarriedBeyond},
        {0.5, 0.35, 175, SaturationBasis::CarriedBeyond},  // 0.5 - 0.15 * 150/75 = 0.2
        {0.5, 0.35, -40, SaturationBasis::CarriedBeyond},
        {0.5, 0.35, 274.9, SaturationBasis::CarriedBeyond},  // the line reaches 0 at 25 + 0.5 * 75 / 0.15 = 275
        {0.5, 0.35, 275, SaturationBasis::BeyondFigures},
        {0.5, 0.35, 483, SaturationBasis::BeyondFigures},
        {0.5, 0.25, 175, SaturationBasis::BeyondFigures},  // exactly 0: 0.5 - 0.25 * 150/75
        {0.35, 0.5, -200, SaturationBasis::BeyondFigures},   // rising with temperature, 0 at -150
        {0.35, 0.5, 1000, SaturationBasis::CarriedBeyond},
    };
    // The nextafter rows step one double outside 25 and 100, showing both ends are inclusive and
    // anything past them is carried.
    for (const auto& c : cases) {
        const HotSaturation hot = saturationAt(c.B25, c.B100, c.T);
        EXPECT_EQ(c.basis, hot.basis) << c.B25 << " " << c.B100 << " " << c.T;
        if (c.basis == SaturationBasis::BeyondFigures) {
            EXPECT_TRUE(std::isnan(hot.Bsat)) << c.T << " " << hot.Bsat;
        } else {
            // Compared exactly with the same expression, so the function must evaluate the line in
            // this order.
            EXPECT_EQ(c.B25 + (c.B100 - c.B25) * (c.T - 25) / 75, hot.Bsat) << c.T;
            // Every interpolated or carried figure stays above 0, which is what separates it from
            // BeyondFigures.
            EXPECT_GT(hot.Bsat, 0) << c.T;
        }
    }
}

// Only a falling line can saturate from a temperature upward: a rising one reaches 0 only in the
// cold, and equal or single figures have no falling line. At 1e300 C the line is still finite, and
// below 0.
TEST(HotSaturation, BeyondTheFiguresFromATemperatureOn) {
    const struct {
        double B25, B100, T;
        bool beyond;
    } cases[] = {
        {0.5, 0.25, 175, true},  // exactly 0 there
        {0.5, 0.25, 1e300, true},
        {0.5, 0.25, 174.9, false},
        {0.35, 0.5, -200, false},  // a rising line has reached 0 below, not above
        {0.35, 0.5, 1000, false},
        {0.5, 0.5, 1e300, false},
        {0.5, kNaN, 1e300, false},
        {kNaN, 0.25, 1e300, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.beyond, beyondFiguresFrom(c.B25, c.B100, c.T)) << c.B25 << " " << c.T;
}

// None's text is empty and is not checked here.
TEST(HotSaturation, BasisTexts) {
    EXPECT_EQ("25 C", saturationBasisText(SaturationBasis::At25C));
    EXPECT_EQ("100 C", saturationBasisText(SaturationBasis::At100C));
    EXPECT_EQ("interpolated", saturationBasisText(SaturationBasis::Interpolated));
    EXPECT_EQ("carried beyond the figures", saturationBasisText(SaturationBasis::CarriedBeyond));
    EXPECT_EQ("beyond the figures", saturationBasisText(SaturationBasis::BeyondFigures));
}

}  // namespace
}  // namespace ballast
