/*
 * Tests the unit lookup. findUnit picks a unit by its kind and its case-sensitive suffix,
 * toModelUnit converts a value into the model's unit, and unitList names a kind's suffixes.
 * exactMillimetres gives a length unit as an integer multiplier times a power of ten. Each case is
 * chosen so that its conversion is exact, so a wrong factor shows up as an inequality.
 */
#include "units/units.h"

#include <gtest/gtest.h>

namespace ballast {
namespace {

// Each suffix against a value whose conversion is exact: a wrong factor or
// a multiplication for a division fails it.
TEST(Units, EachSuffixConvertsByItsOwnFactor) {
    // One row pairs a kind and suffix with a value in that unit and the same value in the model's
    // unit. For example, 50.8 mm is 2 in and 1.5 T is 15000 G.
    struct Case {
        UnitKind kind;
        const char* suffix;
        double value;
        double inModelUnit;
    };
    const Case cases[] = {
        {UnitKind::Length, "", 3, 3},
        {UnitKind::Length, "in", 3, 3},
        {UnitKind::Length, "mm", 50.8, 2},
        {UnitKind::Length, "cm", 5.08, 2},
        {UnitKind::Area, "in2", 2, 2},
        {UnitKind::Area, "mm2", 1290.32, 2},
        {UnitKind::Area, "cm2", 12.9032, 2},
        {UnitKind::Flux, "G", 7, 7},
        {UnitKind::Flux, "mT", 7, 70},
        {UnitKind::Flux, "T", 1.5, 15000},
        {UnitKind::Inductance, "mH", 7, 7},
        {UnitKind::Inductance, "H", 0.25, 250},
        {UnitKind::Inductance, "uH", 250, 0.25},
        {UnitKind::Temperature, "C", 40, 40},
        {UnitKind::CurrentDensity, "A/mm2", 3, 3},
        {UnitKind::LossDensity, "mW/cm3", 5, 5},
        {UnitKind::LossDensity, "W/m3", 5000, 5},
        {UnitKind::None, "", 2000, 2000},
    };
    for (const Case& c : cases) {
        const Unit* unit = findUnit(c.kind, c.suffix);
        // ASSERT ends the test here, before the next line can dereference a null unit.
        ASSERT_NE(nullptr, unit) << c.suffix;
        // EXPECT_EQ compares the doubles exactly, so each case needs a value whose conversion has
        // no rounding error.
        EXPECT_EQ(c.inModelUnit, toModelUnit(c.value, *unit)) << c.suffix;
    }
}

TEST(Units, ASuffixOfAnotherKindIsNoUnit) {
    EXPECT_EQ(nullptr, findUnit(UnitKind::Length, "mm2"));
    EXPECT_EQ(nullptr, findUnit(UnitKind::Area, "mm"));
    EXPECT_EQ(nullptr, findUnit(UnitKind::None, "mm"));
    EXPECT_EQ(nullptr, findUnit(UnitKind::Flux, "g"));  // suffixes are case-sensitive: g is not G
    EXPECT_EQ(nullptr, findUnit(UnitKind::Inductance, "mh"));
    // The suffixes are joined with ", " in table order. The empty suffix that Length accepts is
    // not listed.
    EXPECT_EQ("in, mm, cm", unitList(UnitKind::Length));
    EXPECT_EQ("G, mT, T", unitList(UnitKind::Flux));
}

TEST(Units, LengthsInMillimetresExactly) {
    struct Case {
        const char* suffix;
        std::uint32_t multiplier;
        int exponent;
    };
    // The multiplier times ten to the exponent gives millimetres: 254e-1 = 25.4 for in and 1e1 =
    // 10 for cm.
    for (const Case& c : {Case{"in", 254, -1}, Case{"mm", 1, 0}, Case{"cm", 1, 1}}) {
        // This dereference is unchecked; the first test finds each of these suffixes.
        const ExactMillimetres mm = exactMillimetres(*findUnit(UnitKind::Length, c.suffix));
        EXPECT_EQ(c.multiplier, mm.multiplier) << c.suffix;
        EXPECT_EQ(c.exponent, mm.exponent) << c.suffix;
    }
}

}  // namespace
}  // namespace ballast
