// The model's trials on a powder core whose permeability follows its curve
// (see curve_permeability.h): µ, the turns N and the peak flux density B
// depend on each other and are solved together, to the last bit and the same
// on every machine. Units as in the model: inches, square inches, henries,
// gauss; the curve's field in oersted.
//
// Every solve runs over one variable x of the curve's operating point: on an
// AC-flux curve the flux density, B = x and µ = µ(B); on a DC-bias curve the
// core's field, H = x, µ = µ(H) and B = µ * H, up to the fold field where the
// curve ends (see foldField). The design's own `ur` is not used: each trial
// is the model's trial (trialAt) on the design with ur = µ, and its B is the
// model's B from its N. The answer is the least double x at which the
// condition holds: secant steps from the trial at the curve's permeability at
// no drive come near it, and halving the doubles settles it (over the few
// around it, or over the whole curve from 0 when the condition is not seen to
// change there).
//
// "Not reached" is a value, never an exception: on a DC-bias curve a design
// may need more flux than the curve carries (the inductance asks more of N^2*µ
// than the fit gives before its fold). The curve and µi come from the caller
// (see powder_curve.h: findCurveForCore, initialPermeabilityOf).
#pragma once

#include "design/design.h"
#include "permeability/powder_curve.h"
#include "solvers/gap_solvers.h"

namespace ballast {

// A trial at a given gap on the curve.
struct CurveTrial {
    bool reached;  // false: even at the end of the curve the turns give more than L
    double mu;     // the permeability the trial used
    Trial trial;   // the model's trial with ur = mu: L, N, VT, B
};

// (a) The trial at the gap G (inches): N, µ and B together, N from the
// model's turns equation at µ and B from N. The least x whose trial's flux
// is not above the curve's own: B_trial(µ(x)) <= B(x). When even the end of
// the curve keeps the trial's flux above it, not reached, with µ and the trial
// at the end of the curve.
CurveTrial curveTrialAt(const Design& design, const PowderCurve& curve, double mui, double G);

// A gap solved for on the curve.
struct CurveGap {
    bool reached;    // false: no µ on the curve at that flux, or the gap solver's own not reached
    double mu;       // the permeability at the flux; NaN when the curve has none
    double B;        // the peak flux density, gauss
    SolvedGap gap;   // gapForTurns or gapForFlux on the design with ur = mu; meaningless when mu is NaN
};

// (b) The gap for `turns` turns: B from the turns (computeFlux with the
// required L), µ at that B on the curve, then the gap in closed form.
CurveGap curveGapForTurns(const Design& design, const PowderCurve& curve, double mui, double turns);

// (c) The gap for the peak flux density `flux` (gauss): µ at that flux on
// the curve, then the gap for it (gapForFlux).
CurveGap curveGapForFlux(const Design& design, const PowderCurve& curve, double mui, double flux);

// A wound part at another current.
struct CurveWound {
    bool reached;  // false: the current drives the core past the end of the curve
    double mu;     // the permeability at that current
    double L;      // henries, inductanceForTurns at mu
    double B;      // gauss, computeFlux of that L at that current
};

// (d) A part wound with `turns` turns (unrounded) on the gap G (inches) at
// the rms current I (amperes): µ, its inductance and its peak flux density
// together, the least x at which the part's flux at µ(x) is not above B(x).
CurveWound curveWoundAt(const Design& design, const PowderCurve& curve, double mui, double turns, double G,
                        double I);

}  // namespace ballast
