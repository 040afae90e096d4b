// The permeability a powder core has on its curve (see powder_curve.h):
// the percentage of µi the fits give, and µ at a peak flux density.
//
// Units: flux density in gauss, field in oersted (CGS: in the core,
// H = B / µ). µ = µi * %µ / 100, evaluated in that order.
//
// On a DC-bias curve µ at a flux density B is µ at the core's own field
// B / µ, a fixed point in µ. The flux µ(H) * H that the curve gives rises with
// the field up to a greatest value at the fold field and falls beyond it, which
// no core does (the fit is of an incremental permeability and ends being
// meaningful there): the curve is taken to end at the fold, a flux density
// above its flux there has no permeability on the curve (NaN), and below it
// the fixed point is the one on the rising side, the core less saturated.
#pragma once

#include "permeability/powder_curve.h"

namespace ballast {

// %µ on the AC-flux curve at the peak flux density B (gauss):
// 1 / (1/(a + b*B^c) + 1/(d*B^e) + 1/f). The row must have one.
double percentAtFlux(const PowderCurve& curve, double B);

// %µ on the DC-bias curve at the field H (oersted): 1/(a + b*H^c) + d.
// The row must have one.
double percentAtField(const PowderCurve& curve, double H);

// µi * %µ / 100.
double permeabilityOf(double mui, double percent);

// The field (oersted) at which the DC-bias curve's flux µ(H) * H is greatest,
// in closed form: where d/dH of H * (1/(a + u) + d), u = b*H^c, is zero, the
// least root u of d*u^2 + (2*a*d + 1 - c)*u + (a + d*a^2); infinity when the
// flux never stops rising (c <= 1, or no root).
double foldField(const PowderCurve& curve);

// The permeability at the peak flux density B (gauss) on the curve the row
// gives a trial (see curveKind): on the AC-flux curve µi * %µ(B) / 100; on the
// DC-bias curve the fixed point µ = µi * %µ(B / µ) / 100, solved as µ(H) at the
// least field H (to the last bit) whose flux µ(H) * H is at least B, on the
// rising side; NaN when B is above the flux at the fold.
double permeabilityAtFlux(const PowderCurve& curve, double mui, double B);

}  // namespace ballast
