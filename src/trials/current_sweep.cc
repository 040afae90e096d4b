/*
 * Builds one row's points over a current range, each current being Ilow *
 * (Ihigh/Ilow)^(k/(count-1)). At each current, L and B come from the curve solver, or from the
 * row's fixed inductance when there is no curve.
 */
#include "trials/current_sweep.h"

#include <cmath>

#include "permeability/curve_trials.h"

namespace ballast {

std::vector<CurrentPoint> currentSweep(const WoundDesign& design, const Row& row, double Ilow, double Ihigh,
                                       int count) {
    std::vector<CurrentPoint> points;
    if (count < 1) return points;
    points.reserve(static_cast<std::size_t>(count));
    const double ratio = Ihigh / Ilow;
    for (int k = 0; k < count; ++k) {
        double I = Ilow;
        // The last point takes Ihigh itself rather than the result of pow, so rounding cannot move
        // the end. With count 1 the single point stays Ilow, and no division by count - 1 happens.
        if (k + 1 == count && count > 1) {
            I = Ihigh;
        } else if (k > 0) {
            I = Ilow * std::pow(ratio, static_cast<double>(k) / static_cast<double>(count - 1));
        }
        CurrentPoint point{I, row.trial.L, 0};
        if (design.curve != nullptr) {
            const CurveWound wound =
                curveWoundAt(design.design, *design.curve, design.mui, row.trial.N, row.trial.G, I);
            point.L = wound.reached ? wound.L : std::nan("");
            point.B = wound.reached ? wound.B : std::nan("");
        } else {
            point.B = computeFlux(row.trial.L, I, design.design.A, row.trial.N);
        }
        points.push_back(point);
    }
    return points;
}

}  // namespace ballast
