/*
 * Checks that the built-in curve table gives the CSV rows as written: coefficients, curve kind, µi
 * and material index. It also checks that findCurveForCore picks a stem row only when the material
 * matches and the part number holds one of its stems, and otherwise the material's own row or
 * nullptr.
 */
#include "permeability/powder_curve.h"

#include <gtest/gtest.h>

#include "cores/core_materials.h"

namespace ballast {
namespace {

TEST(PowderCurve, RowsAsTheFileGivesThem) {
    // -26,,1.316E+02,5.710E-01,8.962E-01,1.448E+23,-5.118E+00,4.139E+02,1.000E-02,9.705E-06,1.720E+00,0.000E+00,...
    const PowderCurve* mix = findCurve("-26");
    ASSERT_NE(nullptr, mix);
    EXPECT_EQ("-26", mix->material);
    EXPECT_EQ(CurveKind::AcFlux, curveKind(*mix));
    EXPECT_TRUE(mix->hasDcBias);
    // EXPECT_EQ on doubles demands that the table hold exactly the double nearest each value in
    // the row quoted above.
    EXPECT_EQ(131.6, mix->acA);
    EXPECT_EQ(1.448e23, mix->acD);
    EXPECT_EQ(-5.118, mix->acE);
    EXPECT_EQ(413.9, mix->acF);
    EXPECT_EQ(9.705e-6, mix->dcB);
    EXPECT_EQ(75.0, initialPermeabilityOf(*mix));  // core_materials.csv: -26,Micrometals,iron_powder,75,...
    EXPECT_EQ(findMaterial("-26"), &coreMaterials()[mix->materialIndex]);

    // Kool Mµ 60,,,,,,,,0.01,2.1417191961868097E-6,1.8552832463136577,0,...
    const PowderCurve* powder = findCurve("kool mu 60");
    ASSERT_NE(nullptr, powder);
    EXPECT_EQ("Kool M\u00B5 60", powder->material);
    EXPECT_EQ(CurveKind::DcBias, curveKind(*powder));
    EXPECT_FALSE(powder->hasAcFlux);
    EXPECT_EQ(0.01, powder->dcA);
    EXPECT_EQ(2.1417191961868097e-6, powder->dcB);
    EXPECT_EQ(1.8552832463136577, powder->dcC);
    EXPECT_EQ(0.0, powder->dcD);
    EXPECT_EQ(60.0, initialPermeabilityOf(*powder));

    // Every row's material is its own.
    for (const PowderCurve& curve : powderCurves()) {
        EXPECT_EQ(curve.material, coreMaterials()[curve.materialIndex].name);
    }
}

TEST(PowderCurve, ACoreFollowsTheFitForItsPartNumberElseItsMaterials) {
    // The stem row is found by scanning the table directly, so that findCurveForCore is checked
    // against an independent answer.
    const PowderCurve* large = nullptr;
    for (const PowderCurve& curve : powderCurves()) {
        if (curve.material == "High Flux 125" && !curve.appliesTo.empty()) large = &curve;
    }
    ASSERT_NE(nullptr, large);
    const PowderCurve* own = findCurve("High Flux 125");
    ASSERT_NE(nullptr, own);
    EXPECT_TRUE(own->appliesTo.empty());
    const struct {
        const char* part;
        const char* material;
        const PowderCurve* curve;
    } cases[] = {
        {"0058740A2", "High Flux 125", large},      // holds the stem 58740
        {"c058906a2", "high flux 125", large},      // 58906, any case
        {"C058254A2", "High Flux 125", own},        // no stem
        {"0058740A2", "High Flux 26", findCurve("High Flux 26")},  // a stem of another material's row
        {"0058740A2", "N30", nullptr},              // no curve at all
        {"T131-40", "-40", findCurve("-40")},
    };
    // Pointers are compared, so the very row expected must come back, not merely an equal one.
    for (const auto& c : cases) EXPECT_EQ(c.curve, findCurveForCore(c.part, c.material)) << c.part;
    EXPECT_EQ(nullptr, findCurve("Kool M\u00B5 H\u0192 40"));  // no fit in the sheet: not known
}

}  // namespace
}  // namespace ballast
