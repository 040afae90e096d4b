// The command line from arguments to written rows, in process on a memory
// console: the statuses and messages of what cannot be done, and what a row
// says beside the trial (saturation, the trim).
#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "arguments/option_table.h"
#include "command_line_run.h"
#include "design/design.h"
#include "solvers/gap_solvers.h"

namespace ballast {
namespace {

using namespace ballast::testing;

// Whether `text` shows an infinity or a NaN: "nan" in any case, or "inf" as a
// word of its own ("information" is none).
bool showsInfinityOrNaN(const std::string& text) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("nan") != std::string::npos) return true;
    for (std::size_t at = lower.find("inf"); at != std::string::npos; at = lower.find("inf", at + 1)) {
        const bool letterBefore = at > 0 && std::isalpha(static_cast<unsigned char>(lower[at - 1]));
        const bool letterAfter = at + 3 < lower.size() && std::isalpha(static_cast<unsigned char>(lower[at + 3]));
        if (!letterBefore && !letterAfter) return true;
    }
    return false;
}

std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += " " + arg;
    return text;
}

TEST(CommandLine, ARowAboveSaturationIsMarkedAndOneAtItIsNot) {
    const Outcome r = run(exampleWith({"--gap=0", "--flux=30000", "--bsat=30000", "--format=csv"}));
    ASSERT_EQ(0, r.status);
    const std::vector<std::string> lines = csvLines(r.out);
    EXPECT_EQ("true", split(lines[1], ',').back());   // 35253 gauss with no gap
    EXPECT_EQ("false", split(lines[2], ',').back());  // solved for exactly the saturation flux
    const Outcome table = run(exampleWith({"--gap=0", "--bsat=3T"}));
    EXPECT_NE(std::string::npos, table.out.find("  SATURATES\n"));
}

TEST(CommandLine, TheTrimIsAnObjectInJsonAndALineOnStandardErrorWithCsv) {
    const Outcome json = run(exampleWith({"--measured=0.24H", "--wound=650", "--format=json"}));
    ASSERT_EQ(0, json.status);
    const nlohmann::json document = nlohmann::json::parse(json.out);
    const Trim trim = trimFromMeasurement(kExampleDesign, 650, 0.24);
    // The trimmed part judged at the effective gap as any row: its flux, and
    // whether it saturates (no wire: nothing to say whether it works).
    const Trial atTrim = trialAt(kExampleDesign, trim.effectiveGap);
    const nlohmann::json expected = {{"measured_mH", 240.0}, {"wound", 650.0}, {"turns", trim.turns},
                                     {"effective_gap_in", trim.effectiveGap}, {"flux_gauss", atTrim.B},
                                     {"saturates", false}, {"works", nullptr}};
    EXPECT_EQ(expected, document.at("trim"));
    EXPECT_TRUE(document.at("trials").empty());

    const Outcome plain = run(exampleWith({"-g", "0.05", "--format=csv"}));
    const Outcome trimmed = run(exampleWith({"-g", "0.05", "--format=csv", "--measured=0.24H", "--wound=650"}));
    EXPECT_EQ(0, trimmed.status);
    EXPECT_EQ(plain.out, trimmed.out);
    EXPECT_EQ("ballast: trim: 650 turns measured 240 mH: wind 683 turns for 265.3 mH; effective gap 0.0515 in\n",
              trimmed.err);
    // A table with a trim and no gap has no rows, and no winding block.
    const Outcome table = run(exampleWith({"--awg=21", "--measured=240", "--wound=650"}));
    EXPECT_EQ(std::string::npos, table.out.find("wound  layers"));
    EXPECT_NE(std::string::npos, table.out.find("Trim: a winding of 650 turns measured 240 mH\n"));
}

