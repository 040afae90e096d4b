/*
 * Reduces the built-in magnet wire rows to the one wire a winder must assume for a standard, size
 * and build, and lists the NEMA sizes of a build. standardWire scans every row, because several
 * rows may describe the same wire, and merges their figures. Empty figures are NaN, and the merge
 * helpers let any known figure win over NaN.
 */
#include "winding/wire_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ballast {
namespace {

// The larger of `a` and `b`, or the one that is not NaN.
double largerKnown(double a, double b) { return std::isnan(a) || b > a ? b : a; }

// The smaller of `a` and `b`, or the one that is not NaN.
double smallerKnown(double a, double b) { return std::isnan(a) || b < a ? b : a; }

}  // namespace

std::optional<StandardWire> standardWire(std::span<const MagnetWire> rows, WireStandard standard, double size,
                                         int build) {
    const double unknown = std::numeric_limits<double>::quiet_NaN();
    bool found = false;
    double bare = unknown;
    double largestMaximum = unknown;
    double largestFigure = unknown;
    for (const MagnetWire& wire : rows) {
        // Sizes are matched by exact double equality, so 24.5 finds only rows stored as 24.5.
        if (wire.standard != standard || wire.size != size || wire.build != build) continue;
        found = true;
        bare = smallerKnown(bare, wire.bareNominalMm);
        largestMaximum = largerKnown(largestMaximum, wire.outerMaxMm);
        for (double figure : {wire.outerNominalMm, wire.outerMinMm, wire.outerMaxMm}) {
            largestFigure = largerKnown(largestFigure, figure);
        }
    }
    if (!found) return std::nullopt;
    // A maximum from any row wins over larger nominal or minimum figures. Only when no row has a
    // maximum does the largest figure of any kind stand, flagged as not a maximum.
    if (!std::isnan(largestMaximum)) return StandardWire{bare, largestMaximum, true};
    return StandardWire{bare, largestFigure, false};
}

std::optional<StandardWire> nemaWire(double awg, int build) {
    return standardWire(magnetWires(), WireStandard::Nema, awg, build);
}

std::optional<StandardWire> iecWire(double bareMm, int grade) {
    return standardWire(magnetWires(), WireStandard::Iec, bareMm, grade);
}

std::vector<double> nemaSizes(int build) {
    std::vector<double> sizes;
    for (const MagnetWire& wire : magnetWires()) {
        if (wire.standard == WireStandard::Nema && wire.build == build) sizes.push_back(wire.size);
    }
    // The ascending sort puts the lowest AWG, the thickest, first. unique then drops sizes that
    // several rows share.
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

}  // namespace ballast
