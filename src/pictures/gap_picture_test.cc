#include "pictures/gap_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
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
const char* const kTitle = "120 V, 1.2 A, 60 Hz; 4 in / 2 in, 1 in2, ur 2000";

// A sweep from 0.01 to 0.2 inch as a gapped core gives it: turns from 400
// up to about 1300, the flux density from 17000 gauss down to about 5200,
// the winding from 60 up to 95 degrees.
GapPicture sweep(bool withTemperature) {
    GapPicture picture = beginGapPicture(kTitle, 15000);
    for (int k = 0; k <= 190; ++k) {
        const double gap = 0.01 + 0.001 * k;
        const double turns = 400 * std::sqrt((0.0098 + gap) / 0.0198);
        const double celsius = withTemperature ? 60 + 35 * (turns - 400) / 902 : kUnknown;
        addGapPoint(picture, {gap, turns, 17000 * 400 / turns, celsius});
    }
    return picture;
}

TEST(GapPicture, AnSvgCarriesTheTitleBothGapAxesInTheirUnitsAndTheTemperaturePanel) {
    TempFolder folder;
    const std::string file = folder.path + "/sweep.svg";
    GapPicture picture = sweep(true);
    ASSERT_EQ("", drawGapPicture(picture, file));
    const std::string svg = readFile(file);
    ASSERT_EQ("", svgProblem(svg));
    const std::string shown = svgText(svg);
    for (const char* text : {kTitle, "gap (in)", "gap (mm)", "turns", "peak flux density (G)", "peak flux density",
                             "saturation 15000 G", "winding (°C)", "winding temperature"})
        EXPECT_NE(std::string::npos, shown.find(text)) << text << " is not in:\n" << shown;
    // The top axis is numbered in millimetres: 2.5 mm is a tic there, and is
    // no tic of the inches (0.02 apart), the turns, the gauss or the degrees.
    EXPECT_NE(std::string::npos, shown.find("\n2.5\n")) << shown;
    EXPECT_NE(std::string::npos, shown.find("\n0.12\n")) << shown;
}

TEST(GapPicture, WithNoTemperatureKnownThereIsNoTemperaturePanel) {
    TempFolder folder;
    const std::string file = folder.path + "/sweep.svg";
    GapPicture picture = sweep(false);
    ASSERT_EQ("", drawGapPicture(picture, file));
    const std::string svg = readFile(file);
    ASSERT_EQ("", svgProblem(svg));
    const std::string shown = svgText(svg);
    EXPECT_EQ(std::string::npos, shown.find("winding")) << shown;
    EXPECT_NE(std::string::npos, shown.find("gap (in)")) << shown;
}

// A saturation level above every flux density, on a round number where the
// axis would otherwise end: the axis goes on past it, so that the dashed
// level is not drawn along the graph's border.
TEST(GapPicture, ASaturationLevelAtTheEndOfTheFluxAxisStaysInsideTheGraph) {
    TempFolder folder;
    const std::string file = folder.path + "/bsat.svg";
    GapPicture picture = beginGapPicture(kTitle, 8000);
    for (int k = 0; k <= 29; ++k) {
        const double step = k;
        addGapPoint(picture, {0.004 + 0.004 * step, 3300 + 25 * step, 4100 - 20 * step, kUnknown});
    }
    ASSERT_EQ("", drawGapPicture(picture, file));
    const std::string svg = readFile(file);
    ASSERT_EQ("", svgProblem(svg));
    // The numbers shown: gaps below 4, turns below 4100, gauss up to past 8000.
    double most = 0;
    std::istringstream shown(svgText(svg));
    for (std::string line; std::getline(shown, line);) {
        if (!line.empty() && line.find_first_not_of("0123456789.") == std::string::npos) {
            most = std::max(most, std::stod(line));
        }
    }
    EXPECT_GT(most, 8000);
}

