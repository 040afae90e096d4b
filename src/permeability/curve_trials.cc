#include "permeability/curve_trials.h"

#include <cmath>
#include <limits>

#include "permeability/curve_permeability.h"
#include "permeability/least_double.h"

namespace ballast {
namespace {

// µ and B at the curve's variable x (see the header).
struct OperatingPoint {
    double mu;
    double B;
};

OperatingPoint pointAt(const PowderCurve& curve, double mui, double x) {
    if (curveKind(curve) == CurveKind::AcFlux) return {permeabilityOf(mui, percentAtFlux(curve, x)), x};
    const double mu = permeabilityOf(mui, percentAtField(curve, x));
    return {mu, mu * x};
}

// The greatest x of the curve: the fold field on a DC-bias curve, else the
// greatest double.
double curveEnd(const PowderCurve& curve) {
    const double largest = std::numeric_limits<double>::max();
    if (curveKind(curve) == CurveKind::AcFlux) return largest;
    const double fold = foldField(curve);
    return std::isfinite(fold) ? fold : largest;
}

Design withPermeability(Design design, double mu) {
    design.ur = mu;
    return design;
}

// The least x in (0, end] where `holds`, and whether there is one.
template <class Condition>
double leastOnCurve(const PowderCurve& curve, bool& reached, Condition holds) {
    const double end = curveEnd(curve);
    reached = holds(end);
    if (!reached) return end;
    return holds(0.0) ? 0.0 : leastDoubleWhere(0.0, end, holds);
}

}  // namespace

CurveTrial curveTrialAt(const Design& design, const PowderCurve& curve, double mui, double G) {
    bool reached = false;
    const double x = leastOnCurve(curve, reached, [&](double at) {
        const OperatingPoint point = pointAt(curve, mui, at);
        return trialAt(withPermeability(design, point.mu), G).B <= point.B;
    });
    const double mu = pointAt(curve, mui, x).mu;
    return {reached, mu, trialAt(withPermeability(design, mu), G)};
}

CurveGap curveGapForTurns(const Design& design, const PowderCurve& curve, double mui, double turns) {
    const double L = computeInductance(design.V, design.I, design.freq);
    const double B = computeFlux(L, design.I, design.A, turns);
    const double mu = permeabilityAtFlux(curve, mui, B);
    const SolvedGap gap = gapForTurns(withPermeability(design, mu), turns);
    return {!std::isnan(mu) && gap.reached, mu, B, gap};
}

CurveGap curveGapForFlux(const Design& design, const PowderCurve& curve, double mui, double flux) {
    const double mu = permeabilityAtFlux(curve, mui, flux);
    const SolvedGap gap = gapForFlux(withPermeability(design, mu), flux);
    return {!std::isnan(mu) && gap.reached, mu, flux, gap};
}

CurveWound curveWoundAt(const Design& design, const PowderCurve& curve, double mui, double turns, double G,
                        double I) {
    auto woundAt = [&](double mu) {
        const double L = inductanceForTurns(withPermeability(design, mu), G, turns);
        return CurveWound{true, mu, L, computeFlux(L, I, design.A, turns)};
    };
    bool reached = false;
    const double x = leastOnCurve(curve, reached, [&](double at) {
        const OperatingPoint point = pointAt(curve, mui, at);
        return woundAt(point.mu).B <= point.B;
    });
    CurveWound wound = woundAt(pointAt(curve, mui, x).mu);
    wound.reached = reached;
    return wound;
}

}  // namespace ballast
