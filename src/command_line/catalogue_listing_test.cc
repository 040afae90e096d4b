/*
 * Tests the listings through the program itself: run() takes arguments and returns the status and
 * output. They check the csv header and one core's figures against closed forms for a ring, and
 * the stock-not-on-record flag and footnote in every format. They also check missing figures as
 * empty csv fields and json nulls, nameHoldsText's matching of case and mu signs, and that an
 * empty result exits 0. Finally, the table's columns must stay apart and fit in 80 columns.
 */
#include "command_line/catalogue_listing.h"
#include "cores/name_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "command_line/table_cells.h"
#include "command_line_run.h"

namespace ballast {
namespace {

using namespace ballast::testing;

TEST(CatalogueListing, ACoreWithItsRowsFiguresAndItsEffectiveParameters) {
    // 0077083A7 in data/toroid_cores.csv: Magnetics, Kool Mu 60, 40.77 / 23.3 / 15.4 mm.
    const Outcome csv = run({"--list-cores=0077083a7", "--format=csv"});
    EXPECT_EQ(0, csv.status);
    const std::vector<std::string> lines = csvLines(csv.out);
    // Exactly the header and one matching row.
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("part_number,maker,material,outside_mm,inside_mm,height_mm,window_mm2,Ae_mm2,le_mm,Ve_mm3,stock_on_record,"
              "user",
              lines[0]);
    // Splitting on commas works because no text in this row holds one.
    const std::vector<std::string> f = split(lines[1], ',');
    ASSERT_EQ(12u, f.size());
    EXPECT_EQ("true", f[10]);
    EXPECT_EQ("false", f[11]);  // built in
    EXPECT_EQ("0077083A7", f[0]);
    EXPECT_EQ("Magnetics", f[1]);
    EXPECT_EQ("Kool M\xc2\xb5 60", f[2]);
    EXPECT_EQ(40.77, numberOf(f[3]));
    EXPECT_EQ(23.3, numberOf(f[4]));
    EXPECT_EQ(15.4, numberOf(f[5]));
    // The window pi ID^2 / 4; le and Ae by their closed forms for a ring.
    EXPECT_NEAR(3.14159265358979 * 23.3 * 23.3 / 4, numberOf(f[6]), 1e-9);
    EXPECT_NEAR(15.4 * std::log(40.77 / 23.3) * std::log(40.77 / 23.3) / (2 / 23.3 - 2 / 40.77), numberOf(f[7]), 1e-9);
    EXPECT_NEAR(2 * 3.14159265358979 * std::log(40.77 / 23.3) / (2 / 23.3 - 2 / 40.77), numberOf(f[8]), 1e-9);
    // Ve is checked against the listed Ae·le, with a looser tolerance for the product of two
    // rounded texts.
    EXPECT_NEAR(numberOf(f[7]) * numberOf(f[8]), numberOf(f[9]), 1e-6);
}

// An iron-powder size in a mix is a core of its own, its stock not on
// record, which every format says.
TEST(CatalogueListing, ASizeInAMixSaysItsStockIsNotOnRecord) {
    // A space in place of the dash still finds T131-40.
    const Outcome csv = run({"--list-cores=t131 40", "--format=csv"});
    const std::vector<std::string> lines = csvLines(csv.out);
    ASSERT_EQ(2u, lines.size());
    // The first comma at or after index 38 ends "11.1" at index 40, so the six given fields are
    // compared and the computed ones are not.
    EXPECT_EQ("T131-40,Micrometals,-40,33.02,16.26,11.1", lines[1].substr(0, lines[1].find(",", 38)));
    EXPECT_EQ("false", split(lines[1], ',')[10]);
    const Outcome table = run({"--list-cores=T131-40"});
    EXPECT_NE(std::string::npos, table.out.find("\nA size in a mix (such as T131-40): whether the maker stocks it is not on "
                                                "record.\n"));
    // A stocked core gets no footnote.
    EXPECT_EQ(std::string::npos, run({"--list-cores=T107/65"}).out.find("not on record"));
    EXPECT_EQ(false, nlohmann::json::parse(run({"--list-cores=T131-40", "--format=json"}).out)["cores"][0]["stock_on_record"]);
}

TEST(CatalogueListing, AMaterialWithWhatIsNotOnRecordLeftEmpty) {
    // A text starting with '-' is taken as the option's value.
    const Outcome csv = run({"--list-materials=-26", "--format=csv"});
    const std::vector<std::string> lines = csvLines(csv.out);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("material,maker,family,initial_permeability,bsat_25C_T,bsat_100C_T,loss_model,loss_f_min_hz,loss_f_max_hz,"
              "user",
              lines[0]);
    // The empty fields are Bsat at 100 °C and both loss-fit frequencies, which are not on record
    // for this material.
    EXPECT_EQ("-26,Micrometals,iron_powder,75,1.8529,,micrometals,,,false", lines[1]);
    const Outcome json = run({"--list-materials=N87", "--format=json"});
    const nlohmann::json document = nlohmann::json::parse(json.out);
    ASSERT_EQ(1u, document.at("materials").size());
    const nlohmann::json& n87 = document.at("materials")[0];
    EXPECT_EQ(2200, n87.at("initial_permeability").get<double>());
    EXPECT_EQ(0.49, n87.at("bsat_25C_T").get<double>());
    EXPECT_EQ(0.39, n87.at("bsat_100C_T").get<double>());
    // A material with no loss model is null in json.
    EXPECT_TRUE(n87.at("loss_model").is_null());
}

TEST(CatalogueListing, TextMatchesPartMakerOrMaterialAnyCaseAndMuAsU) {
    const Outcome mu = run({"--list-materials=kool mu hf", "--format=csv"});
    EXPECT_EQ(4u, csvLines(mu.out).size());  // the header and Kool Mu Hf 26, 40 and 60
    const struct {
        const char* field;
        const char* text;
        bool holds;
    } cases[] = {
        {"Kool M\xc2\xb5 60", "mu 6", true},
        {"Kool M\xc2\xb5 60", "kool u 60", true},  // u alone, as --material takes it
        {"Kool M\xc2\xb5 60", "KOOL M\xc2\xb5", true},
        {"Kool M\xc2\xb5 60", "kool m", true},
        {"Kool M\xc2\xb5 60", "kool \xc2\xb5", true},
        {"Kool M\xc2\xb5 60", "kool m\xce\xbc 6", true},  // the Greek letter mu, as some catalogues print it
        {"Kool M\xc2\xb5 H\xc6\x92 60", "hf 60", true},
        {"Kool M\xc2\xb5 H\xc6\x92 60", "u hf", true},
        {"Kool M\xc2\xb5 Ultra 26", "u ultra", true},
        {"XFlux 26", "flux", true},
        {"Kool M\xc2\xb5 60", "kool mm", false},
        {"Kool M\xc2\xb5 60", "kool uu", false},
        {"Ferroxcube", "mu", false},
        {"Kool M\xc2\xb5 60", "mu 61", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.holds, nameHoldsText(c.field, c.text)) << c.field << " / " << c.text;
    // The header and Kool Mµ 60 alone.
    EXPECT_EQ(2u, csvLines(run({"--list-materials=kool u 60", "--format=csv"}).out).size());
    const Outcome tdk = run({"--list-cores=tdk", "--format=csv"});
    for (std::size_t i = 1; i < csvLines(tdk.out).size(); ++i) EXPECT_EQ("TDK", split(csvLines(tdk.out)[i], ',')[1]);
    // Counts the header plus each TDK row; they change if the core data changes.
    EXPECT_EQ(142u, csvLines(tdk.out).size());  // 141 TDK parts
    // The header plus 619 stock cores plus 78 iron-powder sizes in mixes.
    EXPECT_EQ(698u, csvLines(run({"--list-cores", "--format=csv"}).out).size());  // 619 stock, 78 T sizes in mixes
}

TEST(CatalogueListing, NothingMatchingIsAnEmptyListAndExitZero) {
    const Outcome table = run({"--list-cores=no such part"});
    EXPECT_EQ(0, table.status);
    // A table with no match prints only its heading line.
    EXPECT_EQ(1u, std::count(table.out.begin(), table.out.end(), '\n'));  // the heading alone
    const Outcome json = run({"--list-materials=no such material", "--format=json"});
    EXPECT_EQ(0, json.status);
    EXPECT_EQ("{\"materials\":[]}\n", json.out);
    const Outcome cores = run({"--list-cores=no such part", "--format=json"});
    EXPECT_EQ(0, cores.status);
    EXPECT_EQ(0u, nlohmann::json::parse(cores.out).at("cores").size());
    // csv keeps its header line, so a reader still finds the columns.
    const Outcome csv = run({"--list-materials=no such material", "--format=csv"});
    EXPECT_EQ(0, csv.status);
    EXPECT_EQ("material,maker,family,initial_permeability,bsat_25C_T,bsat_100C_T,loss_model,loss_f_min_hz,"
              "loss_f_max_hz,user\n",
              csv.out);
}

TEST(CatalogueListing, TheTablesColumnsStandApartWhateverTheName) {
    const Outcome table = run({"--list-materials"});
    std::istringstream lines(table.out);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // Nine columns; a name's spaces aside, every figure or "-" stands apart.
        EXPECT_EQ(std::string::npos, line.find("0s")) << line;  // a figure run into "steinmetz"
        EXPECT_EQ(std::string::npos, line.find("-s")) << line;
        EXPECT_EQ(std::string::npos, line.find("-m")) << line;
    }
}

TEST(CatalogueListing, TheTablesOfTheWholeCatalogueFitIn80Columns) {
    for (const char* listing : {"--list-cores", "--list-materials"}) {
        const Outcome table = run({listing});
        EXPECT_EQ(0, table.status);
        std::istringstream lines(table.out);
        // Every line, heading and footnote included, must fit in 80 display columns.
        for (std::string line; std::getline(lines, line);) EXPECT_LE(displayWidth(line), 80u) << listing << ": " << line;
    }
}

}  // namespace
}  // namespace ballast
