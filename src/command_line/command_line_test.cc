// The command line from arguments to written rows, in process on a memory
// console: the statuses and messages of what cannot be done, and what a row
// says beside the trial (saturation, the trim).
#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "command_line_run.h"
#include "design/design.h"
#include "solvers/gap_solvers.h"

namespace ballast {
namespace {

using namespace ballast::testing;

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
    const nlohmann::json expected = {{"measured_mH", 240.0}, {"wound", 650.0}, {"turns", trim.turns},
                                     {"effective_gap_in", trim.effectiveGap}};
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
         "ballast: option '--turns': '150' is fewer than the 198 turns the core needs with no gap" + kTryHelp},
        {exampleWith({"-V", "1e308", "-g", "0.05"}), 2,
         "ballast: option '--gap': '0.05' gives a trial with no finite value for the turns and the peak flux density "
         "(the design's quantities are out of range)" + kTryHelp},
        {exampleWith({"-V", "1e300", "-I", "1e-300", "-f", "1e308", "-g", "0"}), 2,
         "ballast: option '--gap': '0' gives a trial with no finite value for the inductance, the turns, the volts "
         "per turn and the peak flux density (the design's quantities are out of range)" + kTryHelp},
        {{"-V", "120", "-I", "1.2", "-f", "60", "--core=0077083A7", "--least-loss", "--awg=14"}, 1,
         "ballast: option '--least-loss' finds no gap: no gap has a winding that fits" + kTryHelp},
        {{"-V", "120", "-I", "1.2", "-f", "60", "--core=T107/65/25-3C94", "--least-loss", "--awg=19", "--ambient=60"}, 1,
         "ballast: option '--least-loss' finds no gap: every gap whose winding fits saturates the core" + kTryHelp},
        {exampleWith({"--turns", "1e155"}), 2,
         "ballast: option '--turns': '1e155' gives, at the gap 1.203906528385372e+303 in, a trial with no finite "
         "value for the turns (the design's quantities are out of range)" + kTryHelp},
        // The first gap of the sweep is fine, its last is not: refused before any row.
        {exampleWith({"-u", "1e300", "--sweep=0:9e18:4.5e18"}), 2,
         "ballast: option '--sweep': '0:9e18:4.5e18' gives, at the gap 9e+18 in, a trial with no finite value for "
         "the turns (the design's quantities are out of range)" + kTryHelp},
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

TEST(CommandLine, HelpAndVersion) {
    const Outcome version = run({"--version"});
    EXPECT_EQ(0, version.status);
    EXPECT_EQ(0u, version.out.find("ballast " BALLAST_VERSION "\nCopyright "));
    EXPECT_NE(std::string::npos, version.out.find("License Apache-2.0"));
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
    const Outcome r = run({"-V", "120", "-I", "1.2", "-f", "60", "--core=0077083A7", "-g", "0.01", "--format=csv"});
    ASSERT_EQ(0, r.status) << r.err;
    const std::vector<std::string> lines = csvLines(r.out);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("gap_in,gap_mm,inductance_mH,turns,volts_per_turn,flux_gauss,flux_percent_of_bsat,saturates", lines[0]);
    const Design d = designOf(120, 1.2, 60, 40.77 / 25.4, 23.3 / 25.4, (40.77 - 23.3) / 2 * 15.4 / 645.16, 60);
    const Trial t = trialAt(d, 0.01);
    const std::vector<std::string> f = split(lines[1], ',');
    EXPECT_EQ(t.N, numberOf(f[3]));
    EXPECT_EQ(t.B, numberOf(f[5]));
    EXPECT_EQ(100 * t.B / 10500, numberOf(f[6]));
    EXPECT_EQ(t.B > 10500 ? "true" : "false", f[7]);
}

}  // namespace
}  // namespace ballast
