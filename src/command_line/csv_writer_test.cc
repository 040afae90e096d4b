// The csv rows: the header against the rows, each field against the trial it shows.
#include "command_line/csv_writer.h"
#include "command_line/csv_text.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string_view>

#include "command_line_run.h"
#include "winding/winding.h"

namespace ballast {
namespace {

using namespace ballast::testing;

// The gaps of `--gap=0.05 --sweep=0:0.1:0.03 --gap=0.5cm`, in inches and as
// typed in millimetres.
struct Gap {
    double inches, millimetres;
};
const std::vector<Gap> kGaps = {{0.05, 1.27}, {0, 0}, {0.03, 0.762}, {0.06, 1.524}, {0.09, 2.286}, {0.5 / 2.54, 5}};

TEST(CsvWriter, CsvHeaderAndRowsAreTheTrialsBitForBit) {
    const Outcome r = run(exampleWith({"--gap=0.05", "--sweep=0:0.1:0.03", "--gap=0.5cm", "--format=csv"}));
    EXPECT_EQ(0, r.status);
    const std::vector<std::string> lines = csvLines(r.out);
    ASSERT_EQ(kGaps.size() + 1, lines.size());
    EXPECT_EQ("gap_in,gap_mm,inductance_mH,turns,volts_per_turn,flux_gauss,permeability,permeability_basis", lines[0]);
    for (std::size_t i = 0; i < kGaps.size(); ++i) {
        const Trial t = trialAt(kExampleDesign, kGaps[i].inches);
        std::vector<std::string> cells = split(lines[i + 1], ',');
        ASSERT_EQ(8u, cells.size());
        EXPECT_EQ("typed", cells.back());
        cells.pop_back();
        std::vector<double> fields;
        for (const std::string& cell : cells) fields.push_back(numberOf(cell));
        const std::vector<double> expected = {t.G, kGaps[i].millimetres, 1000 * t.L, t.N, t.VT, t.B, 2000};
        EXPECT_EQ(expected, fields) << lines[i + 1];
    }
}

TEST(CsvWriter, EachWindingColumnIsTheWindingOfItsTrial) {
    const Outcome r = run(exampleWith({"--gap=0.05", "--gap=0.3", "--awg=21", "--max-fill=30", "--format=csv"}));
    ASSERT_EQ(0, r.status);
    const std::vector<std::string> lines = csvLines(r.out);
    const std::vector<std::string> keys = split(lines[0], ',');
    const std::vector<std::string> expectedKeys = {
        "gap_in",           "gap_mm",           "inductance_mH",       "turns",
        "volts_per_turn",   "flux_gauss",       "permeability",        "permeability_basis", "awg", "wire_bare_in",
        "wire_diameter_in", "wire_diameter_basis", "turns_wound",      "layers",
        "fill_percent",     "copper_fill_percent", "fits",             "wire_length_ft",
        "resistance_ohm",   "voltage_drop_V",   "current_density_A_mm2", "core_loss_W",
        "core_loss_basis",  "copper_loss_W",    "copper_loss_20C_W",   "total_loss_W",
        "surface_cm2",      "temperature_rise_C", "temperature_rise_low_C", "winding_temperature_C",
        "thermal_runaway",  "bsat_hot_gauss",   "runs_cool",           "works"};
    EXPECT_EQ(expectedKeys, keys);
    const Wire wire = *awgWire(21, Insulation::Heavy);
    for (std::size_t row = 0; row < 2; ++row) {
        const Trial t = trialAt(kExampleDesign, row == 0 ? 0.05 : 0.3);
        const Winding w = computeWinding(kExampleDesign, 1, t, wire, 30);
        const std::vector<std::string> fields = split(lines[row + 1], ',');
        ASSERT_EQ(keys.size(), fields.size());
        std::map<std::string, std::string> f;
        for (std::size_t i = 0; i < keys.size(); ++i) f[keys[i]] = fields[i];
        EXPECT_EQ(21, numberOf(f["awg"]));
        EXPECT_EQ(wire.bare, numberOf(f["wire_bare_in"]));
        EXPECT_EQ(wire.insulated, numberOf(f["wire_diameter_in"]));
        EXPECT_EQ("nominal", f["wire_diameter_basis"]);
        EXPECT_EQ(w.turnsWound, numberOf(f["turns_wound"]));
        EXPECT_EQ(w.layers, numberOf(f["layers"]));
        EXPECT_EQ(w.fillPercent, numberOf(f["fill_percent"]));
        EXPECT_EQ(w.copperFillPercent, numberOf(f["copper_fill_percent"]));
        EXPECT_EQ(w.fits ? "true" : "false", f["fits"]);
        EXPECT_EQ(w.lengthFeet, numberOf(f["wire_length_ft"]));
        EXPECT_EQ(w.resistance, numberOf(f["resistance_ohm"]));
        EXPECT_EQ(w.copperLoss, numberOf(f["copper_loss_20C_W"]));
        EXPECT_EQ(w.voltageDrop, numberOf(f["voltage_drop_V"]));
        EXPECT_EQ(w.currentDensity, numberOf(f["current_density_A_mm2"]));
        // The first row fits in 30 %, the second (1591 turns, 38.2 %) does
        // not: the limit given is the limit applied.
        EXPECT_EQ(row == 0 ? "true" : "false", f["fits"]);
        // No material, so no core loss: the copper at 20 C and the surface,
        // and neither a temperature nor a verdict.
        for (const char* unknown : {"core_loss_W", "core_loss_basis", "copper_loss_W", "total_loss_W",
                                    "winding_temperature_C", "thermal_runaway", "runs_cool"}) {
            EXPECT_EQ("", f[unknown]) << unknown;
        }
        EXPECT_LT(0, numberOf(f["surface_cm2"]));
    }
}

// A solved row says what its gap was solved for and a given one nothing; a
// wire that is not an AWG has no AWG. IEC 0.5 mm grade 2 is 0.5 mm of copper,
// 0.566 mm at most over its enamel (data/magnet_wire.csv).
TEST(CsvWriter, WhatEachGapWasSolvedForAndAWireWithoutAGauge) {
    const Outcome r = run(exampleWith({"--gap=0.05", "--flux=1T", "--turns=700", "--sweep=0:0.1:0.1", "--least-loss",
                                       "--wire=0.5mm", "--core-loss-density=10", "--format=csv"}));
    ASSERT_EQ(0, r.status) << r.err;
    const std::vector<std::string> lines = csvLines(r.out);
    ASSERT_EQ(7u, lines.size());
    const std::vector<std::string> keys = split(lines[0], ',');
    const char* const solvedFor[] = {"", "flux", "turns", "", "", "least loss"};
    for (std::size_t row = 0; row < 6; ++row) {
        const std::vector<std::string> fields = split(lines[row + 1], ',');
        ASSERT_EQ(keys.size(), fields.size());
        std::map<std::string, std::string> f;
        for (std::size_t i = 0; i < keys.size(); ++i) f[keys[i]] = fields[i];
        EXPECT_EQ(solvedFor[row], f.at("solved_for")) << row;
        EXPECT_EQ("", f.at("awg")) << row;
        EXPECT_EQ(0.5 / 25.4, numberOf(f.at("wire_bare_in"))) << row;
        EXPECT_EQ(0.566 / 25.4, numberOf(f.at("wire_diameter_in"))) << row;
        EXPECT_EQ("maximum", f.at("wire_diameter_basis")) << row;
    }
}

// A text field is quoted when it holds a comma, a quote or a line end, its
// quotes doubled (RFC 4180); the rows and the listings write it alike.
TEST(CsvText, QuotedOnlyWhenItMustBe) {
    struct Case {
        std::string_view text;
        std::string field;
    };
    const Case cases[] = {
        {"3C94", "3C94"},
        {"", ""},
        {"Kool M\xc2\xb5 60", "Kool M\xc2\xb5 60"},
        {"Acme, Inc.", "\"Acme, Inc.\""},
        {"the \"big\" one", "\"the \"\"big\"\" one\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const Case& c : cases) {
        std::string out;
        writeCsvText(std::back_inserter(out), c.text);
        EXPECT_EQ(c.field, out) << c.text;
    }
}

}  // namespace
}  // namespace ballast
