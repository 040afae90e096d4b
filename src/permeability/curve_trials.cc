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

// The curve's variable x at the operating point whose flux density is B.
double variableAt(const PowderCurve& curve, double mui, double B) {
    return curveKind(curve) == CurveKind::AcFlux ? B : B / pointAt(curve, mui, 0).mu;
}

// The least x in (0, end] where excess(x) <= 0, and whether there is one.
// Secant steps from `start` come near the root first; the halving then runs
// over the few doubles around it, when the condition is seen to change there,
// else over the whole curve. Either way the answer is the least double where
// the condition holds, the same on every machine.
template <class Excess>
double leastOnCurve(const PowderCurve& curve, double start, bool& reached, Excess excess) {
    auto holds = [&](double x) { return excess(x) <= 0; };
    const double end = curveEnd(curve);
    double x0 = start;
    double x1 = start * (1 + 0x1p-10);
    double e0 = excess(x0);
    double e1 = excess(x1);
    for (int step = 0; step < 16 && std::isfinite(x1) && x1 > 0; ++step) {
        if (e1 == e0) break;
        const double x2 = x1 - e1 * ((x1 - x0) / (e1 - e0));
        x0 = x1;
        e0 = e1;
        x1 = x2;
        if (!(std::isfinite(x1) && x1 > 0 && x1 <= end)) break;
        e1 = excess(x1);
        if (std::fabs(x1 - x0) <= x1 * 0x1p-48) break;
    }
    if (std::isfinite(x1) && x1 > 0) {
        const double low = x1 * (1 - 0x1p-44);
        const double high = x1 * (1 + 0x1p-44);
        if (high <= end && !holds(low) && holds(high)) {
            reached = true;
            return leastDoubleWhere(low, high, holds);
        }
    }
    reached = holds(end);
    if (!reached) return end;
    return holds(0.0) ? 0.0 : leastDoubleWhere(0.0, end, holds);
}

}  // namespace

CurveTrial curveTrialAt(const Design& design, const PowderCurve& curve, double mui, double G) {
    const double start = variableAt(curve, mui, trialAt(withPermeability(design, pointAt(curve, mui, 0).mu), G).B);
    bool reached = false;
    const double x = leastOnCurve(curve, start, reached, [&](double at) {
        const OperatingPoint point = pointAt(curve, mui, at);
        return trialAt(withPermeability(design, point.mu), G).B - point.B;
    });
    const double mu = pointAt(curve, mui, x).mu;
    return {reached, mu, trialAt(withPermeability(design, mu), G)};
}

CurveGap curveGapForTurns(const Design& design, const PowderCurve& curve, double mui, double turns) {
    const double L = inductanceOf(design);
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
    const double start = variableAt(curve, mui, woundAt(pointAt(curve, mui, 0).mu).B);
    bool reached = false;
    const double x = leastOnCurve(curve, start, reached, [&](double at) {
        const OperatingPoint point = pointAt(curve, mui, at);
        return woundAt(point.mu).B - point.B;
    });
    CurveWound wound = woundAt(pointAt(curve, mui, x).mu);
    wound.reached = reached;
    return wound;
}

}  // namespace ballast
