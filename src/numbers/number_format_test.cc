/*
 * Checks formatFixed against cases worked by hand: exact ties rounding away from zero, values
 * beside a tie rounding to nearest, padding, signs and zero, and printf's spellings of infinities
 * and NaNs. It also checks huge magnitudes digit for digit against snprintf. Last, it checks that
 * writeFixed writes the same text as formatFixed over wide fields and many decimals.
 */
#include "numbers/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <algorithm>
#include <string>
#include <vector>

namespace ballast {
namespace {

// One row: the value, the field width, the decimals and the exact text expected, padding included.
struct FixedCase {
    double value;
    int width;
    int decimals;
    const char* expected;
};

TEST(FormatFixed, HalfwayValuesRoundAwayFromZero) {
    // Each value here is exactly representable and exactly halfway, so printf, which rounds ties
    // to even, would differ: 0.125 at two decimals is 0.12 there but must be 0.13 here.
    const FixedCase cases[] = {
        {2.5, 0, 0, "3"},          {0.5, 0, 0, "1"},          {-0.5, 0, 0, "-1"},
        {-2.5, 0, 0, "-3"},        {1.5, 0, 0, "2"},          {1.25, 0, 1, "1.3"},
        {0.25, 0, 1, "0.3"},       {-0.25, 0, 1, "-0.3"},     {0.125, 0, 2, "0.13"},
        {0.375, 0, 2, "0.38"},     {0.0625, 0, 3, "0.063"},   {0.03125, 0, 4, "0.0313"},
        {0.015625, 0, 5, "0.01563"}, {0.0078125, 0, 6, "0.007813"},
        // The carry runs through every digit and lengthens the number.
        {999.5, 0, 0, "1000"},     {-999.5, 6, 0, " -1000"},  {9.95, 0, 1, "9.9"},
        {99.875, 0, 2, "99.88"},   {0.995, 0, 2, "0.99"},
        // The largest tie at no decimals: 2^52 - 0.5.
        {4503599627370495.5, 0, 0, "4503599627370496"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(c.expected, formatFixed(c.value, c.width, c.decimals))
            << c.value << " width " << c.width << " decimals " << c.decimals;
    }
}

TEST(FormatFixed, ValuesBesideAHalfRoundToNearest) {
    // 0.15, 2.675 and 1.005 lie just below the half as doubles; the neighbours
    // of an exact tie are not ties.
    const FixedCase cases[] = {
        {0.15, 0, 1, "0.1"},
        {2.675, 0, 2, "2.67"},
        {1.005, 0, 2, "1.00"},
        {0.35, 0, 1, "0.3"},
        {std::nextafter(2.5, 0.0), 0, 0, "2"},
        {std::nextafter(2.5, 3.0), 0, 0, "3"},
        {std::nextafter(0.125, 0.0), 0, 2, "0.12"},
        {std::nextafter(-0.125, 0.0), 0, 2, "-0.12"},
        {2.4999999999999996, 0, 0, "2"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(c.expected, formatFixed(c.value, c.width, c.decimals)) << c.value;
    }
}

// A negative width acts as no width, and -0.0 and values that round to zero keep their minus sign.
// A text wider than the field is printed whole.
TEST(FormatFixed, WidthSignsAndZero) {
    const FixedCase cases[] = {
        {265.258238494074, 5, 1, "265.3"},
        {674.1488692, 5, 0, "  674"},
        {0.178, 5, 1, "  0.2"},
        {120, 4, 0, " 120"},
        {12000, 4, 0, "12000"},        // wider than the field: widened, not cut
        {123456.789, 5, 0, "123457"},
        {7, 0, 0, "7"},
        {7, -3, 0, "7"},
        {0.0, 5, 1, "  0.0"},
        {-0.0, 0, 1, "-0.0"},
        {-0.4, 0, 0, "-0"},
        {-0.04, 5, 1, " -0.0"},
        {3.0, 8, 6, "3.000000"},
        {1e-300, 0, 2, "0.00"},
        {std::numeric_limits<double>::denorm_min(), 0, 6, "0.000000"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(c.expected, formatFixed(c.value, c.width, c.decimals)) << c.value;
    }
}

// A NaN keeps its sign bit in the text, as -nan shows, and a width below the text's length adds no
// padding.
TEST(FormatFixed, InfinitiesAndNaNsAreSpelledAsPrintfSpellsThem) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FixedCase cases[] = {
        {inf, 5, 1, "  inf"}, {-inf, 5, 0, " -inf"}, {nan, 5, 0, "  nan"},
        {-nan, 5, 1, " -nan"}, {inf, 0, 0, "inf"},   {-nan, 2, 3, "-nan"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(c.expected, formatFixed(c.value, c.width, c.decimals));
    }
}

TEST(FormatFixed, HugeMagnitudesArePrintedInFull) {
    // None of these is a tie, so the C library's exact conversion is a
    // reference for every digit.
    for (double value : {1e22, 1e23, -1.7976931348623157e308, 4.2e200, 2.0 / 3.0 * 1e30}) {
        // Every value here prints wider than five characters, so the width of 5 adds no padding
        // and the unpadded snprintf text is the expected one.
        for (int decimals : {0, 1, 2, 6}) {
            char expected[400];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
            EXPECT_EQ(expected, formatFixed(value, 5, decimals)) << value;
        }
    }
}

// The writer that allocates nothing gives formatFixed's text, padding and
// all, however wide the field or the value.
TEST(WriteFixed, WritesWhatFormatFixedGives) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double value : {265.258238494074, 0.125, -0.04, -0.0, 12000.0, 1e-300, -1.7976931348623157e308, inf, -nan}) {
        for (int width : {-3, 0, 4, 5, 70, 400}) {
            for (int decimals : {0, 2, 22, 30}) {
                // The room is what the header asks of a caller: the width, clamped to zero when it
                // is negative, plus kMaxFixedText.
                std::vector<char> room(static_cast<std::size_t>(std::max(width, 0)) + kMaxFixedText);
                char* end = writeFixed(room.data(), value, width, decimals);
                EXPECT_EQ(formatFixed(value, width, decimals), std::string(room.data(), end))
                    << value << " " << width << " " << decimals;
            }
        }
    }
    // Width 74 less the four characters of "2.50" leaves 70 spaces, and the tie 2.5 needs no
    // rounding at two decimals.
    EXPECT_EQ(std::string(70, ' ') + "2.50", formatFixed(2.5, 74, 2));
}

}  // namespace
}  // namespace ballast