TEST(CommandLine, WhatCannotBeDoneGetsItsStatusAndMessageAndNoRows) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {exampleWith({"--bogus"}), 2, "ballast: unknown option '--bogus'" + kTryHelp},
        {exampleWith({"--gap=0.1", "--turns=150"}), 1,
         "ballast: option '--turns': '150' is fewer than the 197.89407061776464 turns the core needs with no gap "
         "(198 whole turns)" + kTryHelp},
        // A fraction of a turn short of them is refused too, a fraction over them is not.
        {exampleWith({"--turns=197.89"}), 1,
         "ballast: option '--turns': '197.89' is fewer than the 197.89407061776464 turns the core needs with no gap "
         "(198 whole turns)" + kTryHelp},
        {exampleWith({"-V", "1e308", "-g", "0.05"}), 2,
         "ballast: option '--gap': '0.05' gives a trial with no finite value for the turns and the peak flux density "
         "(the design's quantities are out of range)" + kTryHelp},
        {exampleWith({"-V", "1e300", "-I", "1e-300", "-f", "1e308", "-g", "0"}), 2,
         "ballast: option '--gap': '0' gives a trial with no finite value for the inductance, the turns, the volts "
         "per turn and the peak flux density (the design's quantities are out of range)" + kTryHelp},
        {{"-V", "120", "-I", "1.2", "-f", "60", "--core=0077083A7", "-u", "60", "--least-loss", "--awg=14"}, 1,
         "ballast: option '--least-loss' finds no gap: no gap has a winding that fits" + kTryHelp},
        {{"-V", "120", "-I", "1.2", "-f", "60", "--core=T107/65/25-3C94", "--least-loss", "--awg=19", "--ambient=60"}, 1,
         "ballast: option '--least-loss' finds no gap: every gap whose winding fits saturates the core" + kTryHelp},
        // 1000 W/cm3 of core and copper of 1e34 A: no temperature a double holds sheds it.
        {exampleWith({"-V", "1e36", "-I", "1e34", "--core-loss-density=1e6", "--least-loss", "--awg=21"}), 1,
         "ballast: option '--least-loss' finds no gap: every gap whose winding fits runs away thermally" + kTryHelp},
        // Copper 1e-160 in across has no finite resistance; the fill would allow
        // infinitely many turns, but a winding has no more than a double counts.
        {exampleWith({"--core-loss-density=1", "--least-loss", "--wire=1e-160", "--build=0"}), 1,
         "ballast: option '--least-loss' finds no gap: no gap whose winding fits has a loss that is a finite number "
         "(the design's quantities are out of range)" + kTryHelp},
        {exampleWith({"--turns", "1e155"}), 2,
         "ballast: option '--turns': '1e155' gives, at the gap 1.203906528385372e+303 in, a trial with no finite "
         "value for the turns (the design's quantities are out of range)" + kTryHelp},
        // The first gap of the sweep is fine, its last is not: refused before any row.
        {exampleWith({"-u", "1e300", "--sweep=0:9e18:4.5e18"}), 2,
         "ballast: option '--sweep': '0:9e18:4.5e18' gives, at the gap 9e+18 in, a trial with no finite value for "
         "the turns (the design's quantities are out of range)" + kTryHelp},
        // A solved gap too large for a double is told as such, never shown.
        {exampleWith({"--turns", "1e160"}), 2,
         "ballast: option '--turns': '1e160' gives a gap that is not a finite number (the design's quantities are "
         "out of range)" + kTryHelp},
        {exampleWith({"--flux", "1e-300"}), 2,
         "ballast: option '--flux': '1e-300' gives a gap that is not a finite number (the design's quantities are "
         "out of range)" + kTryHelp},
        // No finite trial with no gap: nothing to solve from, and no "fewer than the inf turns".
        {{"-V", "1e308", "-I", "1", "-f", "1e-300", "--outside", "4", "--inside", "2", "-A", "1", "-u", "2000",
          "--turns", "5"},
         2,
         "ballast: option '--turns': '5' gives, at the gap 0 in, a trial with no finite value for the inductance, the "
         "turns and the peak flux density (the design's quantities are out of range)" + kTryHelp},
        {{"-V", "1e308", "-I", "1", "-f", "1e-300", "--outside", "4", "--inside", "2", "-A", "1", "-u", "2000",
          "--material=3C94", "--least-loss"},
         2,
         "ballast: option '--least-loss' gives, at the gap 0 in, a trial with no finite value for the inductance, the "
         "turns and the peak flux density (the design's quantities are out of range)" + kTryHelp},
        {exampleWith({"-g", "0.1", "--measured", "1e-300", "--wound", "1e200"}), 2,
         "ballast: option '--measured': '1e-300' gives a trim with no finite value for the turns and the effective "
         "gap (the design's quantities are out of range)" + kTryHelp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Outcome r = run(c.args);
        EXPECT_EQ(c.status, r.status);
        EXPECT_EQ(c.err, r.err);
        EXPECT_EQ("", r.out);
    }
}

