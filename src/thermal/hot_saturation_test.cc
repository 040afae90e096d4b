#include "thermal/hot_saturation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ballast {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(HotSaturation, TheLineThroughBothFiguresOrTheOneThereIs) {
    // Round figures, no real material: 0.5 T at 25 C, 0.35 T at 100 C.
    const struct {
        double B25, B100, T, Bsat;
        SaturationBasis basis;
    } cases[] = {
        {0.5, 0.35, 25, 0.5, SaturationBasis::Interpolated},
        {0.5, 0.35, 100, 0.35, SaturationBasis::Interpolated},
        {0.5, 0.35, 75, 0.4, SaturationBasis::Interpolated},   // 0.5 - 0.15 * 50/75 = 0.5 - 0.1
        {0.5, 0.35, 175, 0.2, SaturationBasis::Interpolated},  // 0.5 - 0.15 * 150/75 = 0.5 - 0.3
        {0.5, kNaN, 75, 0.5, SaturationBasis::At25C},
        {kNaN, 0.35, 75, 0.35, SaturationBasis::At100C},
    };
    for (const auto& c : cases) {
        const HotSaturation hot = saturationAt(c.B25, c.B100, c.T);
        EXPECT_NEAR(c.Bsat, hot.Bsat, 1e-15) << c.B25 << " " << c.B100 << " " << c.T;
        EXPECT_EQ(c.basis, hot.basis) << c.B25 << " " << c.B100 << " " << c.T;
    }
    const HotSaturation none = saturationAt(kNaN, kNaN, 75);
    EXPECT_TRUE(std::isnan(none.Bsat));
    EXPECT_EQ(SaturationBasis::None, none.basis);
}

TEST(HotSaturation, BasisTexts) {
    EXPECT_EQ("25 C", saturationBasisText(SaturationBasis::At25C));
    EXPECT_EQ("100 C", saturationBasisText(SaturationBasis::At100C));
    EXPECT_EQ("interpolated", saturationBasisText(SaturationBasis::Interpolated));
}

}  // namespace
}  // namespace ballast
