// One's own cores and materials on the command line: the files of
// tests/fixtures (a core and its material, made by a maker whose name holds a
// comma) listed, marked as the user's, found by --core and searched; a bad
// file refused before anything is written, with exit status 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "program_run.h"

namespace ballast::testing {
namespace {

// The cores' file first: the materials' are read before it whatever the order.
const std::vector<std::string> kOwn = {"--catalogue=" BALLAST_SOURCE_DIR "/tests/fixtures/own_cores.csv",
                                       "--catalogue", BALLAST_SOURCE_DIR "/tests/fixtures/own_materials.csv"};

ProgramRun runWith(std::vector<std::string> args, const std::vector<std::string>& catalogue = kOwn) {
    TempFolder folder;
    ProgramSetup setup;
    setup.args = catalogue;
    setup.args.insert(setup.args.end(), args.begin(), args.end());
    return runProgram(setup, folder.path);
}

TEST(UserCatalogueProgram, OwnEntriesAreListedMarkedFoundAndSearched) {
    const ProgramRun cores = runWith({"--list-cores=acme", "--format=csv"});
    EXPECT_EQ(0, cores.exitStatus) << cores.err;
    EXPECT_EQ("part_number,maker,material,outside_mm,inside_mm,height_mm,window_mm2,Ae_mm2,le_mm,Ve_mm3,"
              "stock_on_record,user\n",
              cores.out.substr(0, cores.out.find('\n') + 1));
    const std::string row = "ACME-107/65/25,\"Acme, Ltd\",Bench ferrite,107,65,25,";
    EXPECT_EQ(row, cores.out.substr(cores.out.find('\n') + 1, row.size()));
    EXPECT_EQ(",true,true\n", cores.out.substr(cores.out.size() - 11));  // stock_on_record, user
    EXPECT_EQ(2, std::count(cores.out.begin(), cores.out.end(), '\n'));

    const nlohmann::json materials =
        nlohmann::json::parse(runWith({"--list-materials=bench", "--format=json"}).out).at("materials");
    ASSERT_EQ(1u, materials.size());
    EXPECT_EQ("Acme, Ltd", materials[0].at("maker"));
    EXPECT_EQ(2300, materials[0].at("initial_permeability"));
    EXPECT_EQ(true, materials[0].at("user"));

    const ProgramRun rows = runWith({"-V", "120", "-I", "1.2", "-f", "60", "--core=acme 107-65-25", "-g", "1mm"});
    EXPECT_EQ(0, rows.exitStatus) << rows.err;
    EXPECT_NE(std::string::npos, rows.out.find("ACME-107/65/25 (Acme, Ltd, Bench ferrite)")) << rows.out;
    EXPECT_NE(std::string::npos, rows.out.find("Bench ferrite (Acme, Ltd, ferrite)")) << rows.out;

    // No built-in maker holds "acme": the search finds the core only with its file.
    const std::vector<std::string> search = {"--search", "-V", "120", "-I", "1.2", "-f", "60", "--maker=acme",
                                             "--format=csv"};
    const ProgramRun found = runWith(search);
    EXPECT_EQ(0, found.exitStatus) << found.err;
    EXPECT_NE(std::string::npos, found.out.find("\nACME-107/65/25,")) << found.out;
    EXPECT_EQ(1, runWith(search, {}).exitStatus);
}

TEST(UserCatalogueProgram, ABadFileStopsTheProgramWithStatusTwo) {
    TempFolder folder;
    const std::string bad = folder.path + "/bad.csv";
    std::ofstream(bad) << "maker,part_number,material,outside_mm,inside_mm,height_mm\n"
                          "Acme,ACME-1,3C94,20,10,5\n"
                          "Acme,ACME-2,3C94,20,20,5\n";
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {bad, bad + ":3: inside_mm 20 is not below outside_mm 20"},
        {folder.path + "/none.csv", folder.path + "/none.csv: cannot be read: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The good row of the bad file is not listed: nothing is written at all.
        const ProgramRun run = runWith({"--list-cores=acme", "--format=csv"}, {"--catalogue=" + c.file});
        EXPECT_EQ(2, run.exitStatus);
        EXPECT_EQ("", run.out);
        EXPECT_EQ("ballast: " + c.message + "\nTry 'ballast --help' for more information.\n", run.err);
    }
}

}  // namespace
}  // namespace ballast::testing
