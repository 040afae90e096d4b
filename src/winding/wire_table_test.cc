#include "winding/wire_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ballast {
namespace {

struct WireCase {
    WireStandard standard;
    double size;
    int build;
    StandardWire expected;  // from the rows of data/magnet_wire.csv
};

std::optional<StandardWire> lookUp(const WireCase& c) {
    return c.standard == WireStandard::Nema ? nemaWire(c.size, c.build) : iecWire(c.size, c.build);
}

TEST(WireTable, StandardWiresAsTheirRowsGiveThem) {
    const WireCase cases[] = {
        // Nearson only, a nominal overall diameter and no maximum.
        {WireStandard::Nema, 21, 2, {0.724, 0.787, false}},
        // Elektrisola: the maximum, 0.577, not the nominal 0.565.
        {WireStandard::Nema, 24, 2, {0.511, 0.577, true}},
        // Elektrisola (max 0.376) and Nearson (nominal 0.368, no maximum).
        {WireStandard::Nema, 27.5, 1, {0.34, 0.376, true}},
        {WireStandard::Nema, 4.5, 2, {4.897, 4.989, false}},
        {WireStandard::Iec, 0.5, 2, {0.5, 0.566, true}},
        // The IEC row has only a nominal 0.653; the FIW grade 3 row of the
        // same size has a maximum, and is not looked at.
        {WireStandard::Iec, 0.56, 3, {0.56, 0.653, false}},
    };
    for (const WireCase& c : cases) {
        const std::optional<StandardWire> wire = lookUp(c);
        ASSERT_TRUE(wire.has_value()) << c.size << " " << c.build;
        EXPECT_EQ(c.expected.bareMm, wire->bareMm) << c.size << " " << c.build;
        EXPECT_EQ(c.expected.overallMm, wire->overallMm) << c.size << " " << c.build;
        EXPECT_EQ(c.expected.overallIsMaximum, wire->overallIsMaximum) << c.size << " " << c.build;
    }
}

// Rows of one wire from several makers, as the file may come to hold them.
TEST(WireTable, OfSeveralRowsTheLargestOverallAndTheSmallestBare) {
    const double x = std::nan("");
    const MagnetWire rows[] = {
        {WireStandard::Nema, 20, 2, 0.813, x, x, 0.879, x, 0.890, "A"},
        {WireStandard::Nema, 20, 2, 0.812, x, x, 0.880, x, 0.895, "B"},
        {WireStandard::Nema, 20, 2, 0.813, x, x, 0.900, x, x, "C"},   // a nominal above both maxima
        {WireStandard::Nema, 20, 2, 0.813, x, x, 0.885, x, 0.892, "D"},
        {WireStandard::Nema, 22, 2, x, x, x, 0.660, 0.670, x, "A"},
        {WireStandard::Nema, 22, 2, 0.643, x, x, 0.665, x, x, "B"},
        {WireStandard::Nema, 22, 2, 0.644, x, x, x, 0.662, x, "C"},
        {WireStandard::Nema, 23, 2, x, x, x, x, x, x, "A"},
        {WireStandard::Iec, 20, 2, 0.2, x, x, 0.9, x, 0.95, "A"},
    };
    const std::optional<StandardWire> maxima = standardWire(rows, WireStandard::Nema, 20, 2);
    ASSERT_TRUE(maxima);
    EXPECT_EQ(0.812, maxima->bareMm);
    EXPECT_EQ(0.895, maxima->overallMm);
    EXPECT_TRUE(maxima->overallIsMaximum);

    const std::optional<StandardWire> noMaximum = standardWire(rows, WireStandard::Nema, 22, 2);
    ASSERT_TRUE(noMaximum);
    EXPECT_EQ(0.643, noMaximum->bareMm);
    EXPECT_EQ(0.670, noMaximum->overallMm);  // a minimum, the largest figure on record
    EXPECT_FALSE(noMaximum->overallIsMaximum);

    const std::optional<StandardWire> nothingKnown = standardWire(rows, WireStandard::Nema, 23, 2);
    ASSERT_TRUE(nothingKnown);
    EXPECT_TRUE(std::isnan(nothingKnown->bareMm));
    EXPECT_TRUE(std::isnan(nothingKnown->overallMm));
    EXPECT_FALSE(nothingKnown->overallIsMaximum);

    EXPECT_FALSE(standardWire(rows, WireStandard::Iec, 22, 2));
}

TEST(WireTable, NoWireWhereTheFileHasNone) {
    EXPECT_FALSE(nemaWire(21, 5));     // no such build
    EXPECT_FALSE(nemaWire(21.5, 3));   // triple build comes in half sizes only from 24.5
    EXPECT_FALSE(nemaWire(0.56, 2));   // an IEC size is no AWG
    EXPECT_FALSE(iecWire(0.56, 4));    // only FIW grade 4
    EXPECT_FALSE(iecWire(21, 2));
}

TEST(WireTable, NemaSizesThickToThinEachOnce) {
    const std::vector<double> heavy = nemaSizes(2);
    ASSERT_FALSE(heavy.empty());
    EXPECT_EQ(4.5, heavy.front());
    EXPECT_EQ(56, heavy.back());
    for (std::size_t i = 1; i < heavy.size(); ++i) EXPECT_LT(heavy[i - 1], heavy[i]);
    for (double awg : heavy) EXPECT_TRUE(nemaWire(awg, 2)) << awg;

    // Single build lists 24.5 twice (two makers), once here.
    const std::vector<double> single = nemaSizes(1);
    EXPECT_EQ(1, std::count(single.begin(), single.end(), 24.5));
    EXPECT_TRUE(nemaSizes(9).empty());
}

TEST(WireTable, RowsKeepTheirUnknownFiguresUnknown) {
    // NEMA MW 1000 C,21,2,0.724,,,0.787,,,Nearson
    const auto rows = magnetWires();
    const auto wire = std::find_if(rows.begin(), rows.end(), [](const MagnetWire& row) {
        return row.standard == WireStandard::Nema && row.size == 21 && row.build == 2;
    });
    ASSERT_NE(rows.end(), wire);
    EXPECT_EQ(0.724, wire->bareNominalMm);
    EXPECT_TRUE(std::isnan(wire->bareMinMm));
    EXPECT_TRUE(std::isnan(wire->bareMaxMm));
    EXPECT_EQ(0.787, wire->outerNominalMm);
    EXPECT_TRUE(std::isnan(wire->outerMinMm));
    EXPECT_TRUE(std::isnan(wire->outerMaxMm));
    EXPECT_EQ("Nearson", wire->source);
    EXPECT_EQ(856u, magnetWires().size());
}

}  // namespace
}  // namespace ballast
