#include "numbers/shortest_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace ballast {
namespace {

// The shortest text that reads back as the same double, whole numbers
// without ".0", and zero always "0" whatever its sign.
TEST(ShortestText, TheShortestTextThatReadsBackAndNoNegativeZero) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.05, "0.05"},
        {674.1488692007913, "674.1488692007913"},
        {1e-07, "1e-07"},
        {2000, "2000"},
        {-1.5, "-1.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {-std::numeric_limits<double>::denorm_min(), "-5e-324"},
        {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
    };
    for (const Case& c : cases) {
        std::string text = "x";
        appendShortest(text, c.value);
        EXPECT_EQ(std::string("x") + c.text, text) << c.text;
    }
}

}  // namespace
}  // namespace ballast