// The turns a core needs with no gap are gap 0, not "fewer than" themselves:
// this design needs exactly 150.
TEST(CommandLine, TheTurnsOfNoGapAreAccepted) {
    const Outcome r = run({"-V", "100", "-I", "1.2", "-f", "60", "--outside", "4", "--inside", "2", "-A",
                       "1.4504467846544009", "-u", "2000", "--turns=150", "--format=csv"});
    EXPECT_EQ(0, r.status);
    EXPECT_EQ("", r.err);
    EXPECT_EQ("0", split(csvLines(r.out)[1], ',')[0]);
}

TEST(CommandLine, AFluxNoGapReachesGivesTheRowWithNoGapAndSaysSo) {
    const Outcome r = run(exampleWith({"--flux=40000", "--format=csv"}));
    EXPECT_EQ(0, r.status);
    EXPECT_EQ("ballast: option '--flux': '40000' is above the peak flux density with no gap, 35253 gauss; its row has "
              "no gap\n",
              r.err);
    const std::vector<std::string> lines = csvLines(r.out);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("0", split(lines[1], ',')[0]);
}

// A wire far too thin for the hole: its turns do not go through, and every
// figure shown of it is finite and true (its diameter is not "0.0000").
TEST(CommandLine, AWireFarTooThinDoesNotFitAndShowsOnlyFiniteFigures) {
    const std::vector<std::string> args = exampleWith({"--wire=1e-12", "--build=0", "-g", "1e300", "-g", "0"});
    const Outcome table = run(args);
    ASSERT_EQ(0, table.status) << table.err;
    EXPECT_NE(std::string::npos,
              table.out.find("Wire                   1e-12 in copper, 0.000000000001000 in overall\n"));
    // Its winding row: the gap, the turns, "none", the two fills, "no" and the current density, a space apart.
    const std::size_t block = table.out.find("  A/mm2\n");
    ASSERT_NE(std::string::npos, block);
    std::istringstream winding(table.out.substr(block + 8, table.out.find('\n', block + 8) - block - 8));
    std::vector<std::string> words;
    for (std::string word; winding >> word;) words.push_back(word);
    ASSERT_EQ(7u, words.size());
    EXPECT_EQ("none", words[2]);
    EXPECT_EQ("no", words[5]);
    EXPECT_NE(std::string::npos, table.out.find("  does not go through the hole\n"));

    for (const char* format : {"--format=csv", "--format=json"}) {
        std::vector<std::string> formatArgs = args;
        formatArgs.push_back(format);
        const Outcome r = run(formatArgs);
        ASSERT_EQ(0, r.status) << r.err;
        EXPECT_EQ(std::string::npos, r.out.find("inf")) << format;
        EXPECT_EQ(std::string::npos, r.out.find("nan")) << format;
    }
    std::vector<std::string> jsonArgs = args;
    jsonArgs.push_back("--format=json");
    const nlohmann::json first = nlohmann::json::parse(run(jsonArgs).out).at("trials").at(0);
    EXPECT_EQ(false, first.at("fits"));
    EXPECT_TRUE(first.at("layers").is_null());
    EXPECT_TRUE(first.at("wire_length_ft").is_null());
    EXPECT_EQ(1e-12, first.at("wire_diameter_in").get<double>());
}

