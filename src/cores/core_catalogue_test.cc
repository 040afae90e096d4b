/*
 * Checks the built-in catalogue against known rows of its data files. It covers field values, part
 * numbers typed in other forms, the layout of everyCore() as stock toroids followed by iron-powder
 * sizes, and the order of nearest-part suggestions.
 */
#include "cores/core_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ballast {
namespace {

TEST(CoreCatalogue, RowsAsTheFileGivesThem) {
    // Magnetics,0077083A7,Kool Mµ 60,T 41/23/15,40.77,23.3,15.4,,,,,,,epoxy coated,...,https://...0077083A7.pdf
    const CatalogueCore* powder = findCore("0077083A7");
    ASSERT_NE(nullptr, powder);
    EXPECT_EQ("Magnetics", powder->maker);
    EXPECT_EQ("0077083A7", powder->partNumber);
    EXPECT_EQ("Kool M\u00B5 60", powder->material);
    EXPECT_EQ("T 41/23/15", powder->shape);
    EXPECT_EQ("epoxy coated", powder->coating);
    EXPECT_EQ(40.77, powder->outsideMm);
    EXPECT_EQ(23.3, powder->insideMm);
    EXPECT_EQ(15.4, powder->heightMm);
    EXPECT_EQ(findMaterial("Kool M\u00B5 60"), powder->coreMaterial);
    EXPECT_EQ("https://www.mag-inc.com/Media/Magnetics/Datasheets/0077083A7.pdf", powder->datasheetUrl);

    // TDK,B64290L0022X830,N30,T 41.8/26.2/12.5,41.8,26.2,12.5,,,,,,,epoxy coated,...
    const CatalogueCore* ferrite = findCore("B64290L0022X830");
    ASSERT_NE(nullptr, ferrite);
    EXPECT_EQ("TDK", ferrite->maker);
    EXPECT_EQ("N30", ferrite->material);
    EXPECT_EQ(41.8, ferrite->outsideMm);
    EXPECT_EQ(26.2, ferrite->insideMm);
    EXPECT_EQ(12.5, ferrite->heightMm);
    EXPECT_EQ(findMaterial("N30"), ferrite->coreMaterial);
}

// Typed forms differ in case, spaces, dashes, dots, slashes or a trailing slash. An underscore, a
// dropped character, an unknown size or a mix with no curve must find nothing.
TEST(CoreCatalogue, PartNumbersAsAUserTypesThem) {
    const struct {
        const char* typed;
        const char* found;  // nullptr: none
    } cases[] = {
        {"B64290L0022X830", "B64290L0022X830"},
        {"b64290l0022x830", "B64290L0022X830"},
        {"B64290-L0022-X830", "B64290L0022X830"},
        {"b64290 l0022.x830", "B64290L0022X830"},
        {"tx10/6/4 3e6", "TX10/6/4-3E6"},
        {"t107-65-25-3c94", "T107/65/25-3C94"},  // a slash is ignored as a dash is
        {"B64290L0022X830/", "B64290L0022X830"},
        {"T131-40", "T131-40"},                  // an iron-powder size in a mix
        {"t131 40", "T131-40"},
        {"T50-2", "T50-2"},
        {"B64290L0022X83", nullptr},
        {"T132-40", nullptr},                    // no such size
        {"T131-3", nullptr},                     // no curve for mix 3
        {"B64290_L0022_X830", nullptr},
        {"", nullptr},
    };
    // A null `found` expects no match; otherwise the stored part number, not the typed one, must
    // equal it.
    for (const auto& c : cases) {
        const CatalogueCore* core = findCore(c.typed);
        if (c.found == nullptr) {
            EXPECT_EQ(nullptr, core) << c.typed;
        } else {
            ASSERT_NE(nullptr, core) << c.typed;
            EXPECT_EQ(c.found, core->partNumber) << c.typed;
        }
    }
    // Every part number finds its own row; every row's material is its own.
    for (const CatalogueCore& core : everyCore()) {
        // findCore returns the first match, so getting each core's own address back shows that no
        // two cores in everyCore() share a part-number key.
        EXPECT_EQ(&core, findCore(core.partNumber));
        ASSERT_NE(nullptr, core.coreMaterial) << core.partNumber;
        // The row's material text must be the name of the material its pointer resolves to.
        EXPECT_EQ(core.material, core.coreMaterial->name) << core.partNumber;
    }
    // 619 is the number of stock-toroid rows, and every later index check in this file builds on
    // it.
    EXPECT_EQ(619u, catalogueCores().size());
}

TEST(CoreCatalogue, IronPowderSizesInEachMixWithACurveAfterTheStockToroids) {
    // 13 sizes in iron_powder_sizes.csv, 6 mixes in powder_permeability.csv.
    ASSERT_EQ(78u, ironPowderCores().size());
    ASSERT_EQ(619u + 78u, everyCore().size());
    // The stock toroids open everyCore(), and the iron-powder cores start right after them at
    // index 619, with no gap.
    EXPECT_EQ(catalogueCores().data(), everyCore().data());
    EXPECT_EQ(&everyCore()[619], ironPowderCores().data());
    for (const CatalogueCore& core : catalogueCores()) EXPECT_FALSE(core.stockNotOnRecord) << core.partNumber;
    for (const CatalogueCore& core : ironPowderCores()) {
        EXPECT_TRUE(core.stockNotOnRecord) << core.partNumber;
        EXPECT_EQ(MaterialFamily::IronPowder, core.coreMaterial->family) << core.partNumber;
        // A size in a mix is named as the size followed by the mix, so "T131-40" ends with its
        // material "-40".
        EXPECT_TRUE(core.partNumber.ends_with(core.material)) << core.partNumber;
    }
    // Sizes in the file's order, each in the mixes in the curves' order.
    EXPECT_EQ("T50-2", ironPowderCores()[0].partNumber);
    // With 6 mixes per size, index 5 is the last mix of the first size and index 6 the first mix
    // of the second; 77 is the last mix of the last size.
    EXPECT_EQ("T50-8", ironPowderCores()[1].partNumber);
    EXPECT_EQ("T50-52", ironPowderCores()[5].partNumber);
    EXPECT_EQ("T68-2", ironPowderCores()[6].partNumber);
    EXPECT_EQ("T400-52", ironPowderCores()[77].partNumber);

    // T131,33.02,16.26,11.1,T 33/16.3/11.1,...  and -40 of core_materials.csv
    const CatalogueCore* core = findCore("T131-40");
    // A generated size takes its dimensions and shape from the sizes file, and it has no coating
    // and no datasheet.
    ASSERT_NE(nullptr, core);
    EXPECT_EQ("Micrometals", core->maker);
    EXPECT_EQ("-40", core->material);
    EXPECT_EQ("T 33/16.3/11.1", core->shape);
    EXPECT_EQ("", core->coating);
    EXPECT_EQ(33.02, core->outsideMm);
    EXPECT_EQ(16.26, core->insideMm);
    EXPECT_EQ(11.1, core->heightMm);
    EXPECT_EQ(findMaterial("-40"), core->coreMaterial);
    EXPECT_EQ("", core->datasheetUrl);
}

TEST(CoreCatalogue, NearestPartNumbersNearestFirstTiesInFileOrder) {
    const struct {
        const char* typed;
        std::size_t count;
        std::vector<std::string_view> parts;
    } cases[] = {
        {"0077083A8", 3, {"0077083A7", "0076083A7", "0079083A7"}},
        {"b64290-l0022-x831", 1, {"B64290L0022X830"}},
        {"TX10/6/4-3E5", 2, {"TX10/6/4-3E6", "TX10/6/4-3C90"}},
        // An unknown size, and a size in a mix with no curve: the sizes in their mixes are near.
        {"T132-40", 3, {"T130-40", "T131-40", "T106-40"}},
        {"T131-3", 3, {"T131-2", "T131-8", "T130-2"}},
    };
    // "T132-40" folds to T13240, which is one substitution from both T13040 and T13140. The tie
    // keeps file order, so T130-40 comes before T131-40.
    for (const auto& c : cases) {
        std::vector<std::string_view> parts;
        for (const CatalogueCore* core : nearestCores(c.typed, c.count)) parts.push_back(core->partNumber);
        EXPECT_EQ(c.parts, parts) << c.typed;
    }
}

}  // namespace
}  // namespace ballast