TEST(GapPicture, APngHasThePngSignature) {
    TempFolder folder;
    const std::string file = folder.path + "/sweep.PNG";
    GapPicture picture = sweep(true);
    ASSERT_EQ("", drawGapPicture(picture, file));
    EXPECT_TRUE(testing::hasPngSignature(readFile(file)));
}

TEST(GapPicture, QuotesBackslashesAndBackquotesInTheTitleAreShownAsTheyAre) {
    TempFolder folder;
    const std::string file = folder.path + "/quoted.svg";
    // Inside a double-quoted gnuplot string, `...` would run a command.
    const std::string title = "it's 4\" \\n \\\\ `echo RAN` @x & <b> ''\"";
    GapPicture picture = beginGapPicture(title + "\nsecond line", std::numeric_limits<double>::quiet_NaN());
    addGapPoint(picture, {0.01, 400, 17000, kUnknown});
    addGapPoint(picture, {0.02, 500, 13000, kUnknown});
    ASSERT_EQ("", drawGapPicture(picture, file));
    const std::string svg = readFile(file);
    ASSERT_EQ("", svgProblem(svg));
    EXPECT_NE(std::string::npos, svgText(svg).find(title + " second line")) << svgText(svg);
    EXPECT_EQ(std::string::npos, svgText(svg).find("saturation"));
}

TEST(GapPicture, GapsOutOfOrderUnknownValuesAndAMillionPointsStillDrawSmall) {
    TempFolder folder;
    const std::string file = folder.path + "/many.svg";
    GapPicture picture = beginGapPicture(kTitle, 15000);
    for (int k = 0; k < 1'000'000; ++k) {
        // Two sweeps, the second over smaller gaps than the first.
        const double gap = k < 500'000 ? 0.1 + 1e-7 * k : 0.01 + 1e-7 * (k - 500'000);
        const double turns = k % 1000 == 7 ? kUnknown : 400 + 4000 * gap;
        addGapPoint(picture, {gap, turns, 17000 - 50000 * gap, k % 3 == 0 ? kUnknown : 60 + 100 * gap});
    }
    EXPECT_FALSE(picture.ascending);
    ASSERT_EQ("", drawGapPicture(picture, file));
    const std::string svg = readFile(file);
    ASSERT_EQ("", svgProblem(svg));
    // Drawn through every point, three lines would take some 30 MB.
    EXPECT_LT(svg.size(), 2'000'000u);
}

// The script gnuplot is given for `picture`, read by a stand-in for it.
std::string scriptFor(GapPicture& picture) {
    TempFolder folder;
    const std::string script = folder.path + "/script";
    const std::string program =
        testing::writeFakeGnuplot(folder.path, "fake", "cat > '" + script + "'; printf '<svg></svg>'");
    testing::ScopedEnvironment chosen("BALLAST_GNUPLOT", program.c_str());
    EXPECT_EQ("", drawGapPicture(picture, folder.path + "/picture.svg"));
    return readFile(script);
}

// Each series' "every K" in `script` (1 where there is none), in order.
std::vector<std::uint64_t> strides(const std::string& script) {
    std::vector<std::uint64_t> found;
    for (std::size_t at = script.find("using 1:"); at != std::string::npos; at = script.find("using 1:", at + 1)) {
        const std::string line = script.substr(at, script.find('\n', at) - at);
        const std::size_t every = line.find(" every ");
        found.push_back(every == std::string::npos ? 1 : std::stoull(line.substr(every + 7)));
    }
    return found;
}