// However far out of range a design, its rows, table cells, json values and
// messages never show an infinity or a NaN: what cannot be worked out is
// refused, or left empty.
TEST(CommandLine, NoFigureOrMessageIsInfiniteOrNaN) {
    const std::vector<std::vector<std::string>> designs = {
        {"-V", "1e308", "-I", "1.2", "-f", "60"},      {"-V", "1e300", "-I", "1e-300", "-f", "1e308"},
        {"-V", "1e-300", "-I", "1", "-f", "1e300"},    {"-V", "120", "-I", "1e-300", "-f", "60"},
        {"-V", "1e308", "-I", "1", "-f", "1e-300"},    {"-V", "120", "-I", "1.2", "-f", "60"},
    };
    const std::vector<std::vector<std::string>> questions = {
        {"-g", "0"},
        {"-g", "1e300"},
        {"--turns", "1e155"},
        {"--turns", "5"},
        {"--flux", "1e-300"},
        {"--flux", "1e300"},
        {"--material=3C94", "--least-loss"},
        {"--material=3C94", "-g", "0.1", "--awg=20"},
        {"-g", "0.1", "--wire=1e-12", "--build=0", "--core-loss-density=1e300"},
        {"-g", "0.1", "--measured=1e-300", "--wound=1e300"},
        {"-g", "0.1", "--measured=1e-320", "--wound=1e-100"},
    };
    for (const auto& design : designs) {
        for (const auto& question : questions) {
            for (const char* format : {"--format=table", "--format=csv", "--format=json"}) {
                std::vector<std::string> args = design;
                for (const char* core : {"--outside=4", "--inside=2", "-A", "1", "-u", "2000", format}) {
                    args.push_back(core);
                }
                args.insert(args.end(), question.begin(), question.end());
                SCOPED_TRACE(joined(args));
                const Outcome r = run(args);
                EXPECT_FALSE(showsInfinityOrNaN(r.out)) << r.out.substr(0, 400);
                EXPECT_FALSE(showsInfinityOrNaN(r.err)) << r.err;
                EXPECT_TRUE(r.status == 0 || r.status == 1 || r.status == 2);
            }
        }
    }
}

// Each way the command line ends with status 1 or 2 is one the help's
// paragraph on the exit status names.
TEST(CommandLine, TheHelpTellsEveryExitStatusTheProgramGives) {
    const std::string help = helpText();
    const std::string exitStatus = help.substr(help.find("Exit status:"));
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* told;  // in the help's words
    };
    const Case cases[] = {
        {exampleWith({"--turns=150"}), 1, "--turns asks fewer turns than the core needs"},
        {{"-V", "120", "-I", "1.2", "-f", "60", "--core=0077083A7", "-u", "60", "--least-loss", "--awg=14"}, 1,
         "--least-loss finds no\ngap"},
        {{"--search", "-V", "120", "-I", "1.2", "-f", "60", "--maker=nobody"}, 1, "a search finds nothing that works"},
        {exampleWith({"-g", "0.1", "--plot=/nonexistent/folder/gaps.svg"}), 1, "a picture was not drawn"},
        {exampleWith({"--bogus"}), 2, "the\ncommand line is wrong"},
        {exampleWith({"-V", "1e308", "-g", "0.1"}), 2, "a design's results are not finite numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        EXPECT_EQ(c.status, run(c.args).status);
        const std::size_t told = exitStatus.find(c.told);
        ASSERT_NE(std::string::npos, told);
        // The status the words come under is the last one named before them.
        const std::size_t status = exitStatus.rfind(c.status == 1 ? " 1 " : " 2 ", told);
        EXPECT_EQ(c.status == 1 ? "1" : "2", exitStatus.substr(status + 1, 1));
    }
}

