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
        {"B64290L0022X83", nullptr},
        {"B64290L0022X830/", nullptr},
        {"B64290_L0022_X830", nullptr},
        {"", nullptr},
    };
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
    for (const CatalogueCore& core : catalogueCores()) {
        EXPECT_EQ(&core, findCore(core.partNumber));
        ASSERT_NE(nullptr, core.coreMaterial) << core.partNumber;
        EXPECT_EQ(core.material, core.coreMaterial->name) << core.partNumber;
    }
    EXPECT_EQ(619u, catalogueCores().size());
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
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> parts;
        for (const CatalogueCore* core : nearestCores(c.typed, c.count)) parts.push_back(core->partNumber);
        EXPECT_EQ(c.parts, parts) << c.typed;
    }
}

}  // namespace
}  // namespace ballast
