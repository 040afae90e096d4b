// The pictures as the program draws them beside its rows: what they show,
// and what happens to the rows when gnuplot is not there.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "picture_checks.h"
#include "program_run.h"

namespace ballast::testing {
namespace {

const std::vector<std::string> kSweep = {"-V", "120", "-I", "1.2", "-f", "60", "--core", "T107/65/25-3C94",
                                         "--sweep=0.05:0.8:0.05", "--awg=22"};
const std::vector<std::string> kSearch = {"--search", "-V", "120", "-I", "1.2", "-f", "60", "--top=5"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

ProgramRun runIn(const std::string& folder, const std::vector<std::string>& args,
                 const std::vector<std::string>& env = {}) {
    ProgramSetup setup;
    setup.args = args;
    setup.env = env;
    return runProgram(setup, folder);
}

// The picture is drawn after the rows: without gnuplot they are written all
// the same, the run says why there is no picture and ends with status 1.
TEST(PictureProgram, WithoutGnuplotTheRowsAreWrittenAndTheRunFails) {
    for (const std::vector<std::string>& args : {kSweep, kSearch}) {
        for (const char* format : {"--format=table", "--format=csv"}) {
            SCOPED_TRACE(args[0] + " " + format);
            TempFolder folder;
            const ProgramRun plain = runIn(folder.path, with(args, {format}));
            ASSERT_EQ(0, plain.exitStatus) << plain.err;
            const std::string file = folder.path + "/picture.png";
            const ProgramRun drawn = runIn(folder.path, with(args, {format, "--plot=" + file}),
                                           {"BALLAST_GNUPLOT=ballast-test-no-such-gnuplot"});
            EXPECT_EQ(1, drawn.exitStatus);
            EXPECT_EQ(plain.out, drawn.out);
            EXPECT_EQ(plain.err + "ballast: cannot draw \"" + file +
                          "\": cannot start ballast-test-no-such-gnuplot: No such file or directory\n",
                      drawn.err);
            EXPECT_FALSE(std::filesystem::exists(file));
        }
    }
}

// A picture into a FIFO that no one reads is refused, not waited on for ever
// (the run is killed after 20 seconds): the rows are written all the same.
TEST(PictureProgram, AFifoIsRefusedAndTheRowsAreWritten) {
    for (const std::vector<std::string>& args : {kSweep, kSearch}) {
        SCOPED_TRACE(args[0]);
        TempFolder folder;
        const ProgramRun plain = runIn(folder.path, args);
        ASSERT_EQ(0, plain.exitStatus) << plain.err;
        const std::string fifo = folder.path + "/picture.svg";
        ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0666));
        const ProgramRun drawn = runIn(folder.path, with(args, {"--plot=" + fifo}));
        EXPECT_EQ(1, drawn.exitStatus);
        EXPECT_EQ(plain.out, drawn.out);
        EXPECT_EQ(plain.err + "ballast: cannot draw \"" + fifo + "\": it is a FIFO, not a regular file\n", drawn.err);
        EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    }
}

// Each picture names its design in the title and its axes with their units;
// a search's marks its best designs with their part numbers, materials and
// wound outside diameters.
TEST(PictureProgram, ThePicturesCarryTheirTitleAxesKeyAndParts) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {kSweep,
         {"120 V, 1.2 A, 60 Hz; T107/65/25-3C94 (3C94); AWG 22", "gap (in)", "gap (mm)", "turns",
          "peak flux density (G)", "saturation when hot", "winding (°C)", "winding temperature", "allowed 90 °C",
          "does not work"}},
        {kSearch,
         {"120 V, 1.2 A, 60 Hz: the 51 designs that work", "core volume (cm³)", "total loss (W)",
          "designs that work (51)", "the best 5 by size", "T400-40 (-40, 111 mm)", "T400-26 (-26, 111 mm)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        TempFolder folder;
        const std::string file = folder.path + "/picture.svg";
        const ProgramRun run = runIn(folder.path, with(c.args, {"--plot=" + file}));
        ASSERT_EQ(0, run.exitStatus) << run.err;
        const std::string svg = readFile(file);
        ASSERT_EQ("", svgProblem(svg));
        const std::string text = svgText(svg);
        for (const std::string& shown : c.shown) {
            EXPECT_NE(std::string::npos, text.find(shown)) << shown << " in\n" << text;
        }
    }
    // A png is a png.
    TempFolder folder;
    const ProgramRun run = runIn(folder.path, with(kSearch, {"--plot=" + folder.path + "/picture.png"}));
    ASSERT_EQ(0, run.exitStatus) << run.err;
    EXPECT_TRUE(hasPngSignature(readFile(folder.path + "/picture.png")));
}

// The lines of `text`, each split at `separator`, an empty last field kept.
std::vector<std::vector<std::string>> fields(const std::string& text, char separator) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string>& cells = lines.emplace_back();
        std::size_t start = 0;
        for (std::size_t end; (end = line.find(separator, start)) != std::string::npos; start = end + 1)
            cells.push_back(line.substr(start, end - start));
        cells.push_back(line.substr(start));
    }
    return lines;
}

// What a stand-in for gnuplot was given: its script and the points.
struct GnuplotGiven {
    ProgramRun run;
    std::string script, points;
};

GnuplotGiven drawnBy(const std::vector<std::string>& args) {
    TempFolder folder;
    const std::string program = writeFakeGnuplot(
        folder.path, "fake", "cat > given.script; cat /dev/fd/3 > given.points; printf '<svg></svg>'");
    GnuplotGiven given;
    given.run = runIn(folder.path, with(args, {"--plot=" + folder.path + "/picture.svg", "--format=csv", "-q"}),
                      {"BALLAST_GNUPLOT=" + program});
    given.script = readFile(folder.path + "/given.script");
    given.points = readFile(folder.path + "/given.points");
    return given;
}