TEST(CommandLine, HelpAndVersion) {
    const Outcome version = run({"--version"});
    EXPECT_EQ(0, version.status);
    EXPECT_EQ(0u, version.out.find("ballast " BALLAST_VERSION "\nCopyright "));
    EXPECT_NE(std::string::npos, version.out.find("License Apache-2.0"));
    std::istringstream versionLines(version.out);
    for (std::string line; std::getline(versionLines, line);) EXPECT_LE(line.size(), 80u) << line;
    const Outcome help = run({"--help"});
    EXPECT_EQ(0, help.status);
    EXPECT_EQ(0u, help.out.find("Usage: ballast [OPTION]...\n"));
}

}  // namespace
}  // namespace ballast

namespace ballast {
namespace {

using namespace ballast::testing;

// A stock core's row and its material's figures are the trial's: 0077083A7 is
// 40.77 / 23.3 / 15.4 mm of Kool Mu 60 (ui 60, Bsat 1.05 T on record at 25 C).
TEST(CommandLine, AStockCoresFiguresReachItsTrials) {
    const Outcome r = run({"-V", "120", "-I", "1.2", "-f", "60", "--core=0077083A7", "-u", "60", "-g", "0.01", "--format=csv"});
    ASSERT_EQ(0, r.status) << r.err;
    const std::vector<std::string> lines = csvLines(r.out);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("gap_in,gap_mm,inductance_mH,turns,volts_per_turn,flux_gauss,permeability,permeability_basis,"
              "flux_percent_of_bsat,saturates",
              lines[0]);
    const Design d = designOf(120, 1.2, 60, 40.77 / 25.4, 23.3 / 25.4, (40.77 - 23.3) / 2 * 15.4 / 645.16, 60);
    const Trial t = trialAt(d, 0.01);
    const std::vector<std::string> f = split(lines[1], ',');
    EXPECT_EQ(t.N, numberOf(f[3]));
    EXPECT_EQ(t.B, numberOf(f[5]));
    EXPECT_EQ(60, numberOf(f[6]));
    EXPECT_EQ("typed", f[7]);
    EXPECT_EQ(100 * t.B / 10500, numberOf(f[8]));
    EXPECT_EQ(t.B > 10500 ? "true" : "false", f[9]);
}

// A grade's one figure at 1.5 T and 50 Hz is the core loss of a row at
// exactly that flux: no note says the loss is not known then. At 1000 V the
// solved gap's flux comes out one part in 1e16 below 1.5 T, where the figure
// does not hold; at 2200 V the turns do not go through the hole, so no row
// needs a core loss.
TEST(CommandLine, AGradesFigureIsNotedOnlyWhereARowLacksItsLoss) {
    const std::string note =
        "ballast: the core's loss is known only at 1.5 T and 50 Hz: the material M400-50A has its grade's figure "
        "there and no exponents on record to carry it to another flux or frequency; give --core-loss-density for "
        "the winding's temperature and the verdict\n";
    struct Case {
        std::vector<std::string> more;
        bool noted;
    };
    const Case cases[] = {
        {{"-V", "1200", "--flux=1.5T"}, false},
        {{"-V", "2200", "--flux=1.5T"}, false},
        {{"-V", "1000", "--flux=1.5T"}, true},
        {{"-V", "1200", "--flux=1.5T", "--flux=1.4T"}, true},
        {{"-V", "1200", "--sweep=0:0.1:0.05"}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"-I", "1", "-f", "50", "--outside=10", "--inside=6", "-A", "4",
                                         "--material=M400-50A", "--awg=10"};
        args.insert(args.end(), c.more.begin(), c.more.end());
        const Outcome o = run(args);
        EXPECT_EQ(0, o.status) << c.more[1];
        EXPECT_EQ(c.noted, o.err.find(note) != std::string::npos) << c.more[1] << " " << c.more.back() << o.err;
    }
}

// A search that finds nothing says why, with exit status 1 and no rows.
TEST(CommandLine, ASearchThatFindsNothingSaysWhy) {
    struct Case {
        std::vector<std::string> more;
        std::string why;
    };
    const Case cases[] = {
        {{"-V", "0.001", "-I", "100"},
         "ballast: no design works: no whole AWG of heavy build in the table carries 100 A at 6 A/mm2 or less (the "
         "thickest, AWG 6, carries 79.8 A); give a higher --max-current-density\n"},
        {{"-V", "120", "-I", "1.2", "--max-outside=1mm"},
         "ballast: no design works: no core of the catalogue passes the filters\n"},
        {{"-V", "120", "-I", "1.2", "--material=N30"}, "ballast: no design works: no core of the catalogue was searched\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--search", "-f", "60"};
        args.insert(args.end(), c.more.begin(), c.more.end());
        const Outcome o = run(args);
        EXPECT_EQ(1, o.status) << c.why;
        EXPECT_EQ("", o.out);
        ASSERT_GE(o.err.size(), c.why.size());
        EXPECT_EQ(c.why, o.err.substr(o.err.size() - c.why.size())) << o.err;
    }
}

// The trimmed part is judged as any row, at the effective gap: one that
// would saturate says so on standard error and in its table's trim block.
TEST(CommandLine, TheTrimmedPartIsJudgedAsAnyRow) {
    const std::vector<std::string> args = {"-V", "120", "-I", "1.2", "-f", "60", "--core=T107/65/25-3C94",
                                           "--least-loss", "--awg=22", "--measured=300", "--wound=600"};
    const Outcome r = run(args);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("ballast: the trimmed part would not work: it saturates: 15196 gauss, "))
        << r.err;
    EXPECT_NE(std::string::npos, r.out.find("  at that gap          15196 gauss, 351.7 % of Bsat, SATURATES; does not work\n"))
        << r.out;
    std::vector<std::string> quiet = args;
    quiet.push_back("-q");
    EXPECT_EQ("", run(quiet).err);
    // One that works says nothing.
    const Outcome fine = run({"-V", "120", "-I", "1.2", "-f", "60", "--core=T107/65/25-3C94", "--least-loss",
                              "--awg=22", "--measured=150", "--wound=1700"});
    EXPECT_EQ(std::string::npos, fine.err.find("trimmed part")) << fine.err;
    EXPECT_NE(std::string::npos, fine.out.find("  at that gap           3792 gauss, 95.4 % of Bsat; works\n")) << fine.out;
}

// An inductance asked for is the rows' inductance, said so in the inputs;
// the voltage follows from it.
TEST(CommandLine, AnInductanceAskedForIsTheRowsInductance) {
    const std::vector<std::string> args = {"--inductance=20mH", "-I", "3A", "-f", "50 Hz", "--outside=4", "--inside=2",
                                           "-A", "1", "-u", "2000", "-g", "0.05"};
    const Outcome table = run(args);
    ASSERT_EQ(0, table.status) << table.err;
    EXPECT_NE(std::string::npos, table.out.find("Inductance             20 mH, asked for: the voltage follows\n"));
    std::vector<std::string> json = args;
    json.push_back("--format=json");
    const nlohmann::json document = nlohmann::json::parse(run(json).out);
    EXPECT_EQ(20, document["inputs"]["inductance_mH"]);
    EXPECT_EQ(6.283185307 * 50 * 0.02 * 3, document["inputs"]["voltage_V"]);
    EXPECT_EQ(20, document["trials"][0]["inductance_mH"]);
    // Without it, no such input.
    EXPECT_FALSE(nlohmann::json::parse(run(exampleWith({"-g", "0.05", "--format=json"})).out)["inputs"].contains(
        "inductance_mH"));
}

}  // namespace
}  // namespace ballast
