// The effective magnetic parameters of a ring core of rectangular section,
// by IEC 60205, from its outside and inside diameters and height in
// millimetres: effective area (mm^2), path length (mm) and volume (mm^3),
// and the window area of the hole (mm^2). With r1 = ID/2, r2 = OD/2, h the
// height:
//   C1 = 2 pi / (h ln(r2/r1)),  C2 = 2 pi (1/r1 - 1/r2) / (h^2 ln^3(r2/r1)),
//   le = C1^2 / C2,  Ae = C1 / C2,  Ve = le Ae,  window = pi ID^2 / 4.
// A ring that is no ring (inside not between 0 and the outside, or no
// height) gives NaN for all four.
#pragma once

namespace ballast {

struct EffectiveParameters {
    double AeMm2, leMm, VeMm3, windowMm2;
};

EffectiveParameters effectiveParameters(double outsideMm, double insideMm, double heightMm);

}  // namespace ballast
