/*
 * Checks the built-in materials against known rows of the data file. It covers which figures are
 * set and which are NaN, quoted sources, how typed names fold onto stored ones, the order of
 * nearest-name suggestions, and the words used for families and loss models.
 */
#include "cores/core_materials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ballast {
namespace {

// An empty cell in the data becomes NaN, so NaN is how these checks tell that a figure is unknown.
bool unknown(double figure) { return std::isnan(figure); }

TEST(CoreMaterials, RowsAsTheFileGivesThem) {
    // -26,Micrometals,iron_powder,75,1.8529,,7000,micrometals,,,,1e+09,1.1e+08,1.9e+06,1.9e-13,,,"Micrometals ..."
    const CoreMaterial* iron = findMaterial("-26");
    ASSERT_NE(nullptr, iron);
    EXPECT_EQ("Micrometals", iron->maker);
    EXPECT_EQ(MaterialFamily::IronPowder, iron->family);
    EXPECT_EQ(75, iron->initialPermeability);
    EXPECT_EQ(1.8529, iron->bsat25T);
    EXPECT_TRUE(unknown(iron->bsat100T));
    EXPECT_EQ(7000, iron->densityKgPerM3);
    EXPECT_EQ(LossModel::Micrometals, iron->lossModel);
    // The micrometals model fills a to d and leaves the Steinmetz k, alpha and beta empty. The
    // Steinmetz row below is the reverse.
    EXPECT_TRUE(unknown(iron->lossK) && unknown(iron->lossAlpha) && unknown(iron->lossBeta));
    EXPECT_EQ(1e9, iron->lossA);
    EXPECT_EQ(1.1e8, iron->lossB);
    EXPECT_EQ(1.9e6, iron->lossC);
    EXPECT_EQ(1.9e-13, iron->lossD);
    EXPECT_TRUE(unknown(iron->lossFMinHz) && unknown(iron->lossFMaxHz));
    // find returning 0 means the source starts with this text.
    EXPECT_EQ(0u, iron->source.find("Micrometals \"Curve Fit Formulas and Values\" (mmcurvefitcoefficientsall.xlsx,"));

    // 3C94,Ferroxcube,ferrite,2300,0.47,0.38,4800,steinmetz,2.06845,1.45877,2.94996,,,,,1,150000,"mu_i: ..."
    const CoreMaterial* ferrite = findMaterial("3C94");
    ASSERT_NE(nullptr, ferrite);
    EXPECT_EQ("Ferroxcube", ferrite->maker);
    EXPECT_EQ(MaterialFamily::Ferrite, ferrite->family);
    EXPECT_EQ(2300, ferrite->initialPermeability);
    EXPECT_EQ(0.47, ferrite->bsat25T);
    EXPECT_EQ(0.38, ferrite->bsat100T);
    EXPECT_EQ(4800, ferrite->densityKgPerM3);
    EXPECT_EQ(LossModel::Steinmetz, ferrite->lossModel);
    EXPECT_EQ(2.06845, ferrite->lossK);
    EXPECT_EQ(1.45877, ferrite->lossAlpha);
    EXPECT_EQ(2.94996, ferrite->lossBeta);
    EXPECT_TRUE(unknown(ferrite->lossA) && unknown(ferrite->lossB) && unknown(ferrite->lossC) &&
                unknown(ferrite->lossD));
    EXPECT_EQ(1, ferrite->lossFMinHz);
    EXPECT_EQ(150000, ferrite->lossFMaxHz);

    // A quoted source with commas and doubled quotes inside.
    const CoreMaterial* powder = findMaterial("Kool M\u00B5 60");
    ASSERT_NE(nullptr, powder);
    // Both texts hold commas, and the first holds quotes, so finding them shows the quoted field
    // was read whole and its doubled quotes were unescaped.
    EXPECT_NE(std::string_view::npos,
              powder->source.find("text: \"The 10,500 gauss saturation level of Kool Mu\" (catalogue table"));
    EXPECT_NE(std::string_view::npos, powder->source.find("section \"2. Core Loss Density\" row 36: a=44.3"));

    // 43,Fair-Rite,ferrite, and nothing else known.
    const CoreMaterial* unsourced = findMaterial("43");
    // A row with only name, maker and family: every figure is NaN and there is no loss model.
    ASSERT_NE(nullptr, unsourced);
    EXPECT_TRUE(unknown(unsourced->initialPermeability) && unknown(unsourced->bsat25T) &&
                unknown(unsourced->densityKgPerM3));
    EXPECT_EQ(LossModel::None, unsourced->lossModel);
}

// Case and the spellings of µ and ƒ fold together, but spaces and the leading dash of a mix must
// match.
TEST(CoreMaterials, NamesAsAUserTypesThem) {
    const struct {
        const char* typed;
        const char* found;  // nullptr: none
    } cases[] = {
        {"Kool M\u00B5 60", "Kool M\u00B5 60"},
        {"kool mu 60", "Kool M\u00B5 60"},
        {"Kool u 60", "Kool M\u00B5 60"},
        {"KOOL M\u00B5 60", "Kool M\u00B5 60"},
        {"kool mmu 60", "Kool M\u00B5 60"},
        {"Kool M\u03BC 60", "Kool M\u00B5 60"},  // the Greek letter, as some catalogues print it
        {"kool mu hf 60", "Kool M\u00B5 H\u0192 60"},
        {"KOOL MU H\u0192 60", "Kool M\u00B5 H\u0192 60"},
        {"kool mu max 60", "Kool M\u00B5 MAX 60"},
        {"m400-50a", "M400-50A"},
        {"n87", "N87"},
        {"-26", "-26"},
        {"26", nullptr},           // the dash of a Micrometals mix counts
        {"M400 50A", nullptr},
        {"kool mu60", nullptr},    // nor are spaces ignored
        {"kool mu 61", nullptr},
        {"", nullptr},
    };
    // A null `found` expects no match; otherwise the stored name must equal it.
    for (const auto& c : cases) {
        const CoreMaterial* material = findMaterial(c.typed);
        if (c.found == nullptr) {
            EXPECT_EQ(nullptr, material) << c.typed;
        } else {
            ASSERT_NE(nullptr, material) << c.typed;
            EXPECT_EQ(c.found, material->name) << c.typed;
        }
    }
    // Every name finds its own row, and no other.
    for (const CoreMaterial& material : coreMaterials()) EXPECT_EQ(&material, findMaterial(material.name));
    // 82 is the number of built-in material rows.
    EXPECT_EQ(82u, coreMaterials().size());
}

TEST(CoreMaterials, NearestNamesNearestFirstTiesInFileOrder) {
    // "kool mu 6" is one digit short of both 26 and 60. "M400-5OA" has the letter O where the zero
    // belongs. A count of 0 gives an empty list even for an exact match.
    const struct {
        const char* typed;
        std::size_t count;
        std::vector<std::string_view> names;
    } cases[] = {
        {"3C95", 2, {"3C90", "3C94"}},                        // both one away; 3C90 comes first
        {"kool mu 6", 2, {"Kool M\u00B5 26", "Kool M\u00B5 60"}},
        {"M400-5OA", 1, {"M400-50A"}},
        {"N87", 1, {"N87"}},
        {"N87", 0, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> names;
        for (const CoreMaterial* material : nearestMaterials(c.typed, c.count)) names.push_back(material->name);
        EXPECT_EQ(c.names, names) << c.typed;
    }
    // A count larger than the table returns every material once, and no more.
    EXPECT_EQ(coreMaterials().size(), nearestMaterials("x", 1000).size());
}

TEST(CoreMaterials, FamilyAndLossModelNamesAreTheFilesWords) {
    // Family names come from kMaterialFamilyWords, and loss-model names from the switch in
    // lossModelName.
    EXPECT_EQ("ferrite", familyName(MaterialFamily::Ferrite));
    EXPECT_EQ("alloy_powder", familyName(MaterialFamily::AlloyPowder));
    EXPECT_EQ("iron_powder", familyName(MaterialFamily::IronPowder));
    EXPECT_EQ("silicon_steel", familyName(MaterialFamily::SiliconSteel));
    EXPECT_EQ("", lossModelName(LossModel::None));
    EXPECT_EQ("steinmetz", lossModelName(LossModel::Steinmetz));
    EXPECT_EQ("micrometals", lossModelName(LossModel::Micrometals));
    EXPECT_EQ("grade", lossModelName(LossModel::Grade));
}

}  // namespace
}  // namespace ballast
