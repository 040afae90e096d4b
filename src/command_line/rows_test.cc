#include "command_line/rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "command_line_run.h"

namespace ballast {
namespace {

using namespace ballast::testing;

// The csv row of a run, by its keys.
std::map<std::string, std::string> rowOf(const std::vector<std::string>& args) {
    std::vector<std::string> withCsv = args;
    withCsv.push_back("--format=csv");
    const Outcome r = run(withCsv);
    EXPECT_EQ(0, r.status) << r.err;
    const std::vector<std::string> lines = csvLines(r.out);
    std::map<std::string, std::string> row;
    if (lines.size() < 2) return row;
    const std::vector<std::string> keys = split(lines[0], ',');
    const std::vector<std::string> fields = split(lines[1], ',');
    for (std::size_t i = 0; i < keys.size() && i < fields.size(); ++i) row[keys[i]] = fields[i];
    return row;
}

// One wound part worked by hand: the example core (4 in, 2 in, 1 in2, so
// 1 in high) at 0.05 in, 674 turns of AWG 21 heavy (0.787 mm overall) in 4
// layers, a core loss of 10 mW/cm3 given.
//   core volume PI D A = 3.1415926535 * 3 in * 1 in2 * 16.387064 cm3/in3 = 154.4444 cm3
//   core loss 10 mW/cm3 * 154.4444 cm3 = 1.544444 W
//   build b = 4 * 0.0787 cm = 0.3148 cm: ODw = 10.7896, IDw = 4.4504, Hw = 3.1696 cm
//   At = pi/2 (10.7896^2 - 4.4504^2) + pi * 3.1696 * (10.7896 + 4.4504) = 303.5074 cm2
TEST(RowHeat, AWoundPartWorkedByHand) {
    std::map<std::string, std::string> f = rowOf(exampleWith({"-g", "0.05", "--awg=21", "--core-loss-density=10"}));
    EXPECT_EQ("4", f["layers"]);
    EXPECT_NEAR(1.544444396, numberOf(f["core_loss_W"]), 1e-9);
    EXPECT_EQ("given", f["core_loss_basis"]);
    EXPECT_NEAR(303.5074064, numberOf(f["surface_cm2"]), 1e-6);
    // Both rises at the total loss over that surface, the larger the verdict's.
    const double P = numberOf(f["total_loss_W"]);
    const double At = numberOf(f["surface_cm2"]);
    EXPECT_NEAR(450 * std::pow(P / At, 0.826), numberOf(f["temperature_rise_C"]), 1e-9);
    EXPECT_NEAR(std::pow(1000 * P / At, 0.833), numberOf(f["temperature_rise_low_C"]), 1e-9);
    // The steady state: T = 40 + rise(core loss + copper at 20 C * (1 + 0.00393 (T - 20))), to 0.01 C.
    const double T = numberOf(f["winding_temperature_C"]);
    const double copper20 = numberOf(f["copper_loss_20C_W"]);
    const double copperAtT = copper20 * (1 + 0.00393 * (T - 20));
    EXPECT_NEAR(copperAtT, numberOf(f["copper_loss_W"]), 1e-9);
    EXPECT_NEAR(1.544444396 + copperAtT, P, 1e-6);
    EXPECT_NEAR(40 + 450 * std::pow((1.544444396 + copperAtT) / At, 0.826), T, 0.01);
    EXPECT_NEAR(59.34, T, 0.01);
    EXPECT_EQ("false", f["thermal_runaway"]);
    EXPECT_EQ("true", f["runs_cool"]);  // 19.3 C above 40 C, within 50; no saturation on record
    // At an ambient of 80 C and 15 C allowed, the same part is too hot.
    f = rowOf(exampleWith({"-g", "0.05", "--awg=21", "--core-loss-density=10", "--ambient=80", "--max-rise=15"}));
    EXPECT_EQ("false", f["runs_cool"]);
    EXPECT_EQ("false", f["thermal_runaway"]);  // too hot, but settled
}

// A height typed by hand is the height wound round and cooled. On the part
// above, 2 in instead of the 1 in the area gives: each of the 674 turns
// passes both sides, 2 in longer, 1348 in in all; Hw grows by 2.54 cm, and At
// by pi * 2.54 cm * (ODw + IDw) = pi * 2.54 * 15.24 cm2 (the build cancels:
// ODw + IDw = OD + ID).
TEST(RowHeat, AHeightTypedIsTheHeightWoundAndCooled) {
    const std::vector<std::string> part = {"-g", "0.05", "--awg=21", "--core-loss-density=10"};
    std::vector<std::string> typed = part;
    typed.push_back("--height=2");
    const std::map<std::string, std::string> one = rowOf(exampleWith(part));
    const std::map<std::string, std::string> two = rowOf(exampleWith(typed));
    EXPECT_NEAR(1348.0 / 12, numberOf(two.at("wire_length_ft")) - numberOf(one.at("wire_length_ft")), 1e-9);
    EXPECT_NEAR(std::numbers::pi * 2.54 * 15.24, numberOf(two.at("surface_cm2")) - numberOf(one.at("surface_cm2")),
                1e-6);
}

// A loss that the surface cannot shed below the ceiling of 1000 C: the row
// says thermal runaway, has no temperature, and does not run cool.
TEST(RowHeat, ARunawayHasNoTemperatureAndTheVerdictNo) {
    std::map<std::string, std::string> f =
        rowOf(exampleWith({"-g", "0.05", "--awg=21", "--core-loss-density=1e6"}));
    EXPECT_EQ("true", f["thermal_runaway"]);
    EXPECT_EQ("", f["winding_temperature_C"]);
    EXPECT_EQ("", f["total_loss_W"]);
    EXPECT_EQ("false", f["runs_cool"]);
    const Outcome table = run(exampleWith({"-g", "0.05", "--awg=21", "--core-loss-density=1e6"}));
    EXPECT_NE(std::string::npos, table.out.find("  thermal runaway"));
}

// Once the winding's temperature is known, saturation is judged at it: N87
// has 0.49 T at 25 C and 0.39 T at 100 C, a line between them.
TEST(RowHeat, SaturationIsJudgedAtTheWindingsTemperature) {
    std::map<std::string, std::string> f =
        rowOf(exampleWith({"-g", "0.05", "--awg=21", "--material=N87", "--core-loss-density=10"}));
    const double T = numberOf(f["winding_temperature_C"]);
    const double hot = 10000 * (0.49 + (0.39 - 0.49) * (T - 25) / 75);
    EXPECT_NEAR(hot, numberOf(f["bsat_hot_gauss"]), 1e-9);
    EXPECT_NEAR(100 * numberOf(f["flux_gauss"]) / hot, numberOf(f["flux_percent_of_bsat"]), 1e-9);
    EXPECT_EQ("true", f["saturates"]);  // 10348 gauss
    EXPECT_EQ("false", f["runs_cool"]);
}

// A material's fit gives the loss: Micrometals -26 at 60 Hz, by its four
// coefficients (P[mW/cm3] = f / (a/B^3 + b/B^2.3 + c/B^1.65) + d f^2 B^2, B in
// gauss), over the core's volume; no range is stated for it.
TEST(RowHeat, AMaterialsFitGivesTheCoreLoss) {
    std::map<std::string, std::string> f = rowOf(exampleWith({"-g", "0.05", "--awg=21", "--material=-26"}));
    const double B = numberOf(f["flux_gauss"]);
    const double density = 60 / (1e9 / (B * B * B) + 1.1e8 / std::pow(B, 2.3) + 1.9e6 / std::pow(B, 1.65)) +
                           1.9e-13 * 60 * 60 * B * B;
    EXPECT_NEAR(density * 154.4444396 / 1000, numberOf(f["core_loss_W"]), 1e-7);
    EXPECT_EQ("fit with no stated range", f["core_loss_basis"]);
}

// A silicon-steel grade has one figure, M270-50A's 2.7 W/kg at 1.5 T and 50
// Hz, and no exponents: a row at exactly that flux and frequency has its core
// loss, 2.7 W/kg * 7600 kg/m3 over the core's PI D A; a row at any other flux
// has none, and standard error says once where the figure holds.
TEST(RowHeat, AGradesFigureHoldsAtItsOwnFluxAndFrequencyOnly) {
    const Outcome r = run({"-V", "120", "-I", "1.2", "-f", "50", "--outside", "4", "--inside", "2", "-A", "1",
                           "--material=M270-50A", "--flux=1.5T", "-g", "0.1", "--awg=20", "--format=csv"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ("ballast: the core's loss is known only at 1.5 T and 50 Hz: the material M270-50A has its grade's figure "
              "there and no exponents on record to carry it to another flux or frequency; give --core-loss-density "
              "for the winding's temperature and the verdict\n",
              r.err);
    const std::vector<std::string> lines = csvLines(r.out);
    ASSERT_EQ(3u, lines.size());
    const std::vector<std::string> keys = split(lines[0], ',');
    std::vector<std::map<std::string, std::string>> rows(2);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<std::string> fields = split(lines[i + 1], ',');
        for (std::size_t k = 0; k < keys.size() && k < fields.size(); ++k) rows[i][keys[k]] = fields[k];
    }
    EXPECT_EQ("15000", rows[0]["flux_gauss"]);
    EXPECT_NEAR(2.7 * 7600 * (3.1415926535 * 3 * 1 * 16.387064e-6), numberOf(rows[0]["core_loss_W"]), 1e-12);
    EXPECT_EQ("fit", rows[0]["core_loss_basis"]);
    EXPECT_NE("", rows[0]["runs_cool"]);
    EXPECT_EQ("", rows[1]["core_loss_W"]);
    EXPECT_EQ("", rows[1]["runs_cool"]);
    EXPECT_NE("", rows[1]["copper_loss_20C_W"]);
    const Outcome table = run({"-V", "120", "-I", "1.2", "-f", "50", "--outside", "4", "--inside", "2", "-A", "1",
                               "--material=M270-50A", "--flux=1.5T", "--awg=20"});
    EXPECT_NE(std::string::npos,
              table.out.find("\nCore loss              the material's grade, 2.7 W/kg at 1.5 T and 50 Hz only\n"));
}

}  // namespace
}  // namespace ballast
