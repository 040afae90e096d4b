/*
 * Tests loadUserCatalogues by writing CSV files into a temporary folder and checking what the
 * catalogue lookups serve afterwards. A good pair of files adds one core and one material after
 * the built-in entries, the lookups find them by loose keys, and an empty list of paths brings
 * back the built-in tables alone. A table of bad inputs checks each refusal's exact message, which
 * starts with the file's full path, and that nothing at all is loaded after it. Loading replaces
 * state the whole process shares, so each test ends by loading no files.
 */
#include "cores/user_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cores/built_in_tables.h"
#include "cores/core_catalogue.h"
#include "cores/core_materials.h"
#include "program_run.h"

namespace ballast {
namespace {

using testing::TempFolder;

// A material and a core of one's own; the material's figures are those of
// 3C94's row in data/core_materials.csv, the core's size that of T107/65/25.
const std::string kMaterialHeader =
    "material,maker,family,initial_permeability,bsat_25C_T,bsat_100C_T,density_kg_m3,loss_model,loss_k,loss_alpha,"
    "loss_beta,loss_a,loss_b,loss_c,loss_d,loss_f_min_hz,loss_f_max_hz";
// The maker is quoted because it holds a comma, and loss_a to loss_d are left empty, which a
// steinmetz row accepts.
const std::string kMaterial = "Bench ferrite,\"Acme, Ltd\",ferrite,2300,0.47,0.38,4800,steinmetz,2.06845,1.45877,"
                              "2.94996,,,,,1,150000";
// Only the columns a core cannot do without; shape, tolerances, coating, mas_name and
// datasheet_url are left out, as the loader allows.
const std::string kCoreHeader = "maker,part_number,material,outside_mm,inside_mm,height_mm";
// The material is named in its own spelling, so it resolves only when the file of kMaterial is
// loaded in the same call.
const std::string kCore = "\"Acme, Ltd\",ACME-107,Bench ferrite,107,65,25";

// A file's name, relative to the temporary folder, and its lines, each written with a '\n' after
// it.
struct File {
    std::string name;
    std::vector<std::string> lines;
};

// The files written into `folder`, their paths in order.
std::vector<std::string> written(const TempFolder& folder, const std::vector<File>& files) {
    std::vector<std::string> paths;
    for (const File& file : files) {
        // The paths keep the order of `files`; the loader still reads materials before cores.
        paths.push_back(folder.path + "/" + file.name);
        // Binary mode writes each '\n' as it is, and the stream is closed at the end of each pass,
        // so every file is complete before the loader opens it.
        std::ofstream stream(paths.back(), std::ios::binary);
        for (const std::string& line : file.lines) stream << line << '\n';
    }
    return paths;
}

TEST(UserCatalogue, OwnCoresAndMaterialsAfterTheBuiltInOnes) {
    TempFolder folder;
    // The cores' file first: the materials' are read before it all the same.
    const std::vector<std::string> paths =
        written(folder, {{"cores.csv", {"# mine", kCoreHeader, kCore}}, {"materials.csv", {kMaterialHeader, kMaterial}}});
    // ASSERT, since every later check reads the entries this load adds.
    ASSERT_EQ("", loadUserCatalogues(paths));

    // Exactly one core and one material are appended to the built-in ones.
    ASSERT_EQ(builtInCores().size() + 1, everyCore().size());
    ASSERT_EQ(builtInMaterials().size() + 1, coreMaterials().size());
    // The user's entries come after the built-in ones, so back() is the core just loaded.
    const CatalogueCore& core = everyCore().back();
    // "acme 107" finds "ACME-107": the key ignores case and the separator.
    EXPECT_EQ(&core, findCore("acme 107"));
    EXPECT_TRUE(core.userCatalogue);
    EXPECT_EQ("Acme, Ltd", core.maker);
    EXPECT_EQ("ACME-107", core.partNumber);
    EXPECT_EQ("Bench ferrite", core.material);
    EXPECT_EQ(107, core.outsideMm);
    EXPECT_EQ(65, core.insideMm);
    EXPECT_EQ(25, core.heightMm);
    // Columns left out give an empty coating and stockNotOnRecord false.
    EXPECT_EQ("", core.coating);
    EXPECT_FALSE(core.stockNotOnRecord);

    const CoreMaterial& material = coreMaterials().back();
    EXPECT_EQ(&material, findMaterial("bench ferrite"));
    // The core's material pointer is resolved across files to the loaded material, not to a copy.
    EXPECT_EQ(&material, core.coreMaterial);
    EXPECT_TRUE(material.userCatalogue);
    EXPECT_EQ(MaterialFamily::Ferrite, material.family);
    EXPECT_EQ(2300, material.initialPermeability);
    EXPECT_EQ(0.38, material.bsat100T);
    EXPECT_EQ(LossModel::Steinmetz, material.lossModel);
    EXPECT_EQ(2.06845, material.lossK);
    EXPECT_EQ(150000, material.lossFMaxHz);

    // The built-in entries are as they were, each core in the material the lookups find.
    const CatalogueCore* builtIn = findCore("0077083A7");
    ASSERT_NE(nullptr, builtIn);
    EXPECT_FALSE(builtIn->userCatalogue);
    EXPECT_EQ(findMaterial("Kool Mu 60"), builtIn->coreMaterial);
    // catalogueCores and ironPowderCores keep their built-in counts after the load, so the user's
    // core is in neither.
    EXPECT_EQ(builtInStockCount(), catalogueCores().size());
    EXPECT_EQ(builtInCores().size() - builtInStockCount(), ironPowderCores().size());

    // No files: the built-in tables alone again.
    ASSERT_EQ("", loadUserCatalogues({}));
    EXPECT_EQ(nullptr, findCore("ACME-107"));
    EXPECT_EQ(builtInMaterials().size(), coreMaterials().size());
}

// A bad file stops the load at its row, and nothing of any file is loaded:
// each case's good rows come before its bad one.
TEST(UserCatalogue, ABadRowIsRefusedWithItsFileAndLineAndNothingIsLoaded) {
    const std::string m = "Bench ferrite,\"Acme, Ltd\",ferrite,2300,0.47,0.38,4800,";
    // A core row up to its sizes; each case then supplies outside_mm, inside_mm and height_mm.
    const std::string c = "\"Acme, Ltd\",ACME-2,Bench ferrite,";
    const struct {
        std::vector<File> files;
        // A message citing another file writes FOLDER where that file's folder path goes.
        std::string problem;  // after the folder's path and "/"
    } cases[] = {
        {{{"c.csv", {"# mine", "maker,part_number,material,outside_mm,inside_mm", "a,b,3C94,10,5"}}},
         "c.csv:2: the header has no column height_mm"},
        {{{"c.csv", {kCoreHeader + ",outside_mn_mm", kCore + ",1"}}},
         "c.csv:1: column \"outside_mn_mm\" is not one of data/'s table of cores"},
        {{{"c.csv", {"maker,material,outside_mm", "a,3C94,1"}}},
         "c.csv:1: the header is neither of cores (no part_number) nor of materials (no family), as in data/"},
        {{{"m.csv", {kMaterialHeader, kMaterial}}, {"c.csv", {kCoreHeader, kCore, c + "10x7,5,3"}}},
         "c.csv:3: outside_mm \"10x7\" is not a finite decimal number"},
        {{{"m.csv", {kMaterialHeader, kMaterial}}, {"c.csv", {kCoreHeader, kCore, c + "10,10,3"}}},
         "c.csv:3: inside_mm 10 is not below outside_mm 10"},
        {{{"m.csv", {kMaterialHeader, kMaterial}}, {"c.csv", {kCoreHeader, kCore, c + "10,5,-3"}}},
         "c.csv:3: height_mm \"-3\" is not positive"},
        {{{"m.csv", {kMaterialHeader, kMaterial}}, {"c.csv", {kCoreHeader, kCore, c + "10,5"}}},
         "c.csv:3: 6 fields expected, 5 found"},
        {{{"m.csv", {kMaterialHeader, kMaterial}}, {"c.csv", {kCoreHeader, kCore, "a,t107-65-25-3c94,3C94,1,0.5,1"}}},
         "c.csv:3: part number \"t107-65-25-3c94\" repeats \"T107/65/25-3C94\" of the built-in table"},
        {{{"m.csv", {kMaterialHeader, kMaterial}}, {"c.csv", {kCoreHeader, kCore, "a,acme.107,3C94,1,0.5,1"}}},
         "c.csv:3: part number \"acme.107\" repeats \"ACME-107\" of line 2"},
        {{{"m.csv", {kMaterialHeader, kMaterial}}, {"c.csv", {kCoreHeader, kCore}}, {"d.csv", {kCoreHeader, kCore}}},
         "d.csv:2: part number \"ACME-107\" repeats \"ACME-107\" of FOLDER/c.csv line 2"},
        {{{"m.csv", {kMaterialHeader, kMaterial}}, {"c.csv", {kCoreHeader, kCore, "a,ACME-3,Nothing,10,5,3"}}},
         "c.csv:3: material \"Nothing\" is neither built in nor in a --catalogue file of materials"},
        {{{"c.csv", {kCoreHeader, kCore}}}, "c.csv:2: material \"Bench ferrite\" is neither built in nor in a "
                                            "--catalogue file of materials"},
        {{{"m.csv", {kMaterialHeader, kMaterial, "3c94,Acme,ferrite,1,,,,,,,,,,,,,"}}},
         "m.csv:3: material \"3c94\" repeats \"3C94\" of the built-in table"},
        {{{"m.csv", {kMaterialHeader, kMaterial, "Other,Acme,glass,1,,,,,,,,,,,,,"}}},
         "m.csv:3: family \"glass\" is not one of \"ferrite\", \"alloy_powder\", \"iron_powder\", \"silicon_steel\""},
        {{{"m.csv", {kMaterialHeader, kMaterial, "Other,Acme,ferrite,1,,,,steinmetz,1,1,,,,,,,"}}},
         "m.csv:3: loss_model steinmetz needs loss_beta"},
        {{{"m.csv", {kMaterialHeader, kMaterial, "Other,Acme,ferrite,1,,,,,,,,,,,,200,100"}}},
         "m.csv:3: loss_f_min_hz 200 is above loss_f_max_hz 100"},
        {{{"m.csv", {kMaterialHeader, kMaterial, "Other,Acme,ferrite,0,,,,,,,,,,,,,"}}},
         "m.csv:3: initial_permeability \"0\" is not positive"},
        {{{"m.csv", {kMaterialHeader, kMaterial, "\"Other,Acme,ferrite,1,,,,,,,,,,,,,"}}},
         "m.csv:3: a quoted field is not closed"},
        {{{"m.csv", {kMaterialHeader, kMaterial}}, {"missing/c.csv", {}}},
         "missing/c.csv: cannot be read: No such file or directory"},
        {{{"./", {}}}, "./: cannot be read: Is a directory"},
        // The message stays one line of printable text, whatever the file's name and cells.
        {{{"\xc3\xa9.csv", {kCoreHeader, "a,\"x\ny\",3C94,\"1\t\",2,3"}}},
         "??.csv:2: outside_mm \"1?\" is not a finite decimal number"},
        {{{"c.csv", {}}}, "c.csv:1: no header line"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.problem);
        // A fresh folder per case, so no file of one case is read by the next.
        TempFolder folder;
        std::vector<std::string> paths;
        for (const File& file : test.files) {
            // A name with '/' is not written: "missing/c.csv" is a file in a folder that does not
            // exist, "./" the folder itself, a directory.
            if (file.name.find('/') != std::string::npos) {
                paths.push_back(folder.path + "/" + file.name);  // not written
            } else {
                paths.push_back(written(folder, {file}).front());
            }
        }
        // Every message starts with the failing file's full path.
        std::string expected = folder.path + "/" + test.problem;
        if (const std::size_t at = expected.find("FOLDER"); at != std::string::npos) {
            // Six is the length of "FOLDER"; only the first one is replaced, as each case has at
            // most one.
            expected.replace(at, 6, folder.path);
        }
        EXPECT_EQ(expected, loadUserCatalogues(paths));
        // After a refusal nothing is loaded, not even the rows of files that came before the bad
        // one.
        EXPECT_EQ(builtInCores().size(), everyCore().size());
        EXPECT_EQ(builtInMaterials().size(), coreMaterials().size());
        EXPECT_EQ(nullptr, findMaterial("Bench ferrite"));
    }
    // Leaves the built-in tables alone for the tests that run after this one.
    loadUserCatalogues({});
}

}  // namespace
}  // namespace ballast
