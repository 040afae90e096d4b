// The json rows: the same columns and number texts as csv.
#include "command_line/json_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "command_line_run.h"
#include "cores/effective_parameters.h"

namespace ballast {
namespace {

using namespace ballast::testing;

// json carries the same columns as csv, each number the same text.
TEST(JsonWriter, JsonIsTheCsvsFiguresInTheSameText) {
    const std::vector<std::string> args = exampleWith({"--gap=0.05", "--sweep=0:0.1:0.03", "--gap=0.5cm", "--flux=1T",
                                                       "--bsat=1.2T", "--awg=21", "--max-fill=30"});
    std::vector<std::string> csvArgs = args;
    csvArgs.push_back("--format=csv");
    std::vector<std::string> jsonArgs = args;
    jsonArgs.push_back("--format=json");
    const Outcome csv = run(csvArgs);
    const Outcome json = run(jsonArgs);
    ASSERT_EQ(0, csv.status);
    ASSERT_EQ(0, json.status);
    const std::vector<std::string> lines = csvLines(csv.out);
    const std::vector<std::string> keys = split(lines[0], ',');
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(json.out);
    const nlohmann::ordered_json& trials = document.at("trials");
    ASSERT_EQ(lines.size() - 1, trials.size());
    for (std::size_t row = 0; row < trials.size(); ++row) {
        const std::vector<std::string> fields = split(lines[row + 1], ',');
        ASSERT_EQ(keys.size(), fields.size());
        std::vector<std::string> jsonKeys;
        for (const auto& item : trials[row].items()) jsonKeys.push_back(item.key());
        EXPECT_EQ(keys, jsonKeys);
        for (std::size_t c = 0; c < keys.size(); ++c) {
            const nlohmann::ordered_json& value = trials[row].at(keys[c]);
            // The text json carries is the library's dump of the value it read;
            // the raw text must be csv's, so look it up in the document's text.
            const std::string expected = fields[c].empty() ? "null" : value.is_string() ? "\"" + fields[c] + "\"" : fields[c];
            EXPECT_NE(std::string::npos, json.out.find("\"" + keys[c] + "\":" + expected)) << keys[c];
            if (!fields[c].empty() && value.is_number()) {
                EXPECT_EQ(numberOf(fields[c]), value.get<double>()) << keys[c];
            }
        }
    }
    // Whole numbers are written without ".0".
    EXPECT_NE(std::string::npos, json.out.find("\"voltage_V\":120,"));
    EXPECT_NE(std::string::npos, json.out.find("\"awg\":21,"));
    EXPECT_EQ(std::string::npos, json.out.find(".0,"));
}

// The inputs, each under its own key and in its order: a stock core with its
// material and wire, a core typed by hand with a saturation flux given, and a
// material whose figure at 100 C is not on record; a wound design carries the
// air and the core loss its verdicts were judged by. The figures are the
// rows of data/toroid_cores.csv, core_materials.csv and magnet_wire.csv.
TEST(JsonWriter, EachInputUnderItsOwnKey) {
    using Json = nlohmann::ordered_json;
    const EffectiveParameters t107 = effectiveParameters(107, 65, 25);
    const EffectiveParameters t41 = effectiveParameters(40.77, 23.3, 15.4);
    struct Case {
        std::vector<std::string> args;
        Json inputs;
    };
    const Case cases[] = {
        {{"-V", "120", "-I", "1.2", "-f", "60", "--core=T107/65/25-3C94", "-g0", "--awg=21", "--max-fill=35"},
         {{"voltage_V", 120}, {"current_A", 1.2}, {"frequency_Hz", 60},
          {"outside_in", 107 / 25.4}, {"inside_in", 65 / 25.4}, {"area_in2", (107.0 - 65) / 2 * 25 / 645.16},
          {"permeability", 2300}, {"permeability_basis", "material"}, {"height_in", 25 / 25.4},
          {"core", {{"part_number", "T107/65/25-3C94"}, {"maker", "Ferroxcube"}, {"material", "3C94"},
                    {"outside_mm", 107}, {"inside_mm", 65}, {"height_mm", 25}, {"Ae_mm2", t107.AeMm2},
                    {"le_mm", t107.leMm}, {"Ve_mm3", t107.VeMm3}, {"window_mm2", t107.windowMm2}, {"stock_on_record", true}}},
          {"material", {{"name", "3C94"}, {"maker", "Ferroxcube"}, {"family", "ferrite"},
                        {"initial_permeability", 2300}, {"bsat_25C_T", 0.47}, {"bsat_100C_T", 0.38}}},
          {"bsat_gauss", 10000 * 0.38}, {"bsat_basis", "100 C"},
          {"wire", {{"awg", 21}, {"insulation", "heavy"}, {"bare_in", 0.724 / 25.4}, {"diameter_in", 0.787 / 25.4},
                    {"diameter_basis", "nominal"}}},
          {"max_fill_percent", 35}, {"ambient_C", 40}, {"max_rise_C", 50}, {"core_loss_source", "material fit"},
          {"core_volume_cm3", t107.VeMm3 / 1000}, {"core_volume_basis", "Ve"}}},
        {exampleWith({"-g0", "--height=1.5", "--bsat=1.2T", "--wire=0.5mm", "--ambient=25", "--max-rise=30",
                      "--core-loss-density=200"}),
         {{"voltage_V", 120}, {"current_A", 1.2}, {"frequency_Hz", 60}, {"outside_in", 4}, {"inside_in", 2},
          {"area_in2", 1}, {"permeability", 2000}, {"permeability_basis", "typed"}, {"height_in", 1.5}, {"bsat_gauss", 12000}, {"bsat_basis", "given"},
          {"wire", {{"iec_mm", 0.5}, {"insulation", "heavy"}, {"bare_in", 0.5 / 25.4}, {"diameter_in", 0.566 / 25.4},
                    {"diameter_basis", "maximum"}}},
          {"max_fill_percent", 40}, {"ambient_C", 25}, {"max_rise_C", 30}, {"core_loss_source", "given"},
          {"core_loss_density_W_m3", 200000}, {"core_volume_cm3", PI * 3 * 1 * 16.387064},
          {"core_volume_basis", "PI D A"}}},
        {{"-V", "120", "-I", "1.2", "-f", "60", "--core=0077083A7", "-g0", "-u", "60"},
         {{"voltage_V", 120}, {"current_A", 1.2}, {"frequency_Hz", 60},
          {"outside_in", 40.77 / 25.4}, {"inside_in", 23.3 / 25.4}, {"area_in2", (40.77 - 23.3) / 2 * 15.4 / 645.16},
          {"permeability", 60}, {"permeability_basis", "typed"}, {"height_in", 15.4 / 25.4},
          {"core", {{"part_number", "0077083A7"}, {"maker", "Magnetics"}, {"material", "Kool M\xc2\xb5 60"},
                    {"outside_mm", 40.77}, {"inside_mm", 23.3}, {"height_mm", 15.4}, {"Ae_mm2", t41.AeMm2},
                    {"le_mm", t41.leMm}, {"Ve_mm3", t41.VeMm3}, {"window_mm2", t41.windowMm2}, {"stock_on_record", true}}},
          {"material", {{"name", "Kool M\xc2\xb5 60"}, {"maker", "Magnetics"}, {"family", "alloy_powder"},
                        {"initial_permeability", 60}, {"bsat_25C_T", 1.05}, {"bsat_100C_T", nullptr}}},
          {"bsat_gauss", 10000 * 1.05}, {"bsat_basis", "25 C"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--format=json");
        const Outcome r = run(args);
        ASSERT_EQ(0, r.status) << r.err;
        EXPECT_EQ(c.inputs, Json::parse(r.out).at("inputs")) << r.out;
    }
}

}  // namespace
}  // namespace ballast
