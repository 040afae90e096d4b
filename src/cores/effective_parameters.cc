/*
 * Computes a ring core's effective area, path length, volume and window area through the constants
 * C1 and C2 of its radii and height, and gives NaN for all four when the dimensions make no ring.
 */
#include "cores/effective_parameters.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace ballast {

EffectiveParameters effectiveParameters(double outsideMm, double insideMm, double heightMm) {
    // Written as a negated conjunction so a NaN argument, which fails every comparison, also lands
    // here; inside < outside keeps ln(r2/r1) above zero.
    if (!(insideMm > 0 && insideMm < outsideMm && heightMm > 0 && std::isfinite(outsideMm) &&
          std::isfinite(heightMm))) {
        const double unknown = std::numeric_limits<double>::quiet_NaN();
        return {unknown, unknown, unknown, unknown};
    }
    const double r1 = insideMm / 2;
    const double r2 = outsideMm / 2;
    const double h = heightMm;
    const double logRatio = std::log(r2 / r1);
    const double c1 = 2 * std::numbers::pi / (h * logRatio);
    const double c2 = 2 * std::numbers::pi * (1 / r1 - 1 / r2) / (h * h * logRatio * logRatio * logRatio);
    const double le = c1 * c1 / c2;
    const double ae = c1 / c2;
    return {ae, le, le * ae, std::numbers::pi * insideMm * insideMm / 4};
}

}  // namespace ballast