// A long sweep is thinned to every K-th point, the least K that draws at most
// 4000 of them: gnuplot draws points 0, K, 2K, ..., that is ceil(rows / K).
TEST(GapPicture, AtMost4000PointsAreDrawnOfEachSeriesThinnedNoMoreThanNeeded) {
    for (const std::uint64_t rows : {1u, 4000u, 4001u, 7999u, 8000u, 8001u, 12001u, 1'000'000u}) {
        GapPicture picture = beginGapPicture(kTitle, 15000);
        for (std::uint64_t k = 0; k < rows; ++k) {
            const double gap = 0.01 + 1e-7 * static_cast<double>(k);
            addGapPoint(picture, {gap, 400 + 4000 * gap, 17000 - 50000 * gap, 60 + 100 * gap});
        }
        const std::vector<std::uint64_t> each = strides(scriptFor(picture));
        ASSERT_EQ(3u, each.size()) << rows;  // turns, flux, temperature
        for (const std::uint64_t K : each) {
            const std::uint64_t drawn = (rows + K - 1) / K;
            EXPECT_LE(drawn, 4000u) << rows << " rows, every " << K;
            if (K > 1) {
                EXPECT_GT((rows + K - 2) / (K - 1), 4000u) << rows << " rows, every " << K;
            }
        }
    }
}

// Gaps that repeat are still in order: only a gap below one before it has
// the series sorted (which would join the line across unknown values).
TEST(GapPicture, RepeatedGapsAreInOrderAndOnlyAFallingGapIsNot) {
    const struct {
        std::vector<double> gaps;
        bool ascending;
    } cases[] = {
        {{0.01, 0.02, 0.02, 0.03}, true},
        {{0.01, 0.01}, true},
        {{0.01, 0.03, 0.02}, false},
        {{0.02, std::nextafter(0.02, 0.0)}, false},
    };
    for (const auto& c : cases) {
        GapPicture picture = beginGapPicture(kTitle, 15000);
        for (const double gap : c.gaps) addGapPoint(picture, {gap, 400 + 4000 * gap, 17000 - 50000 * gap, kUnknown});
        EXPECT_EQ(c.ascending, picture.ascending) << c.gaps.size();
        const std::string script = scriptFor(picture);
        EXPECT_EQ(c.ascending, script.find("smooth unique") == std::string::npos) << script;
    }
}

// A sweep whose points carry their own saturation flux density, falling as
// the winding warms, and marks: the first `notFitting` do not fit, the
// next `notWorking` fit but do not work. The winding may reach 90 degrees.
GapPicture judgedSweep(int points, int notFitting, int notWorking) {
    GapPicture picture = beginGapPicture(kTitle, 3800, 90);
    for (int k = 0; k < points; ++k) {
        const double gap = 0.05 + 0.75 * k / (points - 1);
        const double celsius = 60 + 35 * k / (points - 1.0);
        const GapMark mark = k < notFitting                ? GapMark::DoesNotFit
                             : k < notFitting + notWorking ? GapMark::DoesNotWork
                                                           : GapMark::None;
        addGapPoint(picture, {gap, 750 + 2800 * gap, 3000 / gap, celsius, 4400 - 5 * (celsius - 60), mark});
    }
    return picture;
}

TEST(GapPicture, AnSvgKeysTheSaturationWhenHotTheAllowedTemperatureAndTheMarks) {
    for (const int points : {16, 160}) {
        TempFolder folder;
        const std::string file = folder.path + "/judged.svg";
        GapPicture picture = judgedSweep(points, points / 4, points / 4);
        ASSERT_EQ("", drawGapPicture(picture, file));
        const std::string svg = readFile(file);
        ASSERT_EQ("", svgProblem(svg));
        const std::string shown = svgText(svg);
        for (const char* text : {"saturation when hot", "allowed 90 °C", "winding does not fit", "does not work",
                                 "winding temperature", "gap (in)"})
            EXPECT_NE(std::string::npos, shown.find(text)) << text << " is not in:\n" << shown;
    }
}

