// A wound part over a range of rms current: its inductance and peak flux
// density at each of `count` currents from Ilow to Ihigh (amperes rms),
// spaced evenly on a logarithmic scale, the ends exactly Ilow and Ihigh. The
// part is a row's: its turns (unrounded, as every figure of a row) on its
// gap. With a constant permeability the inductance is the row's at every
// current and the flux density grows with it (computeFlux); on a curve µ, L
// and B are solved together at each current (curveWoundAt). Units as in
// wound_design.h: henries, gauss. The awkward case: a current that drives
// the core past the end of its curve has no inductance or flux (NaN).
#pragma once

#include <vector>

#include "trials/row.h"
#include "trials/wound_design.h"

namespace ballast {

struct CurrentPoint {
    double I = 0;  // amperes rms
    double L = 0;  // henries; NaN past the end of the curve
    double B = 0;  // peak flux density, gauss; NaN likewise
};

// Ilow above 0 and not above Ihigh; none for a count below 1, Ilow alone
// for a count of 1.
std::vector<CurrentPoint> currentSweep(const WoundDesign& design, const Row& row, double Ilow, double Ihigh,
                                       int count);

}  // namespace ballast
