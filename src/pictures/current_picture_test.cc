#include "pictures/current_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "picture_checks.h"
#include "program_run.h"

namespace ballast {
namespace {

using testing::readFile;
using testing::svgProblem;
using testing::svgText;
using testing::TempFolder;

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
const char* const kTitle = "120 V, 1.2 A, 60 Hz; T131-26 (-26); 885 turns, gap 0.05 in";

// A powder part from 0.012 to 2 A: its inductance rising to a peak near
// 1.2 A and falling past it, its flux density growing with the current;
// past 1.8 A the curve has ended.
CurrentPicture powderPart(double requiredMillihenries, double bsatGauss) {
    CurrentPicture picture = beginCurrentPicture(kTitle, requiredMillihenries, bsatGauss);
    markCurrent(picture, 0.12, "min");
    markCurrent(picture, 1.2, "I");
    markCurrent(picture, 2, "max");
    for (int k = 0; k < 200; ++k) {
        const double I = 0.012 * std::pow(2 / 0.012, k / 199.0);
        const double mH = 200 + 70 * std::exp(-std::pow(std::log(I / 1.2), 2));
        addCurrentPoint(picture, {I, I > 1.8 ? kUnknown : mH, I > 1.8 ? kUnknown : 6500 * I * mH / 265});
    }
    return picture;
}

TEST(CurrentPicture, AnSvgCarriesTheTitleAxesLevelsAndTheCurrentsAsked) {
    TempFolder folder;
    const std::string file = folder.path + "/current.svg";
    CurrentPicture picture = powderPart(265.26, 8000);
    ASSERT_EQ("", drawCurrentPicture(picture, file));
    const std::string svg = readFile(file);
    ASSERT_EQ("", svgProblem(svg));
    const std::string shown = svgText(svg);
    for (const char* text : {kTitle, "current (A rms)", "inductance (mH)", "peak flux density (G)", "inductance",
                             "peak flux density", "required 265.26 mH", "saturation 8000 G", "\nmin\n", "\nI\n",
                             "\nmax\n"})
        EXPECT_NE(std::string::npos, shown.find(text)) << text << " is not in:\n" << shown;
    // The current on a logarithmic scale, tics at 1, 2 and 5 times tens.
    for (const char* tic : {"\n0.02\n", "\n0.05\n", "\n0.1\n", "\n0.2\n", "\n0.5\n", "\n1\n", "\n2\n"})
        EXPECT_NE(std::string::npos, shown.find(tic)) << tic << " is not in:\n" << shown;
}

// The script: the levels' ranges take them in with a margin, and without
// the levels there is no such range and no key entry.
TEST(CurrentPicture, TheLevelsAreDrawnOnlyWhenKnownAndKeptOffTheBorder) {
    const struct {
        double required, bsat;
        std::vector<std::string> in, out;
    } cases[] = {
        {265.26, 8000,
         {"265.26 with lines", "8000 axes x1y2 with lines", "'required 265.26 mH'", "'saturation 8000 G'"},
         {}},
        {kUnknown, kUnknown, {"set logscale x", "using 1:2", "using 1:3 with lines axes x1y2"},
         {"yrange", "y2range", "required", "saturation"}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string script = folder.path + "/script";
        const std::string program =
            testing::writeFakeGnuplot(folder.path, "fake", "cat > '" + script + "'; printf '<svg></svg>'");
        testing::ScopedEnvironment chosen("BALLAST_GNUPLOT", program.c_str());
        CurrentPicture picture = powderPart(c.required, c.bsat);
        ASSERT_EQ("", drawCurrentPicture(picture, folder.path + "/picture.svg"));
        const std::string text = readFile(script);
        for (const std::string& in : c.in) EXPECT_NE(std::string::npos, text.find(in)) << in << " in\n" << text;
        for (const std::string& out : c.out) EXPECT_EQ(std::string::npos, text.find(out)) << out << " in\n" << text;
        // Each level strictly inside the least its axis may be scaled to.
        for (const auto& [axis, level] : {std::pair{"set yrange [*<", c.required}, std::pair{"set y2range [*<", c.bsat}}) {
            const std::size_t at = text.find(axis);
            if (std::isnan(level)) continue;
            ASSERT_NE(std::string::npos, at) << axis << " in\n" << text;
            std::istringstream range(text.substr(at + std::string(axis).size()));
            double low = 0, high = 0;
            char colon = 0;
            range >> low >> colon >> high;
            EXPECT_LT(low, level) << axis;
            EXPECT_GT(high, level) << axis;
        }
    }
}

TEST(CurrentPicture, NothingKnownIsNotDrawn) {
    TempFolder folder;
    CurrentPicture picture = beginCurrentPicture(kTitle, 265, 8000);
    addCurrentPoint(picture, {1, kUnknown, kUnknown});
    addCurrentPoint(picture, {0, 200, 300});  // no current on a logarithmic scale
    EXPECT_EQ("no current has an inductance or a flux density to draw",
              drawCurrentPicture(picture, folder.path + "/current.svg"));
}

}  // namespace
}  // namespace ballast
