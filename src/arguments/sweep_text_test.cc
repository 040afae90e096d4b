/*
 * Google Test checks of readGapSweep and the grid accessors. Each gap must equal the double of its
 * decimal as typed, divided by the unit. Its millimetres must be rounded only once. The bounds at
 * 10 million gaps, at 63 bits and at 19 digits are also checked.
 */
#include "arguments/sweep_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace ballast {
namespace {

// For each case, the count must match the typed list, and each gap must match strtod of its typed
// text divided by the unit's divisor.
TEST(GapSweep, EachGapIsTheDoubleOfItsDecimalAsIfTyped) {
    struct Case {
        const char* text;
        std::vector<const char*> typed;  // the gaps as a user would type them
        double divisor;                  // the unit's, 1 for inches
        double mmPerUnit;                // millimetres in one of the unit
    };
    const Case cases[] = {
        {"0.01:0.1:0.01", {"0.01", "0.02", "0.03", "0.04", "0.05", "0.06", "0.07", "0.08", "0.09", "0.1"}, 1, 25.4},
        {"0:0.1:0.03", {"0", "0.03", "0.06", "0.09"}, 1, 25.4},  // TO off the grid is left out
        {"0.3:0.3:1", {"0.3"}, 1, 25.4},
        {"1e-1:3e-1:.1", {"0.1", "0.2", "0.3"}, 1, 25.4},
        {"1:2mm:0.5", {"1", "1.5", "2"}, 25.4, 1},
        {"1cm:2cm:0.25cm", {"1", "1.25", "1.5", "1.75", "2"}, 2.54, 10},
        {"0.1in:0.3:0.1", {"0.1", "0.2", "0.3"}, 1, 25.4},
    };
    // In "1:2mm:0.5" the suffix on TO applies to all three parts, so the gaps are millimetres over
    // 25.4 inches.
    for (const Case& c : cases) {
        GapSweep sweep;
        ASSERT_EQ("", readGapSweep(c.text, sweep)) << c.text;
        ASSERT_EQ(c.typed.size(), sweep.count) << c.text;
        for (std::size_t k = 0; k < c.typed.size(); ++k) {
            const double typed = std::strtod(c.typed[k], nullptr);
            // An exact equality, so a gap built as from + k * step in doubles would fail where the
            // sum rounds differently.
            EXPECT_EQ(typed / c.divisor, sweepGap(sweep, k)) << c.text << " " << k;
            // The millimetres of the decimal as typed, rounded once: 0.3 cm is
            // exactly the double of 3, not 10 * 0.3.
            const std::string mmText = std::to_string(typed * c.mmPerUnit);
            // The product typed * mmPerUnit is itself rounded, so this only checks closeness; the
            // exact equalities below check the single rounding.
            EXPECT_NEAR(typed * c.mmPerUnit, sweepGapMillimetres(sweep, k), 1e-12) << c.text << " " << k;
        }
    }
    GapSweep cm;
    ASSERT_EQ("", readGapSweep("0.1cm:0.3cm:0.1cm", cm));
    EXPECT_EQ(1.0, sweepGapMillimetres(cm, 0));
    EXPECT_EQ(2.0, sweepGapMillimetres(cm, 1));
    EXPECT_EQ(3.0, sweepGapMillimetres(cm, 2));  // 10 * 0.3 would be 3.0000000000000004
    GapSweep inches;
    ASSERT_EQ("", readGapSweep("0.07:0.07:1", inches));
    EXPECT_EQ(1.778, sweepGapMillimetres(inches, 0));  // 25.4 * 0.07 is 1.7780000000000002
}

TEST(GapSweep, TheLongestSweepAndTheWidestNumbers) {
    GapSweep longest;
    // A step of 0.000001 from 0 to 9.999999 gives 9999999 + 1 gaps, the most that are accepted.
    EXPECT_EQ("", readGapSweep("0:9.999999:0.000001", longest));
    EXPECT_EQ(10'000'000u, longest.count);
    EXPECT_EQ(9.999999, sweepGap(longest, longest.count - 1));
    GapSweep wide;
    // INT64_MAX at exponent 0 still fits, and (max - 0) / max + 1 gives two gaps.
    EXPECT_EQ("", readGapSweep("0:9223372036854775807:9223372036854775807", wide));
    EXPECT_EQ(2u, wide.count);
    EXPECT_EQ(9223372036854775807.0, sweepGap(wide, 1));
    // One above INT64_MAX fails alignment even at exponent 0.
    EXPECT_EQ("has too many digits between its largest and its finest decimal place",
              readGapSweep("0:9223372036854775808:1", wide));
    // At exponent -10, 1e10 becomes 10^20 units, beyond 63 bits.
    EXPECT_EQ("has too many digits between its largest and its finest decimal place",
              readGapSweep("0:1e10:1e-10", wide));
    // Twenty digits are refused before any alignment.
    EXPECT_EQ("has '12345678901234567890', which has more than 19 digits",
              readGapSweep("0:12345678901234567890:1", wide));
}

}  // namespace
}  // namespace ballast
