// The table for people: its layout, rounding and blocks.
#include "command_line/table_writer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "command_line_run.h"

namespace ballast {
namespace {

using namespace ballast::testing;

TEST(TableWriter, TableShowsTheDesignAndARowAGapRoundedAsTheDialogueRounds) {
    const Outcome r = run(exampleWith({"-g", "0.05", "--gap=2.54mm"}));
    EXPECT_EQ(0, r.status);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(
        "Voltage                120 V rms\n"
        "Current                1.2 A rms\n"
        "Line frequency         60 Hz\n"
        "Outside diameter       4 in\n"
        "Inside diameter        2 in\n"
        "Core area              1 in2\n"
        "Relative permeability  2000\n"
        "\n"
        "    gap in    gap mm      L mH   turns    V/turn   B gauss\n"
        "    0.0500     1.270     265.3     674     0.178     10348\n"
        "    0.1000     2.540     265.3     933     0.129      7480\n",
        r.out);
}


TEST(TableWriter, TheTableShowsTheWindingInABlockAfterTheRowsAndTheTrimLast) {
    const Outcome r = run(exampleWith({"--flux", "10000", "--bsat", "1T", "--gap=2", "--awg", "21", "--measured", "238",
                                   "--wound", "698"}));
    EXPECT_EQ(0, r.status);
    EXPECT_EQ("ballast: the core's loss is not known: give --material or --core-loss-density for the winding's "
              "temperature and the verdict\n",
              r.err);
    EXPECT_EQ(
        "Voltage                120 V rms\n"
        "Current                1.2 A rms\n"
        "Line frequency         60 Hz\n"
        "Outside diameter       4 in\n"
        "Inside diameter        2 in\n"
        "Core area              1 in2\n"
        "Relative permeability  2000\n"
        "Saturation flux        10000 gauss\n"
        "Wire                   AWG 21 heavy, 0.0310 in overall (nominal, no maximum)\n"
        "Fill limit             40 %\n"
        "Ambient                40 C; 50 C rise allowed\n"
        "Core loss              not known\n"
        "Core volume            154.44 cm3 (PI D A)\n"
        "\n"
        "    gap in    gap mm      L mH   turns    V/turn   B gauss  % Bsat\n"
        "    0.0539     1.369     265.3     698     0.172     10000   100.0\n"
        "    2.0000    50.800     265.3    4081     0.029      1710    17.1\n"
        "\n"
        "    gap in  wound  layers  fill %  Cu %  fits  length ft     ohms  W 20 C  A/mm2\n"
        "    0.0539    698       4    16.8  14.2   yes      253.3    3.234    4.66   2.91\n"
        "    2.0000   4081    none    97.9  82.9    no                               2.91\n"
        "\n"
        "    gap in  core W    Cu W  total W  At cm2  rise C  low C  wind C  Bsat G  cool\n"
        "    0.0539  core loss not known\n"
        "    2.0000  does not go through the hole\n"
        "\n"
        "Trim: a winding of 698 turns measured 238 mH\n"
        "  turns for 265.3 mH        737\n"
        "  effective gap         0.0607 in\n"
        "  at that gap           9467 gauss, 94.7 % of Bsat\n",
        r.out);
}

// The heat block: each figure of the row's csv, rounded; a part that runs
// cool, one 0.4 C too hot for the rise allowed, one that saturates; and one
// whose thin wire runs away. Checked against the csv of the same run:
// 22.754938 W, 22.761045 W, 377.47 cm2, 44.233 C, 30.409 C, 84.233 C,
// 3989.20 G for the first row.
TEST(TableWriter, TheHeatBlockRowByRow) {
    const Outcome r =
        run(exampleWith({"--material=3C94", "--gap=0.45", "--gap=0.5", "--gap=0.05", "--awg", "22", "--max-rise=45"}));
    ASSERT_EQ(0, r.status);
    EXPECT_EQ("", r.err);
    const std::string heat =
        "    gap in  core W    Cu W  total W  At cm2  rise C  low C  wind C  Bsat G  cool\n"
        "    0.4500    0.01   22.75    22.76     377    44.2   30.4    84.2    3989   yes\n"
        "    0.5000    0.01   24.32    24.33     391    45.4   31.2    85.4    3975    no\n"
        "    0.0500    0.14    6.45     6.59     297    19.4   13.2    59.4    4288    no\n";
    ASSERT_LE(heat.size(), r.out.size());
    EXPECT_EQ(heat, r.out.substr(r.out.size() - heat.size()));
    EXPECT_NE(std::string::npos, r.out.find("Ambient                40 C; 45 C rise allowed\n"));
    EXPECT_NE(std::string::npos, r.out.find("    0.4500    11.430     265.3    1943     0.062      3590    90.0\n"));

    const Outcome runaway = run({"-V", "1e36", "-I", "1e34", "-f", "60", "--outside=4", "--inside=2", "-A", "1", "-u",
                                 "2000", "--gap=0.45", "--awg", "21", "--core-loss-density=1"});
    ASSERT_EQ(0, runaway.status);
    EXPECT_NE(std::string::npos, runaway.out.find("    0.4500    0.15  thermal runaway                                    no\n"))
        << runaway.out;
}

// The fill limit shown is the one given, and a gap's millimetres are shown as
// typed: 0.0625 mm is exactly 1/16, a tie rounded away from zero to 0.063,
// where 25.4 times its inches (0.06249999999999999) would show 0.062.
TEST(TableWriter, TheFillLimitGivenAndAGapsMillimetresAsTyped) {
    const Outcome r = run(exampleWith({"--gap=0.0625mm", "--awg=21", "--max-fill=35"}));
    ASSERT_EQ(0, r.status);
    EXPECT_NE(std::string::npos, r.out.find("\nFill limit             35 %\n")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("\n    0.0025     0.063     265.3 ")) << r.out;
}

// However large a figure, it stands a space apart from the one before.
TEST(TableWriter, TableColumnsNeverRunIntoEachOther) {
    const Outcome r = run({"-V", "1e12", "-I", "1e-6", "-f", "60", "--outside", "4", "--inside", "2", "-A", "1e-6", "-u",
                       "1e9", "--gap=1e9", "--bsat=1", "--wire=1e-5", "--build=0"});
    ASSERT_EQ(0, r.status) << r.err;
    std::istringstream lines(r.out.substr(r.out.find("    gap in    gap mm")));
    std::string header;
    std::getline(lines, header);
    std::string row;
    std::getline(lines, row);
    std::istringstream cells(row);
    std::vector<std::string> words;
    for (std::string word; cells >> word;) words.push_back(word);
    ASSERT_EQ(8u, words.size()) << row;  // seven figures and SATURATES
    EXPECT_EQ("1000000000.0000", words[0]);
    EXPECT_EQ("25400000000.000", words[1]);
}

}  // namespace
}  // namespace ballast