// Each row's point carries the saturation flux density the row is judged
// by, the one its csv line gives (at its winding's temperature once known,
// else the material's at 100 C), and its turns again in the column of its
// mark: not fitting, or fitting and not working; the allowed temperature is
// a level on the heat panel.
TEST(PictureProgram, EachRowIsDrawnWithItsOwnSaturationAndItsVerdict) {
    // AWG 17 fills the hole from about 0.15 in; below, the small gaps
    // saturate.
    const std::vector<std::string> args = {"-V", "120", "-I", "1.2", "-f", "60", "--core", "T107/65/25-3C94",
                                           "--sweep=0.05:0.8:0.05", "--awg=17"};
    const GnuplotGiven given = drawnBy(args);
    ASSERT_EQ(0, given.run.exitStatus) << given.run.err;
    const auto csv = fields(given.run.out, ',');
    const auto points = fields(given.points, ' ');
    ASSERT_EQ(csv.size(), points.size() + 1);
    std::map<std::string, std::size_t> column;
    for (std::size_t c = 0; c < csv[0].size(); ++c) column[csv[0][c]] = c;
    int notFitting = 0, notWorking = 0, hot = 0;
    for (std::size_t r = 0; r < points.size(); ++r) {
        const std::vector<std::string>& row = csv[r + 1];
        const std::vector<std::string>& point = points[r];
        ASSERT_EQ(csv[0].size(), row.size());
        SCOPED_TRACE(row[column["gap_in"]]);
        ASSERT_EQ(7u, point.size());
        EXPECT_EQ(row[column["gap_in"]], point[0]);
        EXPECT_EQ(row[column["turns"]], point[1]);
        const std::string& bsat = row[column["bsat_hot_gauss"]];
        EXPECT_EQ(bsat.empty() ? "3800" : bsat, point[4]);
        hot += !bsat.empty();
        const bool fits = row[column["fits"]] == "true";
        const bool works = row[column["works"]] == "true";
        EXPECT_EQ(fits ? "?" : point[1], point[5]);
        EXPECT_EQ(fits && !works ? point[1] : "?", point[6]);
        notFitting += !fits;
        notWorking += fits && !works;
    }
    // Each kind is there to be seen.
    EXPECT_GT(hot, 0);
    EXPECT_LT(hot, static_cast<int>(points.size()));
    EXPECT_GT(notFitting, 0);
    EXPECT_GT(notWorking, 0);
    for (const char* shown : {"'winding does not fit'", "'does not work'", "'saturation when hot'",
                              "'allowed 90 °C'", "90 with lines"})
        EXPECT_NE(std::string::npos, given.script.find(shown)) << shown << " in\n" << given.script;
}

// One wound row whose design asks about a range of current is drawn against
// the current: from a tenth of the least current asked to the most, its
// inductance in mH and its flux density, the latter at the most current the
// row's own flux_at_max_current_gauss; with a constant permeability the
// inductance the same throughout and the flux in proportion to the current.
TEST(PictureProgram, OneRowWithACurrentRangeIsDrawnAgainstTheCurrent) {
    const std::vector<std::string> powder = {"-V",  "120", "-I",   "1.2",           "-f",  "60",
                                             "--core", "T400-40", "-g", "0", "--awg", "21",
                                             "--min-current", "0.12", "--max-current", "2"};
    const std::vector<std::string> typed = {"-V", "120", "-I", "1.2", "-f", "60", "--outside", "4", "--inside", "2",
                                            "-A", "1", "-u", "2000", "-g", "0.05", "--min-current", "0.5"};
    for (const auto& args : {powder, typed}) {
        SCOPED_TRACE(args[7]);
        const GnuplotGiven given = drawnBy(args);
        ASSERT_EQ(0, given.run.exitStatus) << given.run.err;
        const auto csv = fields(given.run.out, ',');
        ASSERT_EQ(2u, csv.size());
        std::map<std::string, std::string> row;
        for (std::size_t c = 0; c < csv[0].size(); ++c) row[csv[0][c]] = csv[1][c];
        const auto points = fields(given.points, ' ');
        ASSERT_EQ(200u, points.size());
        EXPECT_NE(std::string::npos, given.script.find("set xlabel 'current (A rms)'")) << given.script;
        EXPECT_NE(std::string::npos, given.script.find("'required 265.26 mH'")) << given.script;
        EXPECT_NE(std::string::npos, given.script.find("first 1.2, graph 0")) << given.script;
        if (args == powder) {
            EXPECT_EQ("0.012", points.front()[0]);
            EXPECT_EQ("2", points.back()[0]);
            EXPECT_EQ(row["flux_at_max_current_gauss"], points.back()[2]);
        } else {
            EXPECT_EQ("0.05", points.front()[0]);
            EXPECT_EQ("1.2", points.back()[0]);
            const double B = std::stod(row["flux_gauss"]);
            for (const auto& point : points) {
                EXPECT_EQ(row["inductance_mH"], point[1]);
                const double I = std::stod(point[0]);
                EXPECT_NEAR(B * I / 1.2, std::stod(point[2]), 1e-12 * B);
            }
            EXPECT_EQ(row["flux_gauss"], points.back()[2]);
        }
    }
    // More than one row: against the gap.
    const GnuplotGiven rows = drawnBy(with(typed, {"-g", "0.06"}));
    ASSERT_EQ(0, rows.run.exitStatus) << rows.run.err;
    EXPECT_NE(std::string::npos, rows.script.find("gap (mm)"));
    EXPECT_EQ(std::string::npos, rows.script.find("current (A rms)"));
}

}  // namespace
}  // namespace ballast::testing