// The saturation flux density: one level when every point has the same
// (the picture's own for points that carry none), else a line through each
// point's own; the allowed temperature a level on the heat panel, whose
// range takes it in; marks as points over few points, as bands behind the
// turns over many, each keyed once.
TEST(GapPicture, TheScriptDrawsEachPointsSaturationTheAllowedTemperatureAndTheMarks) {
    const auto uniform = [](double own) {
        GapPicture picture = beginGapPicture(kTitle, 15000, 90);
        for (int k = 0; k < 5; ++k) addGapPoint(picture, {0.01 * (k + 1), 400 + 10.0 * k, 9000, kUnknown, own});
        return picture;
    };
    struct Case {
        const char* what;
        GapPicture picture;
        std::vector<std::string> in, out;
    };
    Case cases[] = {
        {"none its own", uniform(kUnknown), {"15000 axes x1y2 with lines", "'saturation 15000 G'"},
         {"using 1:5", "hot", "allowed", "does not"}},
        {"all the same", uniform(4000), {"4000 axes x1y2 with lines", "'saturation 4000 G'"},
         {"using 1:5", "15000"}},
        {"each its own, few marked", judgedSweep(16, 4, 4),
         {"using 1:5 axes x1y2 with lines lw 1.5 dt 2", "'saturation when hot'",
          "using 1:6 with points pt 6 ps 1.2 lw 1.5 lc rgb '#222222' title 'winding does not fit'",
          "using 1:7 with points pt 2 ps 1.2 lw 1.5 lc rgb '#222222' title 'does not work'",
          "keyentry with lines lw 1.5 dt 2 lc rgb '#2e7d32' title 'allowed 90 °C'",
          "90 with lines lw 1.5 dt 2 lc rgb '#2e7d32'", "maxrows 3"},
         {"saturation 3800", "notitle"}},
        {"many marked", judgedSweep(160, 40, 40),
         {"plot '/dev/fd/3' using 1:6 with lines lw 8 lc rgb '#f2c46d' notitle",
          "'' using 1:7 with lines lw 8 lc rgb '#c8c8c8' notitle",
          "keyentry with lines lw 8 lc rgb '#f2c46d' title 'winding does not fit'",
          "keyentry with lines lw 8 lc rgb '#c8c8c8' title 'does not work'"},
         {"with points"}},
    };
    for (Case& c : cases) {
        const std::string script = scriptFor(c.picture);
        for (const std::string& in : c.in) EXPECT_NE(std::string::npos, script.find(in)) << c.what << ": " << in;
        for (const std::string& out : c.out) EXPECT_EQ(std::string::npos, script.find(out)) << c.what << ": " << out;
    }
    // The heat panel's range reaches past 90 degrees, although the winding
    // stays below it.
    GapPicture cool = beginGapPicture(kTitle, 15000, 90);
    for (int k = 0; k < 5; ++k) addGapPoint(cool, {0.01 * (k + 1), 400, 9000, 50 + 5.0 * k});
    const std::string script = scriptFor(cool);
    const std::size_t at = script.find("set yrange [*<");
    ASSERT_NE(std::string::npos, at) << script;
    std::istringstream range(script.substr(at + 14));
    double low = 0, high = 0;
    char colon = 0;
    range >> low >> colon >> high;
    EXPECT_LT(low, 90);
    EXPECT_GT(high, 90);
}

// The saturation line and the marks are thinned as every series is.
TEST(GapPicture, TheSaturationLineAndTheMarksKeepTo4000Points) {
    for (const std::uint64_t rows : {4001u, 1'000'000u}) {
        const int count = static_cast<int>(rows);
        GapPicture picture = judgedSweep(count, count / 3, count / 3);
        const std::vector<std::uint64_t> each = strides(scriptFor(picture));
        ASSERT_EQ(6u, each.size()) << rows;  // two bands, turns, flux, saturation, temperature
        for (const std::uint64_t K : each) EXPECT_LE((rows + K - 1) / K, 4000u) << rows << " rows, every " << K;
    }
}

TEST(GapPicture, OnlyAnSvgOrAPngIsDrawn) {
    TempFolder folder;
    GapPicture picture = sweep(false);
    EXPECT_EQ("its name does not end in .svg or .png",
              drawGapPicture(picture, folder.path + "/sweep.pdf"));
}

}  // namespace
}  // namespace ballast
